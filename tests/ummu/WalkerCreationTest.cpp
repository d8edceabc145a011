// WalkerCreationTest.cpp: a walker built from the crew client's record, without one, and from its own
// scenario lines.
#include "WalkerSandbox.h"

#include <ostream>

#include "HostFrame.h"
#include "VesselAPI.h"
#include "CaseName.h"

namespace
{

using WalkerCreation = WalkerSandbox;

void expectVector(const VECTOR3 &v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

// A place or a velocity the vessel was given, after its trip through the simulator's frame.
void expectNear(const VECTOR3 &v, double x, double y, double z, double resolution)
{
    EXPECT_NEAR(v.x, x, resolution);
    EXPECT_NEAR(v.y, y, resolution);
    EXPECT_NEAR(v.z, z, resolution);
}

TEST_F(WalkerCreation, TakesThePersonFromTheRecordWrittenForIt)
{
    writeRecord(RecordFields()); // UMmu_Capt-Ilka Dorn, ummu/ummup, 35, 70, 74
    ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(10, 20, 30), _V(1, 0, 0)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "UMmu_Capt-Ilka_Dorn");
    EXPECT_EQ(w->className, "UMmu");
    EXPECT_EQ(meshOf(*w), "ummu/ummup");
    expectVector(personData(*w), 35, 70, 74);
    expectNear(w->state.rpos, 10, 20, 30, testsupport::POSITION_RESOLUTION);
    EXPECT_FALSE(w->state.landed);
}

TEST_F(WalkerCreation, TakesTheRecordUnderTheNameMadeUnique)
{
    writeRecord(RecordFields());
    ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn1", flightStatus(_V(0, 0, 0)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "UMmu_Capt-Ilka_Dorn1");
    EXPECT_EQ(meshOf(*w), "ummu/ummup");
    expectVector(personData(*w), 35, 70, 74);
}

// The record stays on disk after every departure: a walker made later under another name must not
// become a copy of the person who left before.
TEST_F(WalkerCreation, ARecordWrittenForAnotherPersonIsNotTaken)
{
    writeRecord(RecordFields());
    ::Vessel *w = createWalker("UMmu_Bob", flightStatus(_V(0, 0, 0)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(meshOf(*w), "ummu/ummu");
    expectVector(personData(*w), 41, 60, 60);
}

TEST_F(WalkerCreation, WithoutAUsableRecordTheWalkerHasDefaults)
{
    RecordFields noZero;
    std::string unterminated = encodeRecord(noZero);
    unterminated.replace(0, 40, std::string(40, 'n'));
    const std::string cases[] = {"", encodeRecord(RecordFields()).substr(0, 103), unterminated};
    for (const std::string &bytes : cases) {
        writeRecordBytes(bytes);
        ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(0, 0, 0)));
        ASSERT_NE(w, nullptr) << "record of " << bytes.size() << " bytes";
        EXPECT_EQ(meshOf(*w), "ummu/ummu");
        expectVector(personData(*w), 41, 60, 60);
        sim.deleteVessel(w);
    }
    removeRecord();
    ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(0, 0, 0)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(meshOf(*w), "ummu/ummu");
    expectVector(personData(*w), 41, 60, 60);
}

TEST_F(WalkerCreation, AnEjectedPersonKeepsTheStatusItWasThrownWith)
{
    RecordFields f;
    f.ejectMark = 1;
    writeRecord(f);
    ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(5, 6, 7), _V(0, 2, 100)));
    ASSERT_NE(w, nullptr);
    expectNear(w->state.rpos, 5, 6, 7, testsupport::POSITION_RESOLUTION);
    expectNear(w->state.rvel, 0, 2, 100, testsupport::VELOCITY_RESOLUTION);
    EXPECT_FALSE(w->state.landed);
    sim.run(1.0, 0.1); // nothing of its own slows it down or holds it
    expectNear(w->state.rvel, 0, 2, 100, testsupport::VELOCITY_RESOLUTION);
}

struct FocusCase {
    const char *walker;
    int32_t ejectMark;
    bool takesFocus;
};

void PrintTo(const FocusCase &c, std::ostream *os)
{
    *os << c.walker << ", eject mark " << c.ejectMark;
}

