// ScenarioRoundTripTest.cpp: a vessel's block read through the module and written back: the default
// lines and the module's own lines come back as they went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProbeTest.h"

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

TEST_F(ProbeTest, FlyingVesselKeepsEveryLine)
{
    Lines lines = {"STATUS Orbiting Earth",      "RPOS 1000.000 -2000.500 3000.250",
                   "RVEL 4.0000 5.5000 -6.0000", "AROT 10.0000 20.0000 -30.0000",
                   "VROT 1.0000 2.0000 3.0000",  "PRPLEVEL 0:0.250000",
                   "THLEVEL 1:0.500000",         "PROBE_VALUE 42"};
    loadScenario(probeScenario(block("P1", lines)));
    EXPECT_EQ(sim.vesselLines(vessel("P1")), lines);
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

TEST_F(ProbeTest, LandedVesselKeepsEveryLine)
{
    Lines lines = {"STATUS Landed Earth", "POS -80.6750000 28.5220000", "HEADING 90.00",
                   "ALT 1.250",           "PRPLEVEL 0:1.000000",        "PROBE_VALUE 7"};
    loadScenario(probeScenario(block("P1", lines)));
    EXPECT_EQ(sim.vesselLines(vessel("P1")), lines);
    EXPECT_TRUE(vessel("P1").state.landed);
}

// An altitude too small for its decimals is saved as none, so the second save is the same as the first.
TEST_F(ProbeTest, LandedVesselAltitudeTooSmallToWriteIsLeftOut)
{
    loadScenario(probeScenario(block("P1", {"STATUS Landed Earth", "POS 1.0 2.0", "ALT .0004"})));
    Lines saved = sim.vesselLines(vessel("P1"));
    for (const std::string &l : saved)
        EXPECT_NE(l.rfind("ALT", 0), 0u) << l;
}

TEST_F(ProbeTest, ThrusterLevelTooSmallToWriteIsLeftOutAndTheSaveIsAFixedPoint)
{
    // The lines as the first save writes them; each must load back to the same lines.
    const struct {
        const char *thlevel, *saved;
    } cases[] = {
        {"THLEVEL 0:4e-7 1:6e-7", "THLEVEL 1:0.000001"},
        {"THLEVEL 0:1e-300", nullptr},
        {"THLEVEL 1:5e-7", nullptr}, // on the rounding edge: either way, what is written reads back
    };
    for (const auto &c : cases) {
        loadScenario(probeScenario(block("P1", {"STATUS Landed Earth", "POS 1.0 2.0", c.thlevel})));
        const Lines first = sim.vesselLines(vessel("P1"));
        const auto thlevel = std::find_if(first.begin(), first.end(),
                                          [](const std::string &l) { return l.rfind("THLEVEL", 0) == 0; });
        if (c.saved) {
            EXPECT_TRUE(thlevel != first.end() && *thlevel == c.saved) << c.thlevel;
        } else if (thlevel != first.end()) {
            EXPECT_EQ(thlevel->find(":0.000000"), std::string::npos) << *thlevel;
        }
        ASSERT_TRUE(sim.saveScenario("Scenarios\\Saved.scn").ok);
        loadScenario(folder.read("Scenarios/Saved.scn"));
        EXPECT_EQ(sim.vesselLines(vessel("P1")), first) << c.thlevel;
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

TEST_F(ProbeTest, UnknownLinesAreSetAsideAndDefaultsApply)
{
    loadScenario(probeScenario(block("P1", {"XPDR 466", "POS abc def", "PRPLEVEL 5:0.5"})));
    ::Vessel &v = vessel("P1");
    EXPECT_EQ(v.ignoredLines, (Lines{"XPDR 466", "POS abc def"}));
    // No tank 5: the probe's tank keeps its 50 of 100 kg.
    EXPECT_DOUBLE_EQ(v.propellants.at(0).mass, 50);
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
