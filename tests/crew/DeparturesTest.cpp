// People leaving a ship: the order of evaMember's refusals, labels and names, meshes, the record and
// the ranges of the values handed over, where the person vessel is put, and ejection.
#include "DepartureTestSupport.h"

#include "CrewLink.h"
#include "PersonOrientation.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <math.h>

namespace
{

using crewtest::DepartureFixture;
using crewtest::EXCHANGE_PATH;
using crewtest::int32At;
using crewtest::Person;
using crewtest::RosterShip;
using crewtest::textAt;

using crewtest::BOB;
using crewtest::ILKA;

// Sends people out of ready ships with evaMember and ejectMember, then checks the answer, who is
// still aboard, the walker vessel and the bytes of the exchange file. Several refusal tests set up
// two obstacles at once, so the code returned shows which check comes first. Two parameterized
// suites cover the labels with their meshes and the limits of the numbers. A walker is looked up
// by its vessel name, which has underscores where the record keeps blanks. Departures share one
// exchange file, so a test reads it before the next departure replaces its content.
class Departures : public DepartureFixture
{
};

// --- the order of the tests: the first failing one decides -------------------------------------

TEST_F(Departures, ALongNameIsRefusedEvenWithNobodyAboard)
{
    RosterShip &ship = readyShip("A", 2);
    // Forty characters are refused for their length before the crew is looked at, and a null name
    // gets the same answer. Thirty-nine pass that check, so there the empty ship decides.
    EXPECT_EQ(DEPARTURE_NO_SUCH_MEMBER, ship.roster.evaMember(std::string(40, 'a').c_str()));
    EXPECT_EQ(DEPARTURE_NO_SUCH_MEMBER, ship.roster.evaMember(0));
    EXPECT_EQ(DEPARTURE_NOBODY_ABOARD, ship.roster.evaMember(std::string(39, 'a').c_str()));
}

TEST_F(Departures, AnEmptyShipAnswersNobodyEvenWithItsAirlockClosed)
{
    RosterShip &ship = readyShip("A", 2);
    ASSERT_EQ(1, ship.roster.defineAirlock(0, -7, -1, -5, 3, -10, 0));
    // Both obstacles hold here, an empty ship and a closed airlock; the answer shows that the head
    // count is checked before the airlock.
    EXPECT_EQ(DEPARTURE_NOBODY_ABOARD, ship.roster.evaMember("Ilka Dorn"));
}

TEST_F(Departures, AClosedAirlockRefusesEvenWhileDockedAndClearsTheLastName)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    // Bob's ejection fills lastDepartedName, so that the refusal below has something to clear.
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.ejectMember("Bob"));
    EXPECT_STREQ("Bob", ship.roster.lastDepartedName);
    ASSERT_EQ(1, ship.roster.defineAirlock(0, -7, -1, -5, 3, -10, 0));
    // Base has free seats and an open airlock, yet the ship's own closed airlock decides before
    // the dock is considered.
    EXPECT_EQ(DEPARTURE_AIRLOCK_CLOSED, ship.roster.evaMember("Ilka Dorn"));
    // A refused departure leaves no name behind, so Bob cannot be taken for someone who left in
    // this call.
    EXPECT_STREQ("", ship.roster.lastDepartedName);
    EXPECT_EQ(1, ship.roster.count);
}

TEST_F(Departures, ANotReadyRosterRefusesFirst)
{
    RosterShip &ship = newShip("A");
    // On a ready ship 45 characters would give DEPARTURE_NO_SUCH_MEMBER; here readiness is checked
    // before the name's length.
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember(std::string(45, 'a').c_str()));
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.ejectMember("Ilka Dorn"));
}

TEST_F(Departures, DockedToAShipWithoutCrewAirlockEveryNameIsRefused)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &plain = newShip("Plain"); // no crew client
    dockShips(ship, plain);
    EXPECT_EQ(DEPARTURE_DOCKED_SHIP_NO_CREW, ship.roster.evaMember("Ilka Dorn"));
    // A name that is not aboard gets the same answer as one that is, so the docked ship is checked
    // before the name is looked up.
    EXPECT_EQ(DEPARTURE_DOCKED_SHIP_NO_CREW, ship.roster.evaMember("Nobody Known"));
    EXPECT_EQ(1, ship.roster.count);
}

