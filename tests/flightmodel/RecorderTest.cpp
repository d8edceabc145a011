// The record of a flight: printed lines at their interval, CSV rows with the plots' columns.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "FlightTest.h"
#include "host/flight/FlightRecorder.h"

using namespace flighttest;

namespace
{

class Recorder : public FlightTest
{
};

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

std::vector<std::string> cellsOf(const std::string &line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string c; std::getline(in, c, ',');)
        cells.push_back(c);
    if (!line.empty() && line.back() == ',') cells.push_back("");
    return cells;
}

// A row's cell in the named column (the first line names the columns).
std::string cell(const std::vector<std::string> &csv, size_t row, const std::string &column)
{
    const std::vector<std::string> names = cellsOf(csv.at(0)), cells = cellsOf(csv.at(row));
    for (size_t i = 0; i < names.size(); i++)
        if (names[i] == column) return i < cells.size() ? cells[i] : "(missing)";
    return "(no column " + column + ")";
}

TEST_F(Recorder, PrintsAtItsIntervalAndWritesEverySampleAsACsvRow)
{
    create(runwayLines());
    std::vector<std::string> printed;
    {
        host::flight::FlightRecorder rec(
            session, "r1", 1.0, [&](const std::string &l) { printed.push_back(l); }, "flight.csv", 0.25);
        ASSERT_TRUE(rec.ok()) << rec.error();
        run(3.0);
        EXPECT_EQ(rec.rows(), 12);
    }
    ASSERT_EQ(printed.size(), 3u); // at 0.05, 1.05 and 2.05 s
    EXPECT_EQ(printed[0].rfind("R1: alt 2.8 m  speed 0.0 m/s", 0), 0u) << printed[0];
    EXPECT_NE(printed[0].find("gear down  landed"), std::string::npos) << printed[0];
    std::vector<std::string> csv = linesOf(folder.read("flight.csv"));
    ASSERT_EQ(csv.size(), 13u);
    EXPECT_EQ(csv[0], host::flight::FlightRecorder::csvHeader());
    // time, altitude, ..., gear, landed, east, north
    EXPECT_EQ(csv[1].rfind("0.05,2.76,0.00,", 0), 0u) << csv[1];
    EXPECT_NE(csv[1].find(",1.000,1,0.0,0.0"), std::string::npos) << csv[1];
    EXPECT_EQ(csv[12].rfind("2.80,", 0), 0u) << csv[12];
}

// The last column holds the pitch the attitude hold keeps, empty while it holds none: the plots mark
// where it changes.
TEST_F(Recorder, WritesThePitchHoldTargetInItsLastColumn)
{
    ::Vessel &v = create(runwayLines());
    {
        host::flight::FlightRecorder rec(session, "r1", 0, nullptr, "flight.csv", 0.25);
        ASSERT_TRUE(rec.ok()) << rec.error();
        run(0.5);
        host::flight::PilotState &pilot = session.pilot(v);
        pilot.hold.pitchOn = true;
        pilot.hold.pitch = 12 * RAD;
        run(0.5);
        pilot.hold.pitchOn = false;
        run(0.5);
    }
    std::vector<std::string> csv = linesOf(folder.read("flight.csv"));
    ASSERT_GE(csv.size(), 7u);
    EXPECT_EQ(cell(csv, 1, "pitch_hold"), "") << csv[1];
    EXPECT_EQ(cell(csv, 4, "pitch_hold"), "12.0") << csv[4];
    EXPECT_EQ(cell(csv, csv.size() - 1, "pitch_hold"), "") << csv.back();
}

// The record's angular velocity has the simulator's signs, as a VROT line gives it: +x nose up,
// +y nose left, +z right wing down; the attitude turns that way.
TEST_F(Recorder, AngularVelocityColumnsHaveTheSimulatorsSigns)
{
    std::vector<std::string> lines = flyingLines(3000, 150, 0, false);
    for (std::string &l : lines)
        if (l.rfind("VROT", 0) == 0) l = "VROT 2 -3 4";
    ::Vessel &v = create(lines);
    EXPECT_NEAR(v.state.vrot.x * DEG, 2, 1e-12);
    VECTOR3 w;
    v.iface->GetAngularVel(w);
    EXPECT_NEAR(w.y * DEG, -3, 1e-12);
    {
        host::flight::FlightRecorder rec(session, "r1", 0, nullptr, "spin.csv", 0.05);
        ASSERT_TRUE(rec.ok()) << rec.error();
        sim.step(0.01);
    }
    const host::flight::FlightData d = data(v);
    EXPECT_GT(d.pitch, 0);   // +x raised the nose
    EXPECT_GT(d.heading, 0); // -y turned it right of north (east)
    EXPECT_LT(d.heading, 1 * RAD);
    EXPECT_GT(d.bank, 0); // +z lowered the right wing (the flight data's bank is right positive)
    EXPECT_GT(d.pitchRate, 1.9 * RAD);
    std::vector<std::string> csv = linesOf(folder.read("spin.csv"));
    ASSERT_GE(csv.size(), 2u);
    EXPECT_NEAR(std::stod(cell(csv, 1, "wx")), 2, 0.1) << csv[1];
    EXPECT_NEAR(std::stod(cell(csv, 1, "wy")), -3, 0.1) << csv[1];
    EXPECT_NEAR(std::stod(cell(csv, 1, "wz")), 4, 0.1) << csv[1];
}

// The ground track runs along the runway's heading, wherever on the Earth the runway lies.
TEST_F(Recorder, GroundTrackFollowsTheHeading)
{
    ::Vessel &v = create(runwayLines());
    {
        host::flight::FlightRecorder rec(session, "R1", 0, nullptr, "roll.csv", 1.0);
        host::flight::setThrottle(v, 1);
        run(20.0);
    }
    std::vector<std::string> csv = linesOf(folder.read("roll.csv"));
    ASSERT_GE(csv.size(), 3u);
    const double e = atof(cell(csv, csv.size() - 1, "east").c_str());
    const double n = atof(cell(csv, csv.size() - 1, "north").c_str());
    EXPECT_GT(hypot(e, n), 500.0); // it has rolled a good way
    EXPECT_NEAR(atan2(e, n) * DEG, 150.0, 0.5);
}

TEST_F(Recorder, ReportsAFileItCannotWrite)
{
    host::flight::FlightRecorder rec(session, "R1", 1.0, nullptr, "no/such/folder/flight.csv");
    EXPECT_FALSE(rec.ok());
    EXPECT_NE(rec.error().find("no/such/folder/flight.csv"), std::string::npos);
}

} // namespace