class WalkerFocus : public WalkerSandbox, public ::testing::WithParamInterface<FocusCase>
{
};

// Whoever steps out on EVA is the one the pilot goes on with; nobody else takes the focus.
TEST_P(WalkerFocus, OnlyAPersonSteppingOutTakesTheFocus)
{
    const FocusCase &c = GetParam();
    ::Vessel *ship = createShip("Base", _V(0, 0, 0));
    ASSERT_EQ(sim.focus(), ship);
    RecordFields f;
    f.ejectMark = c.ejectMark;
    writeRecord(f);
    ::Vessel *w = createWalker(c.walker, flightStatus(_V(0, 0, 3)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sim.focus(), c.takesFocus ? w : ship);
}

INSTANTIATE_TEST_SUITE_P(Focus, WalkerFocus,
                         ::testing::Values(FocusCase{"UMmu_Capt-Ilka_Dorn", 0, true},
                                           FocusCase{"UMmu_Capt-Ilka_Dorn", 1, false},
                                           FocusCase{"UMmu_Bob", 0, false}),
                         [](const testing::TestParamInfo<FocusCase> &info) {
                             return testsupport::exactCaseName(info.param.walker) + "_ejectMark" +
                                    std::to_string(info.param.ejectMark);
                         });

TEST_F(WalkerCreation, AWalkerOfAScenarioLeavesTheFocusAlone)
{
    ::Vessel *ship = createShip("Base", _V(0, 0, 0));
    writeRecord(RecordFields()); // a record naming the very walker the scenario holds
    ::Vessel *w = sim.createVessel("UMmu_Capt-Ilka_Dorn", "UMmu", {"STATUS Orbiting Earth", "RPOS 0 0 3"});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sim.focus(), ship);
}

TEST_F(WalkerCreation, ThePersonWeighsOnTheWalkersMass)
{
    RecordFields light, heavy;
    light.weight = 50;
    heavy.name = "UMmu_Bob";
    heavy.weight = 120;
    writeRecord(light);
    ::Vessel *a = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(0, 0, 0)));
    writeRecord(heavy);
    ::Vessel *b = createWalker("UMmu_Bob", flightStatus(_V(0, 0, 0)));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->emptyMass - a->emptyMass, 70.0);
}

// A saved walker comes back as the same person although the record on disk has moved on.
TEST_F(WalkerCreation, ScenarioLinesBringThePersonBack)
{
    RecordFields f;
    f.mesh = "ummu/ummuSCI";
    f.age = 29;
    f.pulse = 81;
    f.weight = 66;
    f.handoverValue = 250;
    f.ejectMark = 1;
    writeRecord(f);
    ::Vessel *w = createWalker("UMmu_Capt-Ilka_Dorn", flightStatus(_V(1, 2, 3)));
    ASSERT_NE(w, nullptr);
    std::vector<std::string> lines = sim.vesselLines(*w);

    RecordFields other; // what a later departure leaves on disk
    other.name = "UMmu_Bob";
    writeRecord(other);
    ::Vessel *back = sim.createVessel("UMmu_Capt-Ilka_Dorn2", "UMmu", lines);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(meshOf(*back), "ummu/ummuSCI");
    expectVector(personData(*back), 29, 81, 66);
    expectNear(back->state.rpos, 1, 2, 3, 1e-3); // RPOS holds millimetres from the Earth's centre
    EXPECT_EQ(sim.vesselLines(*back), lines);
}

TEST_F(WalkerCreation, ScenarioLinesOverrideDefaultsAsFarAsTheyAreValid)
{
    removeRecord();
    ::Vessel *w = sim.createVessel("UMmu_Eve", "UMmu",
                                   {"STATUS Orbiting Earth", "RPOS 6671010.000 0.000 0.000",
                                    "RVEL 0.0000 0.0000 7729.8861", "PERSON 33 72 x 1", "MESH mmu"});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(meshOf(*w), "mmu");
    expectVector(personData(*w), 33, 72,
                 60); // the weight's field is no number: it and all after keep defaults
    EXPECT_TRUE(w->ignoredLines.empty());
}

} // namespace