TEST_F(Departures, DockedToAFullShipTheTransferIsRefused)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    // Bob takes the only seat, which leaves Base with a working airlock but no room.
    RosterShip &base = readyShip("Base", 1, {BOB});
    dockShips(ship, base);
    EXPECT_EQ(DEPARTURE_DOCKED_SHIP_FULL, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
}

TEST_F(Departures, DockedToAShipWhoseAirlockIsClosedThePersonStays)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    ASSERT_EQ(1, base.roster.defineAirlock(0, -7, -1, -5, 3, -10, 0));
    dockShips(ship, base);
    EXPECT_EQ(DEPARTURE_DOCKED_AIRLOCK_CLOSED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
    // UMmuT followed by the target ship's name is what a transfer's carrier vessel is called; the
    // refusal must not leave one behind.
    EXPECT_EQ(nullptr, find("UMmuTBase"));
}

TEST_F(Departures, AnUnknownNameIsRefusedAndNothingIsMade)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    const size_t vessels = vesselNames().size();
    // The beginning of a name is no match: "Ilka" does not find "Ilka Dorn". Names are compared
    // whole, though not by case, as the test with "ilka dorn" shows.
    EXPECT_EQ(DEPARTURE_NO_SUCH_MEMBER, ship.roster.evaMember("Ilka"));
    EXPECT_EQ(DEPARTURE_NO_SUCH_MEMBER, ship.roster.ejectMember("Ilka"));
    EXPECT_EQ(vessels, vesselNames().size());
    EXPECT_EQ(1, ship.roster.count);
}

// --- labels, names and meshes --------------------------------------------------------------------

struct LabelCase {
    Person person;
    // UMmu_, then the function code and a dash if there is a code, then the member's name. The
    // code keeps the case it was given and need not be a known one.
    const char *recordName;
    const char *vesselName;
    // Follows the function code: Capt, doc and Tech have meshes of their own, while an empty or
    // unknown code such as Zzz gets ummu/ummu.
    const char *mesh;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as LabelCase.
void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << c.recordName;
}

// The parameter comes in through WithParamInterface because the fixture is already a
// testing::Test; TestWithParam would bring in a second one.
class Labels : public DepartureFixture, public testing::WithParamInterface<LabelCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Cases, Labels,
    testing::Values(
        LabelCase{ILKA, "UMmu_Capt-Ilka Dorn", "UMmu_Capt-Ilka_Dorn", "ummu/ummup"},
        LabelCase{{"Ilka Dorn", 35, 70, 60, ""}, "UMmu_Ilka Dorn", "UMmu_Ilka_Dorn", "ummu/ummu"},
        LabelCase{{"Ilka Dorn", 35, 70, 60, "Zzz"}, "UMmu_Zzz-Ilka Dorn", "UMmu_Zzz-Ilka_Dorn", "ummu/ummu"},
        LabelCase{{"Aya Lenz", 35, 70, 60, "doc"}, "UMmu_doc-Aya Lenz", "UMmu_doc-Aya_Lenz", "ummu/ummuMED"},
        LabelCase{{"Tek", 35, 70, 60, "Tech"}, "UMmu_Tech-Tek", "UMmu_Tech-Tek", "ummu/ummuTECH"}),
    [](const testing::TestParamInfo<LabelCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants each
        // one unique; the record names differ from each other but contain blanks and dashes.
        return testsupport::caseName(info.param.recordName);
    });

TEST_P(Labels, TheRecordCarriesTheLabelAndTheVesselItsNameWithUnderscores)
{
    const LabelCase &c = GetParam();
    RosterShip &ship = readyShip("A", 2, {c.person});
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember(c.person.name));
    const std::vector<unsigned char> record = fileBytes(EXCHANGE_PATH);
    ASSERT_EQ((size_t)EXCHANGE_RECORD_SIZE, record.size());
    EXPECT_EQ(c.recordName, textAt(record, EXCHANGE_NAME_OFFSET));
    EXPECT_EQ(c.mesh, textAt(record, EXCHANGE_MESH_OFFSET));
    // Both sides are C strings, so STREQ is needed to compare the text; EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(c.mesh, chosenEvaMesh);
    ::Vessel *walker = find(c.vesselName);
    ASSERT_NE(nullptr, walker);
    EXPECT_EQ(c.vesselName, walker->name); // exactly, case and all
    EXPECT_EQ("UMmu", walker->className);
}

