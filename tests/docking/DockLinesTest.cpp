// DockLinesTest.cpp: DOCKPORT and DOCKED lines: ports and docked pairs come back from a saved
// scenario, whichever ship names the other first; what cannot dock is said, malformed lines ignored.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "SimTest.h"
#include "VesselAPI.h"
#include "CaseName.h"

namespace
{

// Loads small scenarios built as text and reads the docking back in three ways: through the calls
// a module would make, in the lines each ship saves, and in the host's messages. ship() writes one
// ship's block and scenario() wraps the blocks; after loadScenario(), dockedAt() and said() answer
// for the result. The tests vary which ship names the pair, load again what was saved, and then
// ask for docks that must be refused or give lines that cannot be read.
const char PORT_FORWARD[] = "DOCKPORT 0 0 8 0 0 1 0 1 0";
// Position, direction and rotation reference, three numbers each: this port lies 8 m behind the
// centre and faces aft, the mirror of PORT_FORWARD.
const char PORT_AFT[] = "DOCKPORT 0 0 -8 0 0 -1 0 1 0";

// The order of the lines matters: ports are numbered from 0 in the order of their DOCKPORT lines.
std::string ship(const std::string &name, const std::vector<std::string> &lines)
{
    std::string block = name + ":UMmu\n  STATUS Orbiting Earth\n  RPOS 0 0 0\n";
    for (const std::string &l : lines)
        block += "  " + l + "\n";
    return block + "END\n";
}

std::string scenario(const std::vector<std::string> &ships)
{
    std::string text = "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\nBEGIN_SHIPS\n";
    // Blocks keep the order given, which decides whether a DOCKED line names a ship already read
    // or one still to come.
    for (const std::string &s : ships)
        text += s;
    return text + "END_SHIPS\n";
}

class DockLines : public testsupport::SimTest
{
protected:
    // The vessel docked at the port, as a module asks.
    std::string dockedAt(const std::string &name, UINT port)
    {
        VESSEL *v = vessel(name).iface;
        OBJHANDLE mate = v->GetDockStatus(v->GetDockHandle(port));
        // A free port has no mate, and the placeholder lets tests compare plain strings in both
        // cases.
        return mate ? oapiGetVesselInterface(mate)->GetName() : std::string("(none)");
    }
    // Looks for the text inside each message, so neither its place in the list nor words around it
    // matter.
    bool said(const std::string &text)
    {
        for (const std::string &m : sim.messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DockLines, ASavedPairComesBackDocked)
{
    // Both ships name the same pair, as saved scenarios do. The second line must agree with the
    // first and not be refused as a port already taken.
    loadScenario(scenario({ship("Rudero-1", {PORT_FORWARD, "DOCKED 0 Rudero-2 0"}),
                           ship("Rudero-2", {PORT_AFT, "DOCKED 0 Rudero-1 0"})}));
    ASSERT_EQ(dockedAt("Rudero-1", 0), "Rudero-2");
    ASSERT_EQ(dockedAt("Rudero-2", 0), "Rudero-1");

    std::vector<std::string> lines = sim.vesselLines(vessel("Rudero-2"));
    // Saved numbers have four decimals, so the -8 given above comes back as -8.0000.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "DOCKPORT 0.0000 0.0000 -8.0000 0.0000 0.0000 -1.0000 0.0000 "
                        "1.0000 0.0000"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DOCKED 0 Rudero-1 0"), lines.end());

    std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(dockedAt("Rudero-1", 0), "Rudero-2");
    EXPECT_EQ(dockedAt("Rudero-2", 0), "Rudero-1");
    // Saving what was just loaded must give the same text, or scenarios would drift with each
    // save.
    EXPECT_EQ(sim.scenarioText(), saved);
    EXPECT_TRUE(sim.messages().empty());
}

// Two ships docked twice, crosswise: each DOCKED line names the mate's own port of that pair, so the
// scenario saves and loads the same pairs; undocking one pair leaves the other.
TEST_F(DockLines, TwoPairsBetweenTheSameShipsKeepTheirPorts)
{
    // Each ship names one pair: A's line joins A's port 1 to B's port 0, and B's line joins B's
    // port 1 to A's port 0.
    loadScenario(scenario({ship("A", {PORT_FORWARD, PORT_AFT, "DOCKED 1 B 0"}),
                           ship("B", {PORT_AFT, PORT_FORWARD, "DOCKED 1 A 0"})}));
    const std::vector<std::string> a = sim.vesselLines(vessel("A"));
    // A must save both pairs, although the one at its port 0 was named only by B.
    for (const char *line : {"DOCKED 0 B 1", "DOCKED 1 B 0"})
        EXPECT_NE(std::find(a.begin(), a.end(), line), a.end()) << line;
    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(saved, sim.scenarioText());
    EXPECT_TRUE(sim.messages().empty());

    // Frees A's port 0 and with it B's port 1; the pair of A's port 1 and B's port 0 must stay.
    ASSERT_TRUE(sim.undock(vessel("A"), 0));
    EXPECT_EQ(dockedAt("A", 1), "B");
    EXPECT_EQ(dockedAt("B", 0), "A");
    EXPECT_EQ(dockedAt("B", 1), "(none)");
}

TEST_F(DockLines, EitherShipsLineIsEnough)
{
    // A names a ship whose block comes later; in the second scenario B names one that came before.
    loadScenario(scenario({ship("A", {PORT_FORWARD, "DOCKED 0 B 0"}), ship("B", {PORT_AFT})}));
    EXPECT_EQ(dockedAt("B", 0), "A");
    loadScenario(scenario({ship("A", {PORT_FORWARD}), ship("B", {PORT_AFT, "DOCKED 0 A 0"})}));
    EXPECT_EQ(dockedAt("A", 0), "B");
    EXPECT_TRUE(sim.messages().empty());
}

TEST_F(DockLines, AMateWhoseNameHoldsABlankIsFound)
{
    // The first number is the own port and the last the mate's; all between them is the name,
    // blank included.
    loadScenario(scenario({ship("A", {PORT_FORWARD, "DOCKPORT 1 0 0 1 0 0 0 1 0", "DOCKED 1 Big Base 0"}),
                           ship("Big Base", {PORT_AFT})}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("A", 1), "Big Base");
    std::vector<std::string> lines = sim.vesselLines(vessel("A"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DOCKED 1 Big Base 0"), lines.end());
}

struct Refusal {
    const char *docked;
    const char *message;
};

// gtest finds this by argument lookup and prints the DOCKED line for a failing case instead of raw
// bytes.
void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.docked;
}

// Takes WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the fixture's.
class DockRefusals : public DockLines, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(DockRefusals, WhatCannotDockIsSaidAndChangesNothing)
{
    // C holds B's only port; A then asks for something it cannot have.
    loadScenario(scenario({ship("B", {PORT_AFT}), ship("C", {PORT_FORWARD, "DOCKED 0 B 0"}),
                           ship("A", {PORT_FORWARD, GetParam().docked})}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("B", 0), "C");
    // The guard is needed because back() on an empty list is undefined.
    EXPECT_TRUE(said(GetParam().message)) << (sim.messages().empty() ? "no message" : sim.messages().back());
}

// Each ship has only port 0, so ports 3 and 2 do not exist. In the third case C's port is also
// taken, yet the missing port is what must be said.
INSTANTIATE_TEST_SUITE_P(
    Cases, DockRefusals,
    ::testing::Values(Refusal{"DOCKED 0 B 0", "DOCKED 0 B 0 of A: a port is taken already"},
                      Refusal{"DOCKED 0 B 3", "DOCKED 0 B 3 of A: no such port"},
                      Refusal{"DOCKED 2 C 0", "DOCKED 2 C 0 of A: no such port"},
                      Refusal{"DOCKED 0 A 0", "DOCKED 0 A 0 of A: a vessel cannot dock with itself"},
                      Refusal{"DOCKED 0 Nobody 0", "DOCKED 0 Nobody 0 of A: no vessel named \"Nobody\""}),
    [](const testing::TestParamInfo<Refusal> &info) { return testsupport::caseName(info.param.docked); });

TEST_F(DockLines, MalformedLinesAreLeftToTheModule)
{
    // In turn: too few numbers, a letter as the ninth number, a letter as the port, no mate port,
    // and a negative port.
    loadScenario(scenario({ship("A", {"DOCKPORT 1 2 3", "DOCKPORT 0 0 8 0 0 1 0 1 x", "DOCKED x B 0",
                                      "DOCKED 0 B", "DOCKED -1 B 0"}),
                           ship("B", {PORT_AFT})}));
    EXPECT_TRUE(vessel("A").docks.empty());
    // All five lines must arrive here, so the count has to follow the list above.
    EXPECT_EQ(vessel("A").ignoredLines.size(), 5u);
    EXPECT_EQ(dockedAt("B", 0), "(none)");
}

} // namespace
