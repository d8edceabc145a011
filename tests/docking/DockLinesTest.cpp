// DockLinesTest.cpp: DOCKINFO lines: docked pairs come back from a saved scenario at the ports the
// classes give, whichever ship names the other; both modules hear of each pair before any
// post-creation; what cannot dock is said, malformed entries left out.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DockTest.h"

namespace
{

using Lines = std::vector<std::string>;

std::string rudero(const std::string &name, const std::string &line)
{
    return name + ":RUDERO\n  STATUS Landed Earth\n  POS 0 0\n  HEADING 0\n" +
           (line.empty() ? "" : "  " + line + "\n") + "END\n";
}

// Two RUDEROs, through their own module's reading and saving, at the port of their class.
TEST_F(DockTest, ASavedPairComesBackDocked)
{
    loadScenario(
        scenario({rudero("Rudero-1", "DOCKINFO 0:0,Rudero-2"), rudero("Rudero-2", "DOCKINFO 0:0,Rudero-1")}));
    ASSERT_EQ(dockedAt("Rudero-1", 0), "Rudero-2");
    ASSERT_EQ(dockedAt("Rudero-2", 0), "Rudero-1");
    EXPECT_EQ(dockLines("Rudero-1"), Lines{"DOCKINFO 0:0,Rudero-2"});
    EXPECT_EQ(dockLines("Rudero-2"), Lines{"DOCKINFO 0:0,Rudero-1"});

    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(dockedAt("Rudero-1", 0), "Rudero-2");
    EXPECT_EQ(dockedAt("Rudero-2", 0), "Rudero-1");
    EXPECT_EQ(sim.scenarioText(), saved);
    EXPECT_TRUE(sim.messages().empty());
}

// A port the module made docks as the class config's do: it is port 0, the config's list follows.
TEST_F(DockTest, APortTheModuleMadeDocksBeforeTheConfigsPorts)
{
    addProbeClass("Made",
                  "ProbePorts = 0 5 0 0 1 0 0 0 1\nBEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\n");
    loadScenario(
        scenario({ship("A", "Made", {"DOCKINFO 0:0,C 1:0,B"}), ship("B", "Port1"), ship("C", "Port1")}));
    ASSERT_EQ(vessel("A").iface->DockCount(), 2u);
    EXPECT_EQ(dockedAt("A", 0), "C");
    EXPECT_EQ(dockedAt("A", 1), "B");
    EXPECT_EQ(dockedAt("C", 0), "A");
    Lines log = probeLog();
    ASSERT_GE(log.size(), 4u);
    std::sort(log.begin(), log.begin() + 4); // the dock events, in whatever order the pairs dock
    EXPECT_EQ(Lines(log.begin(), log.begin() + 4), (Lines{"A clbkDockEvent 0 C", "A clbkDockEvent 1 B",
                                                          "B clbkDockEvent 0 A", "C clbkDockEvent 0 A"}));

    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(sim.scenarioText(), saved);
    EXPECT_TRUE(sim.messages().empty());
}

// One ship's line docks both, and from then on each writes its own.
TEST_F(DockTest, EitherShipsLineIsEnough)
{
    for (int holder = 0; holder < 2; holder++) {
        loadScenario(scenario({ship("A", "Port1", {holder == 0 ? "DOCKINFO 0:0,B" : ""}),
                               ship("B", "Port1", {holder == 1 ? "DOCKINFO 0:0,A" : ""})}));
        EXPECT_EQ(dockedAt("A", 0), "B") << "line on " << (holder == 0 ? "A" : "B");
        EXPECT_EQ(dockedAt("B", 0), "A") << "line on " << (holder == 0 ? "A" : "B");
        EXPECT_EQ(dockLines("A"), Lines{"DOCKINFO 0:0,B"});
        EXPECT_EQ(dockLines("B"), Lines{"DOCKINFO 0:0,A"});
    }
    EXPECT_TRUE(sim.messages().empty());
}

// Two ships docked twice, crosswise: each entry names the mate's own port of that pair, so the
// scenario saves and loads the same pairs; undocking one pair leaves the other.
TEST_F(DockTest, TwoPairsBetweenTheSameShipsKeepTheirPorts)
{
    loadScenario(scenario({ship("A", "Port2", {"DOCKINFO 0:1,B 1:0,B"}), ship("B", "Port2")}));
    EXPECT_EQ(dockLines("A"), Lines{"DOCKINFO 0:1,B 1:0,B"});
    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    EXPECT_EQ(saved, sim.scenarioText());
    EXPECT_TRUE(sim.messages().empty());

    ASSERT_TRUE(sim.undock(vessel("A"), 0));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("A", 1), "B");
    EXPECT_EQ(dockLines("A"), Lines{"DOCKINFO 1:0,B"});
}

// A ship docked at one port only writes that port's entry; one with no mate writes no line.
TEST_F(DockTest, OnlyPortsWithAMateAreWritten)
{
    loadScenario(scenario({ship("A", "Port2", {"DOCKINFO 1:0,B"}), ship("B", "Port1"), ship("C", "Port2")}));
    EXPECT_EQ(dockLines("A"), Lines{"DOCKINFO 1:0,B"});
    EXPECT_EQ(dockLines("B"), Lines{"DOCKINFO 0:1,A"});
    EXPECT_TRUE(dockLines("C").empty());
}

// The entries dock only at ports the class has, with a mate named exactly: the others leave the
// port free, and the host says which entry and why.
struct Refusal {
    const char *dockinfo;
    const char *message;
};

void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.dockinfo;
}