TEST_F(Departures, ANameInUseGetsTheFirstFreeNumber)
{
    RosterShip &ship = readyShip("A", 3, {ILKA, ILKA, ILKA});
    // Number 2 is taken beforehand. The three departures therefore get no number, then 1, then 3,
    // which shows that each candidate name is tested and not just counted up.
    walkerAt("UMmu_Capt-Ilka_Dorn2", ship, _V(50, 0, 0));
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Ilka Dorn"));
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Ilka Dorn"));
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_NE(nullptr, find("UMmu_Capt-Ilka_Dorn"));
    EXPECT_NE(nullptr, find("UMmu_Capt-Ilka_Dorn1"));
    EXPECT_NE(nullptr, find("UMmu_Capt-Ilka_Dorn3"));
    // The record names the person, not the vessel: no number in it.
    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(fileBytes(EXCHANGE_PATH), EXCHANGE_NAME_OFFSET));
}

TEST_F(Departures, AfterKeyCEverybodyLeavesWithTheOneMesh)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    // Without this call Ilka would leave with ummu/ummup for her code Capt and Bob with ummu/ummu.
    // Afterwards the set mesh replaces both, for an EVA as well as an ejection.
    ASSERT_EQ(1, ship.roster.setEvaMesh("mmu"));
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ("mmu", textAt(fileBytes(EXCHANGE_PATH), EXCHANGE_MESH_OFFSET));
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.ejectMember("Bob"));
    EXPECT_EQ("mmu", textAt(fileBytes(EXCHANGE_PATH), EXCHANGE_MESH_OFFSET));
}

// --- the record and the ranges of the values handed over ------------------------------------------

TEST_F(Departures, TheRecordOfAnEvaHoldsThePersonAndTheShipsHandoverValue)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    // The name is given in lower case on purpose: the member is still found, and lastDepartedName
    // below has the spelling stored in the roster.
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("ilka dorn"));
    const std::vector<unsigned char> r = fileBytes(EXCHANGE_PATH);
    EXPECT_EQ(35, int32At(r, EXCHANGE_AGE_OFFSET));
    EXPECT_EQ(70, int32At(r, EXCHANGE_PULSE_OFFSET));
    // The test sets no handover value, so 100 is what a ready roster starts with.
    EXPECT_EQ(100, int32At(r, EXCHANGE_HANDOVER_OFFSET));
    EXPECT_EQ(60, int32At(r, EXCHANGE_WEIGHT_OFFSET));
    EXPECT_EQ(0, int32At(r, EXCHANGE_RESERVED_OFFSET));
    EXPECT_EQ(0, int32At(r, EXCHANGE_EJECT_MARK_OFFSET));
    EXPECT_STREQ("Ilka Dorn", ship.roster.lastDepartedName);
    EXPECT_EQ(0, ship.roster.count);
    // Her 60 has come off the ship's mass again: 900 is the ship with nobody aboard.
    EXPECT_EQ(900.0, ship.host().emptyMass);
    EXPECT_EQ(2.0, airlockPoints(ship.host()).at(0).rot.z);
}

// The first three values go into createPersonVessel, the last three are expected in the file. Both
// ends of a range are included: age 0 to 120, handover 0 to 4000, pulse 0 to 140. Outside it the
// record gets 41, 100 and 60, so an age of 120 stays while 121 becomes 41.
struct RangeCase {
    int age, handover, pulse;
    int recordAge, recordHandover, recordPulse;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << "age " << c.age << ", handover " << c.handover << ", pulse " << c.pulse;
}

class PersonRanges : public DepartureFixture, public testing::WithParamInterface<RangeCase>
{
};

INSTANTIATE_TEST_SUITE_P(Cases, PersonRanges,
                         testing::Values(RangeCase{0, 0, 0, 0, 0, 0},
                                         RangeCase{120, 4000, 140, 120, 4000, 140},
                                         RangeCase{-1, -1, -1, 41, 100, 60},
                                         RangeCase{121, 4001, 141, 41, 100, 60},
                                         RangeCase{130, 5000, 150, 41, 100, 60}),
                         [](const testing::TestParamInfo<RangeCase> &info) {
                             const RangeCase &c = info.param;
                             using testsupport::numberName;
                             // A minus sign is not allowed in a test name, so the numbers go
                             // through numberName first.
                             return "age" + numberName(c.age) + "_handover" + numberName(c.handover) +
                                    "_pulse" + numberName(c.pulse);
                         });

