// The engines of a RUDERO on the brakes: propellant use equal to thrust over Isp, the second pair
// with the main engines, a tank running dry.
#include "FlightTest.h"

using namespace flighttest;

namespace
{

// The RUDERO's engines: two of 55600 N at 50000 m/s and, above 95 % main thrust, two of 48930 N
// at 10000 m/s.
constexpr double MAIN_FLOW = 2 * 55600.0 / 50000.0;        // [kg/s]
constexpr double SECOND_PAIR_FLOW = 2 * 48930.0 / 10000.0; // [kg/s]

class EngineRun : public FlightTest
{
protected:
    ::Vessel &onBrakes(const std::vector<std::string> &extra = {})
    {
        std::vector<std::string> lines = runwayLines();
        lines.insert(lines.end(), extra.begin(), extra.end());
        ::Vessel &v = create(lines);
        host::flight::setBrakes(session, v, 1);
        run(1.0); // the gear settles: the module places its touchdown points in the first steps
        return v;
    }
    static double fuel(const ::Vessel &v) { return v.propellants.at(0).mass; }
};

TEST_F(EngineRun, PropellantUseIsThrustOverIsp)
{
    ::Vessel &v = onBrakes();
    const double before = fuel(v);
    ASSERT_TRUE(host::flight::setThrottle(v, 0.5));
    run(4.0);
    EXPECT_NEAR(before - fuel(v), 0.5 * MAIN_FLOW * 4.0, 1e-6); // the second pair stays off
    const double half = fuel(v);
    host::flight::setThrottle(v, 1);
    sim.step(STEP); // the module lights the second pair after this step
    const double lit = fuel(v);
    EXPECT_NEAR(half - lit, MAIN_FLOW * STEP, 1e-9);
    run(5.0);
    EXPECT_NEAR(lit - fuel(v), (MAIN_FLOW + SECOND_PAIR_FLOW) * 5.0, 1e-6);
    // The attitude groups have no thrust and burn nothing.
    host::flight::setThrottle(v, 0);
    run(0.1);
    const double idle = fuel(v);
    host::flight::setAttitude(v, host::flight::AXIS_PITCH, 1);
    run(2.0);
    EXPECT_EQ(fuel(v), idle);
}

// In the simulator thrust frees a landed vessel whatever its brakes, and the brakes' friction (the
// main points' 0.5 of 0.1 m of their springs, eased at low speed) cannot hold 209 kN: it rolls,
// slower than with the brakes off.
TEST_F(EngineRun, FullThrustRollsAwayOnFullBrakesSlowerThanWithout)
{
    ::Vessel &v = onBrakes();
    ::Vessel &free = create(runwayLines(), "R2");
    host::flight::setThrottle(v, 1);
    host::flight::setThrottle(free, 1);
    run(3.0);
    EXPECT_FALSE(v.state.landed);
    EXPECT_GT(data(v).airspeed, 1.0);
    EXPECT_LT(data(v).airspeed, data(free).airspeed - 1.0);
}

TEST_F(EngineRun, ATankRunningDryStopsTheEnginesAtEmpty)
{
    ::Vessel &v = onBrakes({"PRPLEVEL 0:0.000500"}); // 4.2 kg: a third of a second at full thrust
    ASSERT_NEAR(fuel(v), 0.0005 * 8377, 1e-6);
    host::flight::setBrakes(session, v, 0);
    host::flight::setThrottle(v, 1);
    run(1.0);
    EXPECT_EQ(fuel(v), 0.0);
    const double speed = data(v).airspeed;
    EXPECT_GT(speed, 0.0);
    run(3.0);
    EXPECT_EQ(fuel(v), 0.0);
    EXPECT_LT(data(v).airspeed, speed); // no thrust: rolling friction slows it
}

} // namespace
