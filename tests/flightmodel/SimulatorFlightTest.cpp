// The host flies the RUDERO as the simulator does: a glide and the powered-climb start against what
// the simulator showed for them.
#include <algorithm>
#include <cmath>

#include "FlightTest.h"
#include "SimulatorTrace.h"

using namespace flighttest;

namespace
{

// A glide from level flight at 3000 m and 180 m/s over longitude 0, latitude 0, heading north,
// gear up, engines off, no inputs, 0.1 s steps, as the simulator's server edition flew it from these
// lines: altitude [m], airspeed [m/s] and pitch [deg], read from the states it saved.
struct GlideRow {
    double time, altitude, speed, pitchDeg;
};
constexpr GlideRow SIMULATOR_GLIDE[] = {
    {10, 2795.35, 179.06, -10.54}, {20, 2135.60, 200.56, -25.10}, {30, 930.12, 236.86, -36.86}};
constexpr double GLIDE_STEP = 0.1, GLIDE_START = 3000;
// The saved lines give the height to a millimetre and the angles to a thousandth of a degree; what
// is left is the two machines' rounding over 300 steps of a flight that dives ever faster.
constexpr double GLIDE_HEIGHT = 0.5, GLIDE_SPEED = 0.001, GLIDE_PITCH = 0.05; // [m], share, [deg]

class SimulatorFlight : public FlightTest
{
protected:
    void runSteps(double seconds, double step)
    {
        const long n = std::lround(seconds / step);
        for (long i = 0; i < n; i++)
            sim.step(step);
    }
};

TEST_F(SimulatorFlight, AGlideFromLevelFlightFollowsTheSimulatorsPath)
{
    ::Vessel &v = create(flyingLines(GLIDE_START, 180, 0, false));
    double t = 0;
    for (const GlideRow &row : SIMULATOR_GLIDE) {
        runSteps(row.time - t, GLIDE_STEP);
        t = row.time;
        const host::flight::FlightData d = data(v);
        SCOPED_TRACE(testing::Message() << "t = " << t << " s: " << d.altitude << " m, " << d.airspeed
                                        << " m/s, pitch " << d.pitch * DEG);
        EXPECT_NEAR(d.altitude, row.altitude, GLIDE_HEIGHT);
        EXPECT_NEAR(d.airspeed, row.speed, GLIDE_SPEED * row.speed);
        EXPECT_NEAR(d.pitch * DEG, row.pitchDeg, GLIDE_PITCH);
    }
}

// The start of the powered climb as the simulator read it: 1000 m over the runway threshold, 150 m/s
// north against the ground, level, both main thrusters at full, gear up, full tank, 0.1 s steps; the
// trace's own lines at its date.
constexpr double CLIMB_MJD = 51982.5;
const std::vector<std::string> CLIMB_START = {"STATUS Orbiting Earth",
                                              "RPOS 113435.645 5023224.239 -3918783.235",
                                              "RVEL 406.4511 88.9567 125.7936",
                                              "AROT 37.968704 0.548549 1.020090",
                                              "VROT 0.0000 0.0000 0.0000",
                                              "PRPLEVEL 0:1.000000",
                                              "THLEVEL 0:1.000000 1:1.000000",
                                              "GEAR 0 0.0000",
                                              "CANOPY1 0 0.0000",
                                              "CANOPY2 0 0.0000"};
constexpr double CLIMB_STEP = 0.1, CLIMB_FREE_FLIGHT = 20.0; // [s]: then it meets the ground
// Heights, speeds and the vertical speed are held to 2 % of the simulator's own value, and the pitch to
// a degree. Near the ground 2 % of the height shrinks below what the time can be held to: at the last
// samples' sink of 108 m/s, 0.5 m is 5 ms of flight; a vertical speed near 0 is held to 0.1 m/s,
// 2 % of the 5 m/s it gains in the first second.
constexpr double TRACE_SHARE = 0.02, TRACE_PITCH = 1.0, TRACE_HEIGHT_FLOOR = 0.5, TRACE_SINK_FLOOR = 0.1;

// Altitude, air and ground speed, vertical speed and pitch as the simulator's at every half second of
// the free flight.
TEST_F(SimulatorFlight, ThePoweredClimbStartFliesAsTheSimulatorsTrace)
{
    SimulatorTrace trace;
    if (!readTrace("powered-climb", trace)) GTEST_SKIP() << "no powered-climb trace in " << traceFolder();
    sim.setMjd(CLIMB_MJD);
    ::Vessel &v = create(CLIMB_START);
    long steps = 0;
    int compared = 0;
    for (std::size_t row = 0; row < trace.rows.size(); row++) {
        const double t = trace.at(row, "t");
        if (t > CLIMB_FREE_FLIGHT + 1e-9) break;
        for (; steps < std::lround(t / CLIMB_STEP); steps++)
            sim.step(CLIMB_STEP);
        const host::flight::FlightData d = data(v);
        const auto share = [&](const char *column, double floor) {
            return std::max(TRACE_SHARE * std::fabs(trace.at(row, column)), floor);
        };
        const struct {
            const char *column;
            double host, tolerance;
        } checks[] = {
            {"alt", d.altitude, share("alt", TRACE_HEIGHT_FLOOR)},
            {"airspeed", d.airspeed, share("airspeed", 0)},
            {"groundspeed", v.iface->GetGroundspeed(), share("groundspeed", 0)},
            {"vs", d.verticalSpeed, share("vs", TRACE_SINK_FLOOR)},
            {"pitch", d.pitch * DEG, TRACE_PITCH},
        };
        for (const auto &c : checks)
            EXPECT_NEAR(c.host, trace.at(row, c.column), c.tolerance) << c.column << " at " << t << " s";
        compared++;
    }
    EXPECT_EQ(compared, 41); // every half second from 0 to 20 s
}

} // namespace
