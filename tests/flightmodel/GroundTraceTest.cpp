// The ground runs of the simulator's reference traces flown again in our host from the same
// scenario: the take-off roll at full thrust, and the belly impact that ends the powered climb.
#include <cmath>

#include "FlightTest.h"
#include "SimulatorTrace.h"

using namespace flighttest;

namespace
{

class GroundTrace : public FlightTest
{
protected:
    // Whether any touchdown point is in the ground.
    static bool contact(const ::Vessel &v)
    {
        for (int i = 0; i < 3; i++)
            if (pointAltitude(v, i) < 0) return true;
        return false;
    }
    // The first row after the start without ground contact; rows.size() when there is none.
    static std::size_t liftOffRow(const SimulatorTrace &trace)
    {
        for (std::size_t i = 1; i < trace.rows.size(); i++)
            if (trace.at(i, "contact") == 0) return i;
        return trace.rows.size();
    }
};

// Full thrust from standstill on the runway, no other input: the simulator's rest on the gear, the
// roll and the lift-off at 26.0 s, sample by sample up to the lift-off.
TEST_F(GroundTrace, TakeOffRollFollowsTheSimulatorsTrace)
{
    SimulatorTrace trace;
    if (!readTrace("takeoff-roll", trace)) GTEST_SKIP() << "no reference trace in " << traceFolder();
    host::Result r = sim.loadScenarioText(trace.scenario, "Scenarios\\takeoff-roll.scn");
    ASSERT_TRUE(r) << r.message;
    ::Vessel *v = sim.findVessel("Rudero-1");
    ASSERT_NE(v, nullptr);
    const double step = 0.05; // as the trace was flown
    const std::size_t liftOff = liftOffRow(trace);
    ASSERT_LT(liftOff, trace.rows.size());
    double hostLiftOff = -1;
    for (std::size_t row = 0; row < trace.rows.size() && hostLiftOff < 0; row++) {
        const double t = trace.at(row, "t");
        while (sim.simTime() < t - step / 2)
            sim.step(step);
        if (row > 0 && !contact(*v)) hostLiftOff = t;
        if (row >= liftOff) continue;
        const host::flight::FlightData d = data(*v);
        const struct {
            const char *column;
            double host, tolerance;
        } checks[] = {
            {"alt", d.altitude, 0.02 * trace.at(row, "alt")},
            {"airspeed", d.airspeed, 0.02 * trace.at(row, "airspeed") + 1e-3},
            {"groundspeed", v->iface->GetGroundspeed(), 0.02 * trace.at(row, "groundspeed") + 1e-3},
            {"pitch", d.pitch * DEG, 1.0},
            {"status", (double)v->iface->GetFlightStatus(), 0.0},
        };
        for (const auto &c : checks)
            ASSERT_NEAR(c.host, trace.at(row, c.column), c.tolerance) << c.column << " at " << t << " s";
    }
    ASSERT_GT(hostLiftOff, 0) << "still on the ground at the trace's end";
    EXPECT_NEAR(hostLiftOff, trace.at(liftOff, "t"), 0.5);
}

// The powered climb noses down and meets the ground at 281 m/s, sinking at 108 m/s. In the
// simulator's trace the ship keeps a tenth of its speed through that step (29.7 m/s half a second
// later, after the last row of free flight at 20.0 s), bumps once more at about 22 m/s, and slides on
// its belly right side up, pitch and bank within 21 and 0.2 degrees, its centre of gravity never more
// than 1.4 m up once it is down, until the engines have it at 137 m/s at 40 s. The host, flying the
// same scenario step by step, is held to that with a margin: no bounce, no roll over.
TEST_F(GroundTrace, ThePoweredClimbsImpactStopsTheShipRightSideUp)
{
    SimulatorTrace trace;
    if (!readTrace("powered-climb", trace)) GTEST_SKIP() << "no reference trace in " << traceFolder();
    host::Result r = sim.loadScenarioText(trace.scenario, "Scenarios\\powered-climb.scn");
    ASSERT_TRUE(r) << r.message;
    ::Vessel *v = sim.findVessel("Rudero-1");
    ASSERT_NE(v, nullptr);
    const double step = 0.1, impact = 20.0, end = trace.at(trace.rows.size() - 1, "t"); // [s]
    const struct {
        double from, to;            // [s]
        double speed, height, tilt; // most [m/s], [m], pitch and bank [deg]
    } phases[] = {
        {impact + 0.5, impact + 2.0, 32.0, 6.0, 30.0}, // stopped within half a second
        {impact + 1.0, end, 140.0, 3.0, 30.0},         // down and sliding, no bounce
    };
    bool hit = false;
    while (sim.simTime() < end - step / 2) {
        sim.step(step);
        const double t = sim.simTime();
        const host::flight::FlightData d = data(*v);
        if (t < impact + 1e-6) {
            ASSERT_GT(d.altitude, 10.0) << "down before the trace, at " << t << " s";
            continue;
        }
        hit = hit || contact(*v);
        SCOPED_TRACE(testing::Message() << "t = " << t << " s: " << d.altitude << " m, " << d.airspeed
                                        << " m/s, pitch " << d.pitch * DEG << ", bank " << d.bank * DEG);
        EXPECT_LT(fabs(d.bank * DEG), 10.0);
        for (const auto &p : phases) {
            if (t < p.from - 1e-6 || t > p.to + 1e-6) continue;
            ASSERT_LT(d.airspeed, p.speed);
            ASSERT_LT(d.altitude, p.height);
            ASSERT_LT(fabs(d.pitch * DEG), p.tilt);
        }
    }
    EXPECT_TRUE(hit) << "never touched the ground";
    // At the end it slides on its belly as in the trace, nose a degree and a half up.
    const host::flight::FlightData d = data(*v);
    const std::size_t last = trace.rows.size() - 1;
    EXPECT_NEAR(d.altitude, trace.at(last, "alt"), 0.3);
    EXPECT_NEAR(d.pitch * DEG, trace.at(last, "pitch"), 1.0);
    EXPECT_NEAR(d.airspeed, trace.at(last, "airspeed"), 0.1 * trace.at(last, "airspeed"));
}

} // namespace