class DockRefusals : public DockTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(DockRefusals, WhatCannotDockIsSaidAndChangesNothing)
{
    // C holds B's only port; A then asks for something it cannot have.
    loadScenario(scenario({ship("B", "Port1"), ship("C", "Port1", {"DOCKINFO 0:0,B"}), ship("D", "Port1"),
                           ship("A", "Port1", {GetParam().dockinfo})}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("B", 0), "C");
    EXPECT_EQ(dockedAt("D", 0), "(none)");
    EXPECT_TRUE(dockLines("A").empty());
    EXPECT_EQ(vessel("A").iface->DockCount(), 1u); // no entry makes a port
    EXPECT_TRUE(said(GetParam().message)) << (sim.messages().empty() ? "no message" : sim.messages().back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DockRefusals,
    ::testing::Values(Refusal{"DOCKINFO 0:0,B", "DOCKINFO 0:0,B of A: a port is taken already"},
                      Refusal{"DOCKINFO 1:0,D", "DOCKINFO 1:0,D of A: no such port"},
                      Refusal{"DOCKINFO 7:0,D", "DOCKINFO 7:0,D of A: no such port"},
                      Refusal{"DOCKINFO 0:1,D", "DOCKINFO 0:1,D of A: no such port"},
                      Refusal{"DOCKINFO 0:0,A", "DOCKINFO 0:0,A of A: a vessel cannot dock with itself"},
                      Refusal{"DOCKINFO 0:0,d", "DOCKINFO 0:0,d of A: no vessel named \"d\""},
                      Refusal{"DOCKINFO 0:0,Nobody", "DOCKINFO 0:0,Nobody of A: no vessel named \"Nobody\""}),
    [](const testing::TestParamInfo<Refusal> &info) {
        return testsupport::exactCaseName(info.param.dockinfo);
    });

// A port beyond the class's is passed over, and the next entry of the line still docks.
TEST_F(DockTest, AnEntryBeyondTheClassPortsLeavesTheOthers)
{
    loadScenario(scenario({ship("A", "Port2", {"DOCKINFO 5:0,B 1:0,B"}), ship("B", "Port1")}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("A", 1), "B");
    EXPECT_EQ(vessel("A").iface->DockCount(), 2u);
}

TEST_F(DockTest, MalformedEntriesAreLeftOutAndTheRestDock)
{
    loadScenario(scenario({ship("A", "Port2", {"DOCKINFO x:0,B 0:0B 0:,B :0,B 0:0, -1:0,B 1:0,C"}),
                           ship("B", "Port1"), ship("C", "Port1")}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(dockedAt("A", 1), "C");
    EXPECT_EQ(dockedAt("B", 0), "(none)");
    EXPECT_TRUE(sim.messages().empty());
}

// Entries are parted by blanks: a mate whose name holds one is not found by its first word, and the
// rest of its name is no entry.
TEST_F(DockTest, AMateIsNamedUpToTheFirstBlank)
{
    loadScenario(scenario({ship("A", "Port1", {"DOCKINFO 0:0,Big Base"}), ship("Big Base", "Port1")}));
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_TRUE(said("DOCKINFO 0:0,Big of A: no vessel named \"Big\""));
}

// The old lines give no port and dock nothing: they are left to the module.
TEST_F(DockTest, DockportAndDockedLinesAreNoLongerRead)
{
    loadScenario(
        scenario({ship("A", "Port1", {"DOCKPORT 0 0 8 0 0 1 0 1 0", "DOCKED 1 B 0"}), ship("B", "Port1")}));
    EXPECT_EQ(vessel("A").iface->DockCount(), 1u);
    EXPECT_EQ(dockedAt("A", 0), "(none)");
    EXPECT_EQ(vessel("A").ignoredLines.size(), 2u);
}

// Both modules hear of a pair docked at load, once each, before any vessel's post-creation; by then
// each sees its mate at the port.
TEST_F(DockTest, BothModulesHearOfAPairDockedAtLoadBeforePostCreation)
{
    for (bool bothLines : {false, true}) {
        folder.remove("DockProbe.log");
        loadScenario(scenario({ship("A", "Port1", {"DOCKINFO 0:0,B"}), ship("C", "Port1"),
                               ship("B", "Port1", {bothLines ? "DOCKINFO 0:0,A" : ""})}));
        Lines log = probeLog();
        ASSERT_EQ(log.size(), 5u) << (bothLines ? "both lines" : "A's line");
        std::sort(log.begin(), log.begin() + 2); // the two modules' events, in either order
        EXPECT_EQ(log, (Lines{"A clbkDockEvent 0 B", "B clbkDockEvent 0 A", "A clbkPostCreation 0:B",
                              "C clbkPostCreation 0:-", "B clbkPostCreation 0:A"}))
            << (bothLines ? "both lines" : "A's line");
    }
}

// A vessel made on its own with a DOCKINFO line docks with the mate there, and both hear of it
// before the new one's post-creation.
TEST_F(DockTest, AVesselMadeLaterDocksBeforeItsPostCreation)
{
    loadScenario(scenario({ship("A", "Port1")}));
    folder.remove("DockProbe.log");
    host::Result error;
    ASSERT_NE(sim.createVessel("B", "Port1",
                               {"STATUS Orbiting Earth", "RPOS 6671010.000 0.000 0.000",
                                "RVEL 0.0000 0.0000 7729.8861", "DOCKINFO 0:0,A"},
                               &error),
              nullptr)
        << error.message;
    Lines log = probeLog();
    ASSERT_EQ(log.size(), 3u);
    std::sort(log.begin(), log.begin() + 2);
    EXPECT_EQ(log, (Lines{"A clbkDockEvent 0 B", "B clbkDockEvent 0 A", "B clbkPostCreation 0:A"}));
}

} // namespace
