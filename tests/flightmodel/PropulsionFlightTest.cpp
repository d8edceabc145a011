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

TEST_F(EngineRun, FullBrakesHoldFullThrustAndTheVesselStaysExactlyWhereItIs)
{
    ::Vessel &v = onBrakes();
    const VECTOR3 pos = v.state.rpos;
    const MATRIX3 R = v.state.rotation;
    host::flight::setThrottle(v, 1);
    run(3.0);
    EXPECT_TRUE(v.state.landed);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(v.state.rpos.data[i], pos.data[i]);
        EXPECT_EQ(v.state.rotation.data[i * 3 + 2], R.data[i * 3 + 2]);
    }
    // Brakes off: 209 kN against rolling friction, and it rolls.
    host::flight::setBrakes(session, v, 0);
    run(2.0);
    EXPECT_FALSE(v.state.landed);
    EXPECT_GT(data(v).airspeed, 8.0);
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
