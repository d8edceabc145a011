// The host flies the RUDERO as the simulator does: a glide and the powered-climb start against what
// the simulator showed for them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "FlightTest.h"

using namespace flighttest;

namespace
{

// A glide from level flight at 3000 m and 180 m/s, gear up, engines off, no inputs, 0.1 s steps, as
// the simulator flew it: altitude [m], airspeed [m/s] and pitch [deg] at two times.
struct GlideRow {
    double time, altitude, speed, pitchDeg;
};
constexpr GlideRow SIMULATOR_GLIDE[] = {{10, 2791, 179.0, -10.7}, {30, 915, 237, -37.0}};
constexpr double GLIDE_STEP = 0.1;
// Altitudes are held to a share of the height it starts at: the simulator's Earth turns, the host's
// does not, which moves the height by metres whatever the model. The simulator's pitch was noted to
// a tenth of a degree: half of that is rounding.
constexpr double GLIDE_START = 3000, PITCH_SHOWN = 0.05;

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
        EXPECT_NEAR(d.altitude, row.altitude, 0.004 * GLIDE_START);
        EXPECT_NEAR(d.airspeed, row.speed, 0.002 * row.speed);
        EXPECT_NEAR(d.pitch * DEG, row.pitchDeg, 0.1 + PITCH_SHOWN);
    }
}

// The powered-climb trace of the simulator: a row every half second of its columns by name.
struct TraceRow {
    std::map<std::string, double> value;
};
std::vector<TraceRow> readTrace(const std::string &path)
{
    std::vector<TraceRow> rows;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return rows;
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');)
        names.push_back(name);
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        TraceRow row;
        std::string cell;
        for (size_t i = 0; i < names.size() && std::getline(cells, cell, ','); i++)
            row.value[names[i]] = std::atof(cell.c_str());
        rows.push_back(row);
    }
    return rows;
}

std::string traceFolder()
{
    const char *dir = std::getenv("RUDERO_SIMULATOR_TRACES");
    return dir ? dir : "/work/shared/simulator-traces";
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
// The height is held to a share of the height it starts at: the simulator's turning Earth lifts it
// by metres (its co-rotation's centrifugal pull) where the host's still one does not.
constexpr double CLIMB_START_ALTITUDE = 1000; // [m]

// Altitude within 2 % of the start's, airspeed within 2 % and pitch within a degree of the
// simulator's at every half second of the free flight.
TEST_F(SimulatorFlight, ThePoweredClimbStartFliesAsTheSimulatorsTrace)
{
    const std::vector<TraceRow> trace = readTrace(traceFolder() + "/powered-climb.csv");
    if (trace.empty()) GTEST_SKIP() << "no powered-climb trace in " << traceFolder();
    sim.setMjd(CLIMB_MJD);
    ::Vessel &v = create(CLIMB_START);
    long steps = 0;
    int compared = 0;
    for (const TraceRow &row : trace) {
        const double t = row.value.at("t");
        if (t > CLIMB_FREE_FLIGHT + 1e-9) break;
        for (; steps < std::lround(t / CLIMB_STEP); steps++)
            sim.step(CLIMB_STEP);
        const host::flight::FlightData d = data(v);
        SCOPED_TRACE(testing::Message()
                     << "t = " << t << " s: host " << d.altitude << " m, " << d.airspeed << " m/s, pitch "
                     << d.pitch * DEG << "; simulator " << row.value.at("alt") << " m, "
                     << row.value.at("airspeed") << " m/s, pitch " << row.value.at("pitch"));
        EXPECT_NEAR(d.altitude, row.value.at("alt"), 0.02 * CLIMB_START_ALTITUDE);
        EXPECT_NEAR(d.airspeed, row.value.at("airspeed"), 0.02 * row.value.at("airspeed"));
        EXPECT_NEAR(d.pitch * DEG, row.value.at("pitch"), 1.0);
        compared++;
    }
    EXPECT_EQ(compared, 41); // every half second from 0 to 20 s
}

} // namespace
