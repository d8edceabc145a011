// ScenarioRoundTripTest.cpp: a vessel's block read through the module and written back: the default
// lines and the module's own lines come back as they went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProbeTest.h"
#include "host/flight/Earth.h"

namespace
{

using Lines = std::vector<std::string>;

std::string block(const std::string &name, const Lines &lines)
{
    std::string s = name + ":HostProbe\n";
    for (const std::string &l : lines)
        s += "  " + l + "\n";
    return s + "END\n";
}

// Lines in the simulator's order and decimals come back as they went in.
TEST_F(ProbeTest, FlyingVesselKeepsEveryLine)
{
    Lines lines = {"STATUS Orbiting Earth",
                   "RPOS 1000.000 -2000.500 3000.250",
                   "RVEL 4.0000 5.5000 -6.0000",
                   "AROT 10.000 20.000 -30.000",
                   "VROT 1.0000 2.0000 3.0000",
                   "PRPLEVEL 0:0.250000",
                   "THLEVEL 1:0.500000",
                   "NAVFREQ 0 0",
                   "PROBE_VALUE 42"};
    loadScenario(probeScenario(block("P1", lines)));
    EXPECT_EQ(sim.vesselLines(vessel("P1")), lines);
}

// A scenario as the simulator writes one: a ship 93 km up, turning, its RPOS and RVEL from the
// Earth's centre in the global frame at the Date. It loads where those lines say (its global
// position is RPOS, its height |RPOS| less the Earth's radius), and the host saves it back with the
// same lines and the same date.
TEST_F(ProbeTest, ASimulatorScenarioComesBackWithTheSameLines)
{
    const std::string text = "BEGIN_ENVIRONMENT\n"
                             "  System Sol\n"
                             "  Date MJD 51982.5004629630\n"
                             "END_ENVIRONMENT\n"
                             "\n"
                             "BEGIN_FOCUS\n"
                             "  Ship P1\n"
                             "END_FOCUS\n"
                             "\n"
                             "BEGIN_SHIPS\n"
                             "P1:HostProbe\n"
                             "  STATUS Orbiting Earth\n"
                             "  RPOS -2745678.901 4567890.123 -3656789.012\n"
                             "  RVEL 6789.0123 -1234.5678 2345.6789\n"
                             "  AROT 12.345 -67.891 123.456\n"
                             "  VROT 0.1234 -2.3456 3.4567\n"
                             "  PRPLEVEL 0:0.750000\n"
                             "  NAVFREQ 0 0\n"
                             "  PROBE_VALUE 5\n"
                             "END\n"
                             "END_SHIPS\n";
    loadScenario(text);
    ::Vessel &v = vessel("P1");
    VECTOR3 global;
    v.iface->GetGlobalPos(global);
    EXPECT_NEAR(global.x, -2745678.901, 1e-6);
    EXPECT_NEAR(global.y, 4567890.123, 1e-6);
    EXPECT_NEAR(global.z, -3656789.012, 1e-6);
    const double r = sqrt(2745678.901 * 2745678.901 + 4567890.123 * 4567890.123 + 3656789.012 * 3656789.012);
    EXPECT_NEAR(v.iface->GetAltitude(), r - 6371010, 1e-6);
    const std::string saved = sim.scenarioText();
    EXPECT_NE(saved.find("  Date MJD 51982.5004629630\n"), std::string::npos) << saved;
    const size_t from = saved.find("P1:HostProbe\n"), to = saved.find("END\n", from);
    ASSERT_NE(from, std::string::npos) << saved;
    EXPECT_EQ(saved.substr(from, to + 4 - from), text.substr(text.find("P1:HostProbe\n"), to + 4 - from));
}

// The Date says where the Earth has turned: the same lines a minute later lie a quarter of a degree
// further west over the ground, as the Earth turns under the fixed frame.
TEST_F(ProbeTest, TheDateTurnsTheGroundUnderTheSameLines)
{
    const Lines lines = {"STATUS Orbiting Earth", "RPOS -2745678.901 4567890.123 -3656789.012",
                         "RVEL 6789.0123 -1234.5678 2345.6789"};
    double longitude[2];
    const char *dates[2] = {"51982.5", "51982.5006944444"}; // a minute apart
    for (int i = 0; i < 2; i++) {
        std::string scn = probeScenario(block("P1", lines));
        scn.replace(scn.find("51982.5"), 7, dates[i]);
        loadScenario(scn);
        double latitude, altitude;
        host::flight::globalToGeographic(vessel("P1").state.rpos, longitude[i], latitude, altitude);
    }
    EXPECT_NEAR((longitude[0] - longitude[1]) * DEG, 60 * 360.0 / 86164.10132, 1e-6);
}

// A rate or offset too small for the decimals written is written as a plain zero, whichever side of
// zero it lies on.
TEST_F(ProbeTest, FlyingVesselWritesResiduesAsZeroWithoutSign)
{
    loadScenario(probeScenario(block("P1", {"STATUS Orbiting Earth", "RPOS 1 -0.0004 0.0004",
                                            "RVEL -0.00004 0.00004 -0.00006", "VROT 1 -0.00001 -0.00004"})));
    Lines saved = sim.vesselLines(vessel("P1"));
    ASSERT_GE(saved.size(), 5u);
    EXPECT_EQ(saved[1], "RPOS 1.000 0.000 0.000");
    EXPECT_EQ(saved[2], "RVEL 0.0000 0.0000 -0.0001");
    EXPECT_EQ(saved[4], "VROT 1.0000 0.0000 0.0000");
}

// A parked RUDERO's lines as the simulator saves them: ALT and AROT, the attitude against the
// Earth's own axes, always.
TEST_F(ProbeTest, LandedVesselKeepsEveryLine)
{
    Lines lines = {
        "STATUS Landed Earth",           "POS -80.6758964 28.5227640", "HEADING 150.00", "ALT 2.762",
        "AROT -116.263 -34.478 171.795", "PRPLEVEL 0:1.000000",        "NAVFREQ 0 3",    "PROBE_VALUE 7"};
    loadScenario(probeScenario(block("P1", lines)));
    EXPECT_EQ(sim.vesselLines(vessel("P1")), lines);
    EXPECT_TRUE(vessel("P1").state.landed);
}

// Without AROT a landed vessel stands level along its heading: its AROT is that attitude in the
// Earth's axes (y to the north pole, x to longitude 0, z to 90 east), R = Rx Ry Rz as the simulator
// composes it; ALT is written even when nought.
TEST_F(ProbeTest, LandedVesselWithoutAttitudeStandsLevelAlongItsHeading)
{
    const struct {
        const char *pos, *heading, *alt, *arot;
    } cases[] = {
        {"POS 0.0000000 0.0000000", "HEADING 0.00", "ALT 0.000", "AROT 90.000 0.000 90.000"},
        {"POS 30.0000000 -45.0000000", "HEADING 200.00", "ALT 0.000", "AROT -133.404 23.856 42.034"},
        {"POS 120.0000000 60.0000000", "HEADING 45.00", "ALT 0.000", "AROT 158.199 17.830 -164.775"},
        {"POS -80.6758964 28.5227640", "HEADING 150.00", "ALT 0.000", "AROT -113.259 -34.083 170.103"},
    };
    for (const auto &c : cases) {
        loadScenario(probeScenario(block("P1", {"STATUS Landed Earth", c.pos, c.heading, "ALT .0004"})));
        const Lines saved = sim.vesselLines(vessel("P1"));
        ASSERT_GE(saved.size(), 5u);
        EXPECT_EQ(saved[3], c.alt) << c.pos;
        EXPECT_EQ(saved[4], c.arot) << c.pos;
    }
}

// The simulator writes a thruster's level when it is not zero, with the decimals its stream had from
// the line before: six after PRPLEVEL, four after VROT, else AROT's three.
TEST_F(ProbeTest, ThrusterLevelsAreWrittenWithTheDecimalsOfTheLineBefore)
{
    const struct {
        Lines lines;
        const char *saved;
    } cases[] = {
        {{"STATUS Landed Earth", "POS 1.0 2.0", "THLEVEL 0:0.25 1:6e-7"}, "THLEVEL 0:0.250 1:0.000"},
        {{"STATUS Landed Earth", "POS 1.0 2.0", "PRPLEVEL 0:1", "THLEVEL 1:6e-7"}, "THLEVEL 1:0.000001"},
        {{"STATUS Orbiting Earth", "RPOS 7000000 0 0", "VROT 1 0 0", "THLEVEL 0:0.5"}, "THLEVEL 0:0.5000"},
        {{"STATUS Orbiting Earth", "RPOS 7000000 0 0", "THLEVEL 0:0.5"}, "THLEVEL 0:0.500"},
        {{"STATUS Landed Earth", "POS 1.0 2.0", "THLEVEL 0:1e-300"}, "THLEVEL 0:0.000"},
        {{"STATUS Landed Earth", "POS 1.0 2.0", "THLEVEL 0:0"}, nullptr},
    };
    for (const auto &c : cases) {
        loadScenario(probeScenario(block("P1", c.lines)));
        const Lines saved = sim.vesselLines(vessel("P1"));
        const auto thlevel = std::find_if(saved.begin(), saved.end(),
                                          [](const std::string &l) { return l.rfind("THLEVEL", 0) == 0; });
        if (c.saved) {
            EXPECT_TRUE(thlevel != saved.end() && *thlevel == c.saved) << c.lines.back();
        } else {
            EXPECT_TRUE(thlevel == saved.end()) << *thlevel;
        }
    }
}

// The attitude thrusters' and the aerodynamic controls' modes: read into the state, written only
// when not the simulator's start value (RCSMODE 1, AFCMODE 0).
TEST_F(ProbeTest, ControlModesAreReadAndWrittenWhenNotTheStartValue)
{
    const struct {
        const char *line;
        int rcs, afc;
        bool written;
    } cases[] = {
        {"AFCMODE 7", 1, 7, true}, {"AFCMODE 0", 1, 0, false}, {"RCSMODE 2", 2, 0, true},
        {"RCSMODE 0", 0, 0, true}, {"RCSMODE 1", 1, 0, false},
    };
    for (const auto &c : cases) {
        loadScenario(probeScenario(block("P1", {"STATUS Landed Earth", "POS 1.0 2.0", c.line})));
        ::Vessel &v = vessel("P1");
        EXPECT_EQ(v.state.rcsMode, c.rcs) << c.line;
        EXPECT_EQ(v.state.afcMode, c.afc) << c.line;
        const Lines saved = sim.vesselLines(v);
        EXPECT_EQ(std::count(saved.begin(), saved.end(), std::string(c.line)), c.written ? 1 : 0) << c.line;
    }
}

// The probe's one point for a child, on the parent, and its one point to a parent.
const host::Attachment &parentPoint(::Vessel &v)
{
    return *v.attachmentAt(false, 0);
}
const host::Attachment &childPoint(::Vessel &v)
{
    return *v.attachmentAt(true, 0);
}

// A child saved on its parent comes back on it, whichever block comes first, and writes its
// ATTACHED line where the simulator does: after the attitude, before RCSMODE. The parent writes none.
TEST_F(ProbeTest, AnAttachedChildComesBackOnItsParentWithTheSameLines)
{
    const Lines parent = {"STATUS Orbiting Earth",
                          "RPOS 7000000.000 0.000 0.000",
                          "RVEL 0.0000 7500.0000 0.0000",
                          "AROT 0.000 0.000 0.000",
                          "NAVFREQ 0 0",
                          "PROBE_VALUE 1"};
    const Lines children[] = {
        {"STATUS Orbiting Earth", "RPOS 7000000.000 -1.000 0.000", "RVEL 0.0000 7500.0000 0.0000",
         "AROT 10.000 20.000 -30.000", "VROT 1.0000 2.0000 3.0000", "ATTACHED 0:0,P1", "RCSMODE 2",
         "PRPLEVEL 0:0.250000", "NAVFREQ 0 0", "PROBE_VALUE 2"},
        {"STATUS Landed Earth", "POS -80.6758964 28.5227640", "HEADING 150.00", "ALT 2.762",
         "AROT -116.263 -34.478 171.795", "ATTACHED 0:0,P1", "AFCMODE 7", "NAVFREQ 0 0", "PROBE_VALUE 2"},
    };
    for (const Lines &child : children)
        for (bool childFirst : {false, true}) {
            const std::string p1 = block("P1", parent), p2 = block("P2", child);
            loadScenario(probeScenario(childFirst ? p2 + p1 : p1 + p2));
            ::Vessel &v1 = vessel("P1"), &v2 = vessel("P2");
            EXPECT_EQ(parentPoint(v1).attached, &v2) << child[0] << (childFirst ? ", child first" : "");
            EXPECT_EQ(childPoint(v2).attached, &v1) << child[0] << (childFirst ? ", child first" : "");
            EXPECT_EQ(sim.vesselLines(v2), child) << (childFirst ? "child first" : "parent first");
            EXPECT_EQ(sim.vesselLines(v1), parent) << (childFirst ? "child first" : "parent first");
            EXPECT_TRUE(sim.messages().empty());
        }
}

// An ATTACHED line that cannot be read or cannot attach leaves the child free and every other line
// as it was: one that cannot be read is set aside as any unknown line; one that names no vessel, a
// point neither class has, a point taken or the child itself becomes a host message.
TEST_F(ProbeTest, AnAttachedLineThatCannotAttachLeavesTheRest)
{
    const struct {
        const char *line;
        const char *message; // none: set aside
    } cases[] = {
        {"ATTACHED", nullptr},
        {"ATTACHED 0:0", nullptr},
        {"ATTACHED 0:0,", nullptr},
        {"ATTACHED 0,P1", nullptr},
        {"ATTACHED x:0,P1", nullptr},
        {"ATTACHED -1:0,P1", nullptr},
        {"ATTACHED 0:0,Nobody", "ATTACHED 0:0,Nobody of P2: no vessel named \"Nobody\""},
        {"ATTACHED 0:0,p1", "ATTACHED 0:0,p1 of P2: no vessel named \"p1\""},
        {"ATTACHED 1:0,P1", "ATTACHED 1:0,P1 of P2: no such attachment point"},
        {"ATTACHED 0:1,P1", "ATTACHED 0:1,P1 of P2: no such attachment point"},
        {"ATTACHED 0:0,P1", "ATTACHED 0:0,P1 of P2: a point is taken already"},
        {"ATTACHED 0:0,P2", "ATTACHED 0:0,P2 of P2: a vessel cannot hang on itself"},
    };
    const Lines before = {"STATUS Orbiting Earth", "RPOS 7000000.000 -1.000 0.000",
                          "RVEL 0.0000 7500.0000 0.0000", "AROT 0.000 0.000 0.000"};
    const Lines after = {"PRPLEVEL 0:0.250000", "NAVFREQ 0 0", "PROBE_VALUE 2"};
    for (const auto &c : cases) {
        Lines lines = before;
        lines.push_back(c.line);
        lines.insert(lines.end(), after.begin(), after.end());
        // P3 hangs on P1 already: P1's point for a child is taken. The host's messages outlast a load.
        const size_t heard = sim.messages().size();
        loadScenario(
            probeScenario(block("P1", before) + block("P3", {"ATTACHED 0:0,P1"}) + block("P2", lines)));
        ::Vessel &v2 = vessel("P2");
        EXPECT_EQ(childPoint(v2).attached, nullptr) << c.line;
        EXPECT_EQ(parentPoint(v2).attached, nullptr) << c.line;
        EXPECT_EQ(parentPoint(vessel("P1")).attached, &vessel("P3")) << c.line;
        Lines kept = before;
        kept.insert(kept.end(), after.begin(), after.end());
        EXPECT_EQ(sim.vesselLines(v2), kept) << c.line;
        EXPECT_EQ(v2.ignoredLines, c.message ? Lines{} : Lines{c.line}) << c.line;
        EXPECT_EQ(Lines(sim.messages().begin() + heard, sim.messages().end()),
                  c.message ? Lines{c.message} : Lines{})
            << c.line;
    }
}

TEST_F(ProbeTest, UnknownLinesAreSetAsideAndDefaultsApply)
{
    loadScenario(probeScenario(block("P1", {"XPDR 466", "POS abc def", "PRPLEVEL 5:0.5", "NAVFREQ 12 7 9"})));
    ::Vessel &v = vessel("P1");
    EXPECT_EQ(v.ignoredLines, (Lines{"POS abc def"}));
    // No tank 5, and the simulator empties every tank before it sets the listed ones.
    EXPECT_DOUBLE_EQ(v.propellants.at(0).mass, 0);
    EXPECT_EQ(v.state.xpdrStep, 466);
    // Two receivers: the third step has none to go to.
    EXPECT_EQ(v.state.navFreq[0], 12);
    EXPECT_EQ(v.state.navFreq[1], 7);
}

// Keys are matched by their first letters without regard to case, as the simulator reads them; the
// numbers follow the key.
TEST_F(ProbeTest, DefaultKeysMatchByTheirFirstLetters)
{
    loadScenario(probeScenario(
        block("P1", {"status landed Earth", "pos 3 4", "Heading 45", "ALT2.5", "flightdata on"})));
    ::Vessel &v = vessel("P1");
    EXPECT_TRUE(v.ignoredLines.empty());
    EXPECT_DOUBLE_EQ(v.state.place().longitude * DEG, 3);
    EXPECT_DOUBLE_EQ(v.state.place().latitude * DEG, 4);
    EXPECT_DOUBLE_EQ(v.state.place().heading * DEG, 45);
    EXPECT_DOUBLE_EQ(v.state.altitude, 2.5);
    EXPECT_TRUE(v.state.flightData);
}

TEST_F(ProbeTest, SavedScenarioLoadsToTheSameScenario)
{
    std::string text =
        "BEGIN_DESC\nRound trip.\nEND_DESC\n\n" +
        probeScenario(block("P1", {"STATUS Landed Earth", "POS 1.0 2.0", "PROBE_VALUE 3"}) +
                          block("P2", {"STATUS Orbiting Earth", "RPOS 1 2 3", "PROBE_VALUE 4"}),
                      "P2");
    loadScenario(text);
    ASSERT_TRUE(sim.saveScenario("Scenarios\\Saved.scn").ok);
    std::string saved = folder.read("Scenarios/Saved.scn");
    EXPECT_NE(saved.find("BEGIN_DESC\nRound trip.\nEND_DESC\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("BEGIN_FOCUS\n  Ship P2\nEND_FOCUS\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("P1:HostProbe\n  STATUS Landed Earth\n  POS 1.0000000 2.0000000\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("  PROBE_VALUE 4\nEND\n"), std::string::npos) << saved;

    host::Simulation again(".");
    host::Result r = again.loadScenario("Scenarios\\Saved.scn");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(again.scenarioText(), saved);
}

// Carriage returns at a line's end are line-break noise: none of them is kept, so a save reads back
// as itself.
TEST_F(ProbeTest, CarriageReturnsEndingALineAreNotKept)
{
    loadScenario("BEGIN_DESC\r\nBack again.\r\r\r\nEND_DESC\r\n\n" +
                 probeScenario(block("P1", {"STATUS Landed Earth", "POS 1.0 2.0\r\r"})));
    ASSERT_TRUE(sim.saveScenario("Scenarios\\Saved.scn").ok);
    std::string saved = folder.read("Scenarios/Saved.scn");
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
    EXPECT_NE(saved.find("BEGIN_DESC\nBack again.\nEND_DESC\n"), std::string::npos) << saved;
}

} // namespace
