// The module's entry points and the vessel object's state right after it is made.
#include <cstring>
#include <regex>

#include "RuderoTest.h"

namespace
{

host::Module *ruderoModule(host::Simulation &sim)
{
    for (const auto &m : sim.modules())
        if (m->name == "RUDERO") return m.get();
    return nullptr;
}

template <typename F> F moduleExport(host::Module &module, const char *name)
{
    return (F)(void (*)(void))GetProcAddress((HMODULE)module.library, name);
}

} // namespace

TEST_F(RuderoTest, VesselWithoutStateBlockStartsWithDefaults)
{
    RUDERO &r = rudero(createWithoutState());

    EXPECT_EQ(DOOR_CLOSED, r.gearState);
    EXPECT_EQ(DOOR_CLOSED, r.canopy1State);
    EXPECT_EQ(DOOR_CLOSED, r.canopy2State);
    EXPECT_EQ(0.0, r.gearProportion);
    EXPECT_EQ(0.0, r.canopy1Proportion);
    EXPECT_EQ(0.0, r.canopy2Proportion);
    EXPECT_EQ(0.0, r.gearLegProportion);
    EXPECT_EQ(0.0, r.airbrakeSetting);
    EXPECT_EQ(0.25, r.doorSpeed);
    EXPECT_EQ(0, r.cockpitViewIndex);
    EXPECT_EQ(0.5, r.stickPitchPosition);
    EXPECT_EQ(0.5, r.stickRollPosition);
    EXPECT_EQ(0.5, r.pedalPosition);
    EXPECT_EQ(0, r.selectedCrewSlot);
}

TEST_F(RuderoTest, ConstructionRegistersTheExhaustTextureFirst)
{
    ::Vessel &v = createWithoutState();
    RUDERO &r = rudero(v);
    EXPECT_EQ("turbo_exh", sim.textureName(r.exhaustTexture));

    // Texture, then the animations, before the host asks for the class capabilities.
    ASSERT_FALSE(v.calls.empty());
    EXPECT_EQ("oapiRegisterExhaustTexture", v.calls[0].name);
    EXPECT_EQ("turbo_exh", v.calls[0].text);
    EXPECT_EQ("CreateAnimation", v.calls[1].name);
}

TEST_F(RuderoTest, EntryPointsBehave)
{
    createWithoutState();
    host::Module *module = ruderoModule(sim);
    ASSERT_NE(nullptr, module);
    EXPECT_TRUE(module->calledInitLib);

    // ovcExit with null does nothing: the vessel is still there and works.
    module->exit(nullptr);
    ASSERT_EQ(1u, sim.vessels().size());
    sim.step(0.1);

    typedef int (*VersionFunc)();
    VersionFunc version = moduleExport<VersionFunc>(*module, "GetModuleVersion");
    ASSERT_NE(nullptr, version);
    // Worked out at the first call only (an earlier load of the module may have done it already).
    const int before = sim.date2IntCalls();
    EXPECT_EQ(100830, version());
    const int afterFirst = sim.date2IntCalls();
    EXPECT_LE(afterFirst - before, 1);
    EXPECT_EQ(100830, version());
    EXPECT_EQ(100830, version());
    EXPECT_EQ(sim.date2IntCalls(), afterFirst) << "the version is computed once";

    typedef char *(*DateFunc)();
    DateFunc date = moduleExport<DateFunc>(*module, "ModuleDate");
    ASSERT_NE(nullptr, date);
    // Month abbreviation, day padded to two places with a blank, year: "Feb  5 2013".
    EXPECT_TRUE(std::regex_match(date(), std::regex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}"))) << date();
}

TEST_F(RuderoTest, DestroyingAVesselLeavesTheOthersIntact)
{
    ::Vessel &first = createWithoutState("R1");
    ::Vessel &second = create({"GEAR 1 1.0"}, "R2");
    ASSERT_TRUE(sim.deleteVessel(&first));
    sim.step(0.1);
    ASSERT_EQ(1u, sim.vessels().size());
    EXPECT_EQ(DOOR_OPEN, rudero(second).gearState);
    EXPECT_EQ(1.0, rudero(second).gearProportion);
}
