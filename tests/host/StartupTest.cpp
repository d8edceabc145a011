// StartupTest.cpp: how the host starts and ends vessels: module loading, the order of the start-up
// calls, and the definition calls recorded in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeTest.h"

namespace
{

using Trace = std::vector<std::string>;

TEST_F(ProbeTest, ScenarioVesselsStartInTheSimulatorsOrder)
{
    loadScenario(probeScenario("P1:HostProbe\n  PROBE_VALUE 1\nEND\nP2:HostProbe\nEND\n"));
    // Each vessel: ovcInit, class caps, its state; post-creation once all exist.
    Trace expected = {"P1 ovcInit",          "P1 clbkSetClassCaps", "P1 clbkLoadStateEx",
                      "P2 ovcInit",          "P2 clbkSetClassCaps", "P2 clbkLoadStateEx",
                      "P1 clbkPostCreation", "P2 clbkPostCreation"};
    EXPECT_EQ(sim.lifecycleTrace(), expected);
    sim.clear();
    expected.push_back("P1 ovcExit");
    expected.push_back("P2 ovcExit");
    EXPECT_EQ(sim.lifecycleTrace(), expected);
}

TEST_F(ProbeTest, AModuleIsLoadedOnceAndReportsItsInstance)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n"));
    ASSERT_EQ(sim.modules().size(), 1u);
    const host::Module &m = *sim.modules()[0];
    EXPECT_EQ(m.name, "HostProbe");
    EXPECT_EQ(m.vessels, 2);
    EXPECT_TRUE(m.calledInitLib);
    EXPECT_NE(m.initLibInstance, nullptr);
    EXPECT_EQ(sim.initLibCalls().size(), 1u);
}

TEST_F(ProbeTest, AVesselMadeFromAStatusSkipsTheStateBlock)
{
    VESSELSTATUS vs = {};
    vs.status = 0;
    vs.rpos = _V(4500000, 3000000, -3500000); // from the Earth's centre, 71 km up
    vs.fuel = 0.5;
    ::Vessel *v = sim.createVessel("Made", "HostProbe", vs);
    ASSERT_NE(v, nullptr);
    Trace expected = {"Made ovcInit", "Made clbkSetClassCaps", "Made clbkPostCreation"};
    EXPECT_EQ(sim.lifecycleTrace(), expected);
    EXPECT_FALSE(v->state.landed);
    VECTOR3 global;
    v->iface->GetGlobalPos(global);
    EXPECT_NEAR(global.y, 3000000, 1e-6);
    EXPECT_DOUBLE_EQ(v->propellants.at(0).mass, 50); // half of the 100 kg tank
    EXPECT_EQ(sim.focus(), v);                       // the first vessel takes the focus
}

TEST_F(ProbeTest, CreationRefusesBadNamesAndUnknownClasses)
{
    ASSERT_NE(sim.createVessel("P1", "HostProbe", std::vector<std::string>()), nullptr);
    // ";..." would read back from a saved scenario as a comment line.
    const char *const badNames[] = {"", "a:b", " lead", "line\nbreak", ";semicolon"};
    for (const char *name : badNames) {
        host::Result err;
        EXPECT_EQ(sim.createVessel(name, "HostProbe", std::vector<std::string>(), &err), nullptr) << name;
        EXPECT_FALSE(err.message.empty()) << name;
    }
    host::Result err;
    EXPECT_EQ(sim.createVessel("P2", "NoSuchClass", std::vector<std::string>(), &err), nullptr);
    EXPECT_NE(err.message.find("NoSuchClass"), std::string::npos) << err.message;
    EXPECT_EQ(sim.vessels().size(), 1u);
}

TEST_F(ProbeTest, ClassCapsCallsAreLoggedInOrderAndGroupsCopyTheirArray)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\n"));
    ::Vessel &v = vessel("P1");
    std::vector<std::string> names;
    for (const host::CallRecord &c : v.calls) {
        if (c.name == "oapiReadScenario_nextline") break; // class caps are over
        names.push_back(c.name);
    }
    std::vector<std::string> expected = {"SetEmptyMass",    "SetSize",          "CreatePropellantResource",
                                         "CreateThruster",  "CreateThruster",   "CreateThrusterGroup",
                                         "CreateAnimation", "CreateAttachment", "CreateAttachment"};
    EXPECT_EQ(names, expected);
    const host::CallRecord &group = v.calls[5];
    EXPECT_EQ(group.args, (std::vector<double>{2, THGROUP_MAIN, 0, 1}));
    // The module zeroed its array after the call: the group still names both thrusters.
    host::ThrusterGroup *main = v.group(THGROUP_MAIN);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->thrusters.size(), 2u);
    EXPECT_EQ(main->thrusters[0], &v.thrusters[0]);
    EXPECT_EQ(main->thrusters[1], &v.thrusters[1]);
    EXPECT_EQ(v.thrusters[0].propellant, &v.propellants[0]);
}

TEST_F(ProbeTest, GroupLevelsFollowThePilotEvenWithoutThrust)
{
    loadScenario(probeScenario("P1:HostProbe\nEND\n"));
    ::Vessel &v = vessel("P1");
    EXPECT_TRUE(v.setGroupLevel(THGROUP_MAIN, 0.75));
    EXPECT_FALSE(v.setGroupLevel(THGROUP_HOVER, 1.0)); // the probe has none
    EXPECT_DOUBLE_EQ(v.iface->GetThrusterGroupLevel(THGROUP_MAIN), 0.75);
    EXPECT_DOUBLE_EQ(v.iface->GetThrusterGroupLevel(THGROUP_HOVER), 0.0);
    v.iface->SetThrusterLevel(&v.thrusters[0], 1.5); // levels stay proportions
    EXPECT_DOUBLE_EQ(v.iface->GetThrusterLevel(&v.thrusters[0]), 1.0);
}

} // namespace

namespace
{

TEST_F(ProbeTest, ASimulationThatIsNotCurrentStillDrivesItsOwnVessels)
{
    host::Simulation other("."); // the newest: current from here on
    loadScenario(probeScenario("P1:HostProbe\nEND\n"));
    ::Vessel &v = vessel("P1");
    EXPECT_NE(v.callbacks, nullptr); // the module's VESSEL2 found its record
    EXPECT_EQ(sim.pressKey(v, OAPI_KEY_K), 1);
    EXPECT_NE(sim.inputBox(), nullptr); // the module's oapi call reached its own simulation
    EXPECT_EQ(other.inputBox(), nullptr);
    EXPECT_EQ(host::Simulation::current(), &other);
}

} // namespace
