// VesselLifetimeTest.cpp: vessels made and deleted while the simulation runs, from the modules'
// own callbacks: the vessel leaves at once, its object goes only when its callback is over.
#include <gtest/gtest.h>

#include <string>

#include "ProbeTest.h"

namespace
{

bool traced(const host::Simulation &sim, const std::string &entry)
{
    for (const std::string &t : sim.lifecycleTrace())
        if (t == entry) return true;
    return false;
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

TEST_F(ProbeTest, VesselDeletingItselfFromAKeyGoesAfterTheKey)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\n"));
    EXPECT_EQ(sim.pressKey(vessel("P1"), OAPI_KEY_D), 1);
    EXPECT_TRUE(sim.vessels().empty());
    EXPECT_EQ(sim.focus(), nullptr);
    EXPECT_TRUE(traced(sim, "P1 ovcExit"));
}

TEST_F(ProbeTest, DeletedVesselVanishesAtOnceForTheOthers)
{
    // P2 deletes P1, which comes before it, and P3, which comes after it in the same step.
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\n  PROBE_DELETE P1 0.05\nEND\n"
                               "P3:HostProbe\n  PROBE_DELETE_SELF 0.05\nEND\n"));
    OBJHANDLE p1 = &vessel("P1");
    sim.step(0.05);
    EXPECT_EQ(sim.findVessel("P1"), nullptr);
    EXPECT_EQ(sim.findVessel("P3"), nullptr);
    EXPECT_EQ(oapiGetVesselCount(), 1u);
    EXPECT_EQ(oapiGetVesselInterface(p1), nullptr); // a stale handle is refused, not followed
    EXPECT_FALSE(oapiDeleteVessel(p1));
    char name[16] = "x";
    oapiGetObjectName(p1, name, sizeof(name));
    EXPECT_STREQ(name, "");
}

TEST_F(ProbeTest, VesselMadeDuringAStepStartsAtOnceAndStepsFromTheNext)
{
    loadScenario(probeScenario(
        "P1:HostProbe\n  STATUS Orbiting Earth\n  RPOS 5 6 7\n  PROBE_CREATE Child 0.05\nEND\n"));
    sim.step(0.05);
    ::Vessel *child = sim.findVessel("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(traced(sim, "Child clbkPostCreation"));
    EXPECT_FALSE(traced(sim, "Child clbkLoadStateEx"));
    EXPECT_DOUBLE_EQ(child->state.rpos.z, 7); // made from P1's status
    ASSERT_EQ(sim.events().size(), 3u);       // P1 created, focus P1, Child created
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