TEST_P(PersonRanges, ValuesOutOfRangeAreReplacedNotRefused)
{
    const RangeCase &c = GetParam();
    RosterShip &ship = readyShip("A", 2);
    CrewLink *link = ship.roster.link();
    // The link is called directly with nobody aboard, so the values reach the record without
    // passing through addMember or evaMember.
    ASSERT_EQ(PERSON_EVA_MADE,
              link->createPersonVessel("Ilka Dorn", c.age, c.handover, c.pulse, 5000, "m", 0, 0, 0));
    const std::vector<unsigned char> r = fileBytes(EXCHANGE_PATH);
    EXPECT_EQ(c.recordAge, int32At(r, EXCHANGE_AGE_OFFSET));
    EXPECT_EQ(c.recordHandover, int32At(r, EXCHANGE_HANDOVER_OFFSET));
    EXPECT_EQ(c.recordPulse, int32At(r, EXCHANGE_PULSE_OFFSET));
    EXPECT_EQ(5000, int32At(r, EXCHANGE_WEIGHT_OFFSET)); // the weight goes unchanged
}

TEST_F(Departures, AMemberOutOfTheRecordsRangesLeavesWithTheFallBacks)
{
    // The roster takes an age of 130 and a pulse of 150, as readyShip would report a refusal. The
    // limits apply only on the way into the record, where they become 41 and 60.
    RosterShip &ship = readyShip("A", 2, {{"Old Timer", 130, 150, 70, ""}});
    ship.roster.handoverValue = 5000;
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Old Timer"));
    const std::vector<unsigned char> r = fileBytes(EXCHANGE_PATH);
    EXPECT_EQ(41, int32At(r, EXCHANGE_AGE_OFFSET));
    EXPECT_EQ(60, int32At(r, EXCHANGE_PULSE_OFFSET));
    EXPECT_EQ(100, int32At(r, EXCHANGE_HANDOVER_OFFSET));
}

// --- where the person is put ---------------------------------------------------------------------

TEST_F(Departures, AnEvaPutsThePersonAtTheEvaPositionTurnedAndFlungByTheShipsSpin)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    ship.host().state.landed = false;
    ship.host().state.rpos = _V(1000, 2000, 3000);
    ship.host().state.rvel = _V(10, 0, 0);
    ship.host().setRotation(_M(0, 1, 0, -1, 0, 0, 0, 0, 1)); // turned a quarter about z
    ship.host().state.vrot = _V(0.2, -0.1, 0.7);             // z spin does not fling
    // Outside the airlock box: a walker set down inside it steps out on its own.
    ASSERT_EQ(1, ship.roster.setEvaPlacement(_V(2.5, 0.124, -2.76), _V(0, -1.5, 0)));

    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Ilka Dorn"));
    ::Vessel *walker = find("UMmu_Capt-Ilka_Dorn");
    ASSERT_NE(nullptr, walker);
    // Local2Rel of (2.5, 0.124, -2.76) with rows (0,1,0), (-1,0,0), (0,0,1)
    EXPECT_NEAR(1000 + 0.124, walker->state.rpos.x, 1e-9);
    EXPECT_NEAR(2000 - 2.5, walker->state.rpos.y, 1e-9);
    EXPECT_NEAR(3000 - 2.76, walker->state.rpos.z, 1e-9);
    // (|0.2| + |-0.1|) x 5 = 1.5 m/s along the ship's z, which stays z, on top of the ship's velocity
    // in the simulator's frame; against the ground the person's differs from that by the ground's turn
    // over the metres between them (0.2 mm/s).
    VECTOR3 shipVel, fling, got;
    oapiGetGlobalVel(ship.GetHandle(), &shipVel);
    // GlobalRot only turns the vector and adds no position, which is what a velocity needs.
    ship.GlobalRot(_V(0, 0, 1.5), fling);
    oapiGetGlobalVel(walker, &got);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(shipVel.data[i] + fling.data[i], got.data[i], 1e-9) << i;
    EXPECT_NEAR(10, walker->state.rvel.x, 1e-3);
    EXPECT_NEAR(0, walker->state.rvel.y, 1e-3);
    EXPECT_NEAR(1.5, walker->state.rvel.z, 1e-3);
    EXPECT_FALSE(walker->state.landed);
    // The expected matrix comes from personOrientation itself, so this checks that the ship's
    // rotation and the placement's second vector reach it, not the formula inside it.
    const MATRIX3 expected = personOrientation(_M(0, 1, 0, -1, 0, 0, 0, 0, 1), _V(0, -1.5, 0));
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(expected.data[i], walker->state.rotation.data[i], 1e-9) << i;
}

