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

} // namespace
