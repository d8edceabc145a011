// VesselLifetimeTest.cpp: vessels made and deleted while the simulation runs, from the modules'
// own callbacks: a deleted vessel stays to the end of its frame, then the last one takes its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeTest.h"

namespace
{

bool traced(const host::Simulation &sim, const std::string &entry)
{
    for (const std::string &t : sim.lifecycleTrace())
        if (t == entry) return true;
    return false;
}

// Three probes; one of them deletes itself or another in its clbkPostStep. What a plug-in sees
// after every clbkPostStep of that frame, and what is left after it.
struct DeletionCase {
    const char *ships; // probe blocks, PROBE_COUNT in the victim's
    const char *victim;
    int value; // the victim's count in the plug-in's look: its clbkPostStep of that frame came
};

class DeletionInAFrame : public ProbeTest, public ::testing::WithParamInterface<DeletionCase>
{
protected:
    // Filled by the plug-in routine, which runs inside the frame after the vessels' clbkPostStep.
    static host::Simulation *watched;
    static std::string victimName;
    static bool victimFound;
    static bool victimIsVessel;
    static int victimSteps;

    static void lookAtTheVictim(double, double, double)
    {
        std::vector<char> name(victimName.begin(), victimName.end());
        name.push_back(0);
        OBJHANDLE h = oapiGetVesselByName(name.data());
        victimFound = h != nullptr;
        victimIsVessel = h && oapiIsVessel(h);
        victimSteps = -1;
        if (::Vessel *v = watched->vesselFromHandle(h))
            for (const std::string &l : watched->vesselLines(*v))
                if (l.compare(0, 12, "PROBE_VALUE ") == 0) victimSteps = std::stoi(l.substr(12));
    }
};
host::Simulation *DeletionInAFrame::watched = nullptr;
std::string DeletionInAFrame::victimName;
bool DeletionInAFrame::victimFound = false;
bool DeletionInAFrame::victimIsVessel = false;
int DeletionInAFrame::victimSteps = 0;

INSTANTIATE_TEST_SUITE_P(
    Cases, DeletionInAFrame,
    ::testing::Values(
        // an earlier vessel, already called back when it is deleted
        DeletionCase{"P1:HostProbe\n  PROBE_COUNT\nEND\nP2:HostProbe\n  PROBE_DELETE P1 0.05\nEND\n"
                     "P3:HostProbe\nEND\n",
                     "P1", 1},
        // a later one, whose clbkPostStep still comes in that frame
        DeletionCase{"P1:HostProbe\nEND\nP2:HostProbe\n  PROBE_DELETE P3 0.05\nEND\n"
                     "P3:HostProbe\n  PROBE_COUNT\nEND\n",
                     "P3", 1},
        // itself; the probe adds one more when it asks, in the same callback
        DeletionCase{"P1:HostProbe\nEND\nP2:HostProbe\n  PROBE_COUNT\n  PROBE_DELETE_SELF 0.05\nEND\n"
                     "P3:HostProbe\nEND\n",
                     "P2", 2}),
    [](const ::testing::TestParamInfo<DeletionCase> &info) {
        return std::string("victim_") + info.param.victim;
    });

TEST_P(DeletionInAFrame, TheVesselStaysFoundAndCalledBackUntilTheFrameEnds)
{
    loadScenario(probeScenario(GetParam().ships));
    watched = &sim;
    victimName = GetParam().victim;
    OBJHANDLE victim = &vessel(victimName);
    sim.addPluginPostStep(lookAtTheVictim);
    sim.step(0.05);
    sim.removePluginPostStep(lookAtTheVictim);
    EXPECT_TRUE(victimFound);
    EXPECT_TRUE(victimIsVessel);
    EXPECT_EQ(victimSteps, GetParam().value);
    // Gone once every clbkPostStep is over: not found, its handle refused, its object destroyed.
    EXPECT_EQ(sim.findVessel(victimName), nullptr);
    EXPECT_EQ(sim.vessels().size(), 2u);
    EXPECT_FALSE(oapiIsVessel(victim));
    EXPECT_EQ(oapiGetVesselInterface(victim), nullptr);
    EXPECT_FALSE(oapiDeleteVessel(victim));
    char name[16] = "x";
    oapiGetObjectName(victim, name, sizeof(name));
    EXPECT_STREQ(name, "");
    EXPECT_TRUE(traced(sim, victimName + " ovcExit"));
    sim.step(0.05);
}

TEST_F(ProbeTest, VesselDeletingItselfInItsStepGoesAfterTheCallback)
{
    loadScenario(probeScenario("P1:HostProbe\n  PROBE_DELETE_SELF 0.1\nEND\nP2:HostProbe\nEND\n"));
    sim.step(0.05);
    EXPECT_EQ(sim.vessels().size(), 2u);
    sim.step(0.05); // the probe keeps using its object after asking (ASan would see a freed one)
    EXPECT_EQ(sim.findVessel("P1"), nullptr);
    ASSERT_EQ(sim.vessels().size(), 1u);
    EXPECT_TRUE(traced(sim, "P1 ovcExit"));
    EXPECT_EQ(sim.focus(), &vessel("P2")); // the focus moved on
    sim.step(0.05);
}

TEST_F(ProbeTest, VesselDeletedFromAKeyStaysUntilTheNextFrameEnds)
{
    loadScenario(probeScenario("P1:HostProbe\n  PROBE_COUNT\nEND\n"));
    EXPECT_EQ(sim.pressKey(vessel("P1"), OAPI_KEY_D), 1);
    // Asked for between frames: the vessel is still there, its object alive, and flies the next frame.
    ASSERT_EQ(sim.vessels().size(), 1u);
    EXPECT_EQ(probeValue(vessel("P1")), 99);
    EXPECT_FALSE(traced(sim, "P1 ovcExit"));
    EXPECT_EQ(sim.focus(), &vessel("P1"));
    sim.step(0.05);
    EXPECT_TRUE(sim.vessels().empty());
    EXPECT_EQ(sim.focus(), nullptr); // no vessel left to take it
    EXPECT_TRUE(traced(sim, "P1 ovcExit"));
}

// The simulator removes marked vessels last index first, each time moving the last vessel of the
// list into the place of the one that goes.
struct OrderCase {
    const char *deleting; // the probes that delete themselves in the first frame
    const char *order;    // the list after it
};

class OrderAfterDeletion : public ProbeTest, public ::testing::WithParamInterface<OrderCase>
{
};

INSTANTIATE_TEST_SUITE_P(Cases, OrderAfterDeletion,
                         ::testing::Values(OrderCase{"P2", "P1 P4 P3"}, OrderCase{"P4", "P1 P2 P3"},
                                           OrderCase{"P1", "P4 P2 P3"}, OrderCase{"P1 P3", "P4 P2"},
                                           OrderCase{"P2 P3", "P1 P4"}, OrderCase{"P1 P2 P3 P4", ""}),
                         [](const ::testing::TestParamInfo<OrderCase> &info) {
                             std::string name = std::string("deleting_") + info.param.deleting;
                             for (char &c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_P(OrderAfterDeletion, TheLastVesselTakesThePlaceOfTheOneThatGoes)
{
    const std::string deleting = std::string(" ") + GetParam().deleting + " ";
    std::string ships;
    for (const char *name : {"P1", "P2", "P3", "P4"}) {
        ships += std::string(name) + ":HostProbe\n";
        if (deleting.find(std::string(" ") + name + " ") != std::string::npos)
            ships += "  PROBE_DELETE_SELF 0.05\n";
        ships += "END\n";
    }
    loadScenario(probeScenario(ships));
    sim.step(0.05);
    std::string order;
    for (int i = 0; i < (int)oapiGetVesselCount(); i++) {
        char name[16] = "";
        oapiGetObjectName(oapiGetVesselByIndex(i), name, sizeof(name));
        order += (order.empty() ? "" : " ") + std::string(name);
    }
    EXPECT_EQ(order, GetParam().order);
}

TEST_F(ProbeTest, FocusGoesToTheNearestVesselNotToTheCameraTarget)
{
    // 300 km up, P2 100 m from P1, P3 30 m and P4 40 m.
    loadScenario(probeScenario("P1:HostProbe\n  STATUS Orbiting Earth\n  RPOS 6671010 0 0\nEND\n"
                               "P2:HostProbe\n  STATUS Orbiting Earth\n  RPOS 6671110 0 0\nEND\n"
                               "P3:HostProbe\n  STATUS Orbiting Earth\n  RPOS 6671010 -30 0\nEND\n"
                               "P4:HostProbe\n  STATUS Orbiting Earth\n  RPOS 6671010 0 40\nEND\n"));
    ASSERT_EQ(sim.focus(), &vessel("P1"));
    ::Vessel *p1 = &vessel("P1");
    EXPECT_TRUE(oapiDeleteVessel(p1, &vessel("P2"))); // the second handle moves only the camera
    EXPECT_EQ(sim.focus(), p1);                       // until the frame ends
    sim.step(0.05);
    EXPECT_EQ(sim.focus(), &vessel("P3"));
    sim.deleteVessel(&vessel("P3"));
    EXPECT_EQ(sim.focus(), &vessel("P4")); // 50 m from P3, P2 is 104 m away
}

TEST_F(ProbeTest, AScenarioMayHoldTwoShipsOfOneName)
{
    loadScenario(probeScenario("Twin:HostProbe\n  PROBE_VALUE 1\nEND\ntwin:HostProbe\n  PROBE_VALUE 2\nEND\n",
                               "Twin"));
    ASSERT_EQ(sim.vessels().size(), 2u);
    EXPECT_EQ(sim.focus(), sim.vessels()[0]);
    EXPECT_EQ(probeValue(*sim.findVessel("TWIN")), 1);
    EXPECT_EQ(probeValue(*sim.vessels()[1]), 2);
}

TEST_F(ProbeTest, TwoVesselsMayShareANameAndALookupGivesTheFirst)
{
    ::Vessel *first = sim.createVessel("Twin", "HostProbe", std::vector<std::string>());
    ::Vessel *second = sim.createVessel("twin", "HostProbe", std::vector<std::string>());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    char name[] = "TWIN";
    EXPECT_EQ(sim.findVessel("Twin"), first);
    EXPECT_EQ(oapiGetVesselByName(name), (OBJHANDLE)first);
    EXPECT_EQ(oapiGetObjectByName(name), (OBJHANDLE)first);
    // While the first is marked it is still the one found; once it is gone, the second.
    EXPECT_TRUE(oapiDeleteVessel(first));
    EXPECT_EQ(oapiGetVesselByName(name), (OBJHANDLE)first);
    sim.step(0.05);
    EXPECT_EQ(oapiGetVesselByName(name), (OBJHANDLE)second);
    // Both blocks are saved under their own names.
    ASSERT_NE(sim.createVessel("twin", "HostProbe", std::vector<std::string>()), nullptr);
    const std::string saved = sim.scenarioText();
    int blocks = 0;
    for (std::size_t at = saved.find("twin:HostProbe"); at != std::string::npos;
         at = saved.find("twin:HostProbe", at + 1))
        blocks++;
    EXPECT_EQ(blocks, 2) << saved;
}

TEST_F(ProbeTest, VesselMadeDuringAStepStartsAtOnceAndStepsFromTheNext)
{
    loadScenario(probeScenario("P1:HostProbe\n  STATUS Orbiting Earth\n  RPOS 4500000 3000000 -3500000\n  "
                               "PROBE_CREATE Child 0.05\nEND\n"));
    sim.step(0.05);
    ::Vessel *child = sim.findVessel("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(traced(sim, "Child clbkPostCreation"));
    EXPECT_FALSE(traced(sim, "Child clbkLoadStateEx"));
    EXPECT_NEAR(child->state.rpos.z, sim.findVessel("P1")->state.rpos.z, 1e-6); // made from P1's status
    ASSERT_EQ(sim.events().size(), 3u); // P1 created, focus P1, Child created
    EXPECT_EQ(sim.events()[2].kind, host::SimEvent::CREATED);
    EXPECT_EQ(sim.events()[2].vessel, "Child");
    EXPECT_DOUBLE_EQ(sim.events()[2].simt, 0.05);
}

TEST_F(ProbeTest, FocusChangesReportThePreviousFocus)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n"));
    EXPECT_EQ(oapiGetFocusObject(), (OBJHANDLE)&vessel("P1"));
    EXPECT_EQ(oapiSetFocusObject(&vessel("P2")), (OBJHANDLE)&vessel("P1"));
    EXPECT_EQ(sim.focus(), &vessel("P2"));
    int bogus = 0;
    EXPECT_EQ(oapiSetFocusObject(&bogus), nullptr);
    EXPECT_EQ(sim.focus(), &vessel("P2"));
    EXPECT_TRUE(sim.deleteVessel(&vessel("P2"), &vessel("P1")));
    EXPECT_EQ(sim.focus(), &vessel("P1"));
}

TEST_F(ProbeTest, DockedVesselsSeeEachOtherUntilOneGoes)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n"));
    ::Vessel &a = vessel("P1");
    ::Vessel &b = vessel("P2");
    sim.addDockPort(a, _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0));
    sim.addDockPort(b, _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    EXPECT_EQ(a.iface->DockCount(), 1u);
    EXPECT_EQ(a.iface->GetDockStatus(a.iface->GetDockHandle(0)), nullptr);
    EXPECT_EQ(a.iface->GetDockHandle(1), nullptr);
    ASSERT_TRUE(sim.dock(a, 0, b, 0));
    EXPECT_FALSE(sim.dock(a, 0, b, 0)); // the ports are taken
    EXPECT_EQ(a.iface->GetDockStatus(a.iface->GetDockHandle(0)), (OBJHANDLE)&b);
    EXPECT_EQ(b.iface->GetDockStatus(b.iface->GetDockHandle(0)), (OBJHANDLE)&a);
    sim.deleteVessel(&b);
    EXPECT_EQ(a.iface->GetDockStatus(a.iface->GetDockHandle(0)), nullptr);
}

// The mate's view of a docked vessel that a module deleted, from a plug-in after every
// clbkPostStep of that frame.
OBJHANDLE mateSeen = nullptr;
::Vessel *watchingMate = nullptr;
void lookAtTheMate(double, double, double)
{
    mateSeen = watchingMate->iface->GetDockStatus(watchingMate->iface->GetDockHandle(0));
}

TEST_F(ProbeTest, AVesselDeletedInAStepStaysDockedToTheFrameEnd)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\n  PROBE_DELETE_SELF 0.05\nEND\n"));
    ::Vessel &a = vessel("P1");
    ::Vessel &b = vessel("P2");
    sim.addDockPort(a, _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0));
    sim.addDockPort(b, _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    ASSERT_TRUE(sim.dock(a, 0, b, 0));
    watchingMate = &a;
    sim.addPluginPostStep(lookAtTheMate);
    sim.step(0.05);
    sim.removePluginPostStep(lookAtTheMate);
    EXPECT_EQ(mateSeen, (OBJHANDLE)&b);
    EXPECT_EQ(a.iface->GetDockStatus(a.iface->GetDockHandle(0)), nullptr); // undocked as it left
    EXPECT_EQ(sim.findVessel("P2"), nullptr);
}

TEST_F(ProbeTest, AttachedVesselsSeeEachOtherUntilOneGoes)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n"));
    ::Vessel &a = vessel("P1");
    ::Vessel &b = vessel("P2");
    ASSERT_EQ(a.iface->AttachmentCount(false), 1u);
    ASSERT_EQ(a.iface->AttachmentCount(true), 1u);
    ATTACHMENTHANDLE parentPoint = a.iface->GetAttachmentHandle(false, 0);
    ATTACHMENTHANDLE childPoint = b.iface->GetAttachmentHandle(true, 0);
    EXPECT_EQ(a.iface->GetAttachmentHandle(false, 1), nullptr);
    EXPECT_STREQ(a.iface->GetAttachmentId(parentPoint), "PROBE-P");
    EXPECT_TRUE(b.attachments[1].loose);
    EXPECT_FALSE(sim.attach(a, childPoint, b, parentPoint)); // each point belongs to the other vessel
    ASSERT_TRUE(sim.attach(a, parentPoint, b, childPoint));
    EXPECT_FALSE(sim.attach(a, parentPoint, b, childPoint)); // taken
    EXPECT_EQ(a.attachments[0].attached, &b);
    EXPECT_EQ(b.attachments[1].attached, &a);
    sim.deleteVessel(&b);
    EXPECT_EQ(a.attachments[0].attached, nullptr);
}

} // namespace