TEST_F(Departures, AnEjectionThrowsThePersonFromTheOriginAlongTheShipsY)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    ship.host().state.landed = false;
    ship.host().state.rpos = _V(5, 6, 7);
    ship.host().setRotation(_M(0, 1, 0, -1, 0, 0, 0, 0, 1));
    ASSERT_EQ(1, ship.roster.defineAirlock(0, -7, -1, -5, 3, -10, 0)); // ejection ignores the airlock

    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.ejectMember("Bob"));
    ::Vessel *walker = find("UMmu_Bob");
    ASSERT_NE(nullptr, walker);
    // The walker starts exactly at the ship's own position; no placement is added as there is for
    // an EVA.
    EXPECT_NEAR(5, walker->state.rpos.x, 1e-9);
    EXPECT_NEAR(6, walker->state.rpos.y, 1e-9);
    EXPECT_NEAR(7, walker->state.rpos.z, 1e-9);
    // (0, 2, 0) in the ship's frame is (2, 0, 0) outside
    EXPECT_NEAR(2, walker->state.rvel.x, 1e-9);
    EXPECT_NEAR(0, walker->state.rvel.y, 1e-9);
    EXPECT_EQ(1, int32At(fileBytes(EXCHANGE_PATH), EXCHANGE_EJECT_MARK_OFFSET));
    EXPECT_STREQ("Bob", ship.roster.lastDepartedName);
    // The mark is in the file, but the link's own flags are back to 0, so that a later EVA is not
    // recorded as an ejection.
    EXPECT_EQ(0, ship.roster.link()->ejecting);
    EXPECT_EQ(0, ship.roster.link()->ejectMark);
    EXPECT_EQ(1, ship.roster.count);
}

TEST_F(Departures, AnEjectionWhileDockedToACrewShipEjectsAndDoesNotTransfer)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.ejectMember("Ilka Dorn"));
    EXPECT_NE(nullptr, find("UMmu_Capt-Ilka_Dorn"));
    EXPECT_EQ(nullptr, find("UMmuTBase"));
    // SetUp removed any earlier transfer file, so one found here could only come from this
    // ejection.
    EXPECT_FALSE(folder.exists(crewtest::TRANSFER_PATH));
}

// --- refusals that keep the person aboard --------------------------------------------------------

TEST_F(Departures, WhenTheHostMakesNoWalkerThePersonStaysAboard)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    folder.remove("Config/Vessels/UMmu.cfg"); // the class cannot be made
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.ejectMember("Bob"));
    // Nobody is taken off the roster unless the walker exists. Both are still counted, and the
    // mass still includes them: 900 + 60 + 80 = 1040.
    EXPECT_EQ(2, ship.roster.count);
    EXPECT_EQ(900.0 + 60 + 80, ship.host().emptyMass);
    EXPECT_STREQ("", ship.roster.lastDepartedName);
    // The flag is cleared on the failed path too; left set, it would carry over into the next
    // departure.
    EXPECT_EQ(0, ship.roster.link()->ejecting);
}

TEST_F(Departures, WhenTheRecordCannotBeWrittenNobodyLeaves)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    // Writing a file below it makes UMmutmp.cfg a directory, which cannot be opened as a file for
    // writing.
    folder.write("Config/UMmutmp.cfg/keep", ""); // a folder where the file should be
    const size_t vessels = vesselNames().size();
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.ejectMember("Bob"));
    EXPECT_EQ(2, ship.roster.count);
    // No walker may remain in the simulation for a person who is still aboard.
    EXPECT_EQ(vessels, vesselNames().size());
}

} // namespace
