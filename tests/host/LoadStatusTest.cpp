// LoadStatusTest.cpp: what a vessel's block does to the vessel beyond its lines: the tanks of a block
// with or without a propellant line, and default lines that reach the host only during the load,
// with the status the load handed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProbeTest.h"

namespace
{

// The probe's module makes one tank of 100 kg holding 50.
std::string probeBlock(const std::vector<std::string> &lines)
{
    std::string s = "P1:HostProbe\n";
    for (const std::string &l : lines)
        s += "  " + l + "\n";
    return s + "END\n";
}

struct TankCase {
    const char *what;
    std::vector<std::string> lines;
    double mass; // [kg] after loading
};

TEST_F(ProbeTest, ATankHoldsWhatThePropellantLineSaysAndNothingWithoutOne)
{
    const TankCase cases[] = {
        {"no propellant line", {"STATUS Landed Earth", "POS 1 2"}, 0},
        {"an empty block", {}, 0},
        {"an unreadable FUEL line is none", {"FUEL lots"}, 0},
        {"FUEL", {"FUEL 0.3"}, 30},
        {"PRPLEVEL", {"PRPLEVEL 0:0.75"}, 75},
        // The simulator empties every tank before it sets the listed ones.
        {"PRPLEVEL of another tank only", {"PRPLEVEL 3:0.5"}, 0},
    };
    for (const TankCase &c : cases) {
        SCOPED_TRACE(c.what);
        loadScenario(probeScenario(probeBlock(c.lines)));
        EXPECT_DOUBLE_EQ(vessel("P1").propellants.at(0).mass, c.mass);
    }
}

// An empty tank is left out of PRPLEVEL, as the simulator writes it, and loads empty again.
TEST_F(ProbeTest, AnEmptyTankStaysEmptyThroughSaveAndLoad)
{
    loadScenario(probeScenario(probeBlock({"FUEL 0"})));
    ASSERT_EQ(vessel("P1").propellants.at(0).mass, 0);
    const std::vector<std::string> lines = sim.vesselLines(vessel("P1"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string &l) { return l.rfind("PRPLEVEL", 0) == 0; }),
              0);
    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(vessel("P1").propellants.at(0).mass, 0);
    EXPECT_EQ(sim.scenarioText(), saved);
}

TEST_F(ProbeTest, ADefaultLineCountsOnlyDuringTheLoadWithTheStatusItHandedOut)
{
    loadScenario(probeScenario(probeBlock({"STATUS Landed Earth", "POS 1 2", "PROBE_STRAY POS 50 60"})));
    ::Vessel &v = vessel("P1");
    EXPECT_DOUBLE_EQ(v.state.place().longitude * DEG, 1);
    EXPECT_DOUBLE_EQ(v.state.place().latitude * DEG, 2);
    ASSERT_EQ(sim.messages().size(), 1u);
    EXPECT_EQ(sim.messages()[0], "P1: ParseScenarioLineEx with a status that is not the one clbkLoadStateEx "
                                 "was given, line refused: \"POS 50 60\"");

    // Outside a load no status is right: the line changes nothing.
    char line[] = "STATUS Orbiting Earth";
    int status = 0;
    v.iface->ParseScenarioLineEx(line, &status);
    v.iface->ParseScenarioLineEx(line, nullptr);
    EXPECT_TRUE(v.state.landed);
    EXPECT_TRUE(v.ignoredLines.empty());
    ASSERT_EQ(sim.messages().size(), 3u);
    EXPECT_EQ(sim.messages()[2],
              "P1: ParseScenarioLineEx outside a scenario load, line refused: \"STATUS Orbiting Earth\"");

    // The next load takes its lines again.
    loadScenario(probeScenario(probeBlock({"STATUS Landed Earth", "POS 3 4"})));
    EXPECT_DOUBLE_EQ(vessel("P1").state.place().longitude * DEG, 3);
}

} // namespace
