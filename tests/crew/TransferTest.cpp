// Transfers between docked ships: the carrier in the docked ship's airlock, the transfer record, the
// receiving ship taking the person aboard, and the faults that would lose or copy a person.
#include "DepartureTestSupport.h"

#include "CrewLink.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace
{

using crewtest::DepartureFixture;
using crewtest::EXCHANGE_PATH;
using crewtest::int32At;
using crewtest::Person;
using crewtest::RosterShip;
using crewtest::textAt;
using crewtest::TRANSFER_PATH;

using crewtest::BOB;
using crewtest::ILKA;

// Adds nothing to DepartureFixture; the type is needed because TEST_F takes the fixture class's
// name as the suite's name.
class Transfers : public DepartureFixture
{
};

// Base does not scan in this test, so the carrier and the transfer file are looked at in the state
// evaMember leaves them, before the receiving ship uses them up.
TEST_F(Transfers, TheCarrierStandsInTheDockedShipsAirlockWithTheRecordBeside)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    // Base is set 100 m off and given a speed of 7 before docking, so that a carrier left at the
    // origin, or made at rest, fails the checks below.
    base.host().state.landed = false;
    base.host().state.rpos = _V(100, 0, 0);
    base.host().state.rvel = _V(0, 7, 0);
    // A mesh left in the module's record by an earlier EVA travels in the transfer file unchanged.
    strcpy(exchangeRecord.mesh, "ummu/ummuSEC");
    dockShips(ship, base);

    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // The person leaves the roster at once, not when Base takes them in; in between, the carrier
    // and its record are what holds them.
    EXPECT_EQ(0, ship.roster.count);
    EXPECT_STREQ("Ilka Dorn", ship.roster.lastDepartedName);
    ::Vessel *carrier = find("UMmuTBase");
    ASSERT_NE(nullptr, carrier);
    // The centre of the box (-7..-1, -5..3, -10..0) in Base's frame
    EXPECT_NEAR(100 - 4, carrier->state.rpos.x, 1e-9);
    // Base stands at y = 0 and z = 0, so these are the bare midpoints (-5 + 3) / 2 = -1 and (-10 +
    // 0) / 2 = -5. In x the midpoint (-7 - 1) / 2 = -4 is added to Base's 100.
    EXPECT_NEAR(-1, carrier->state.rpos.y, 1e-9);
    EXPECT_NEAR(-5, carrier->state.rpos.z, 1e-9);
    // Base's velocity in the simulator's frame; against the ground it differs by the ground's turn over
    // the 6.5 m between them.
    VECTOR3 baseVel, got;
    oapiGetGlobalVel(base.GetHandle(), &baseVel);
    oapiGetGlobalVel(carrier, &got);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(baseVel.data[i], got.data[i], 1e-9) << i;
    EXPECT_NEAR(7, carrier->state.rvel.y, 1e-3);
    // Its last point for a parent holds the person
    host::Attachment *last = carrier->attachmentsOf(true).back();
    // The point's position is no place but three numbers of the person, in the order age, pulse,
    // weight: 35, 70 and 60 for Ilka.
    EXPECT_EQ("U-Mm", last->id);
    EXPECT_EQ(35, last->pos.x);
    EXPECT_EQ(70, last->pos.y);
    EXPECT_EQ(60, last->pos.z);

    const std::vector<unsigned char> r = fileBytes(TRANSFER_PATH);
    // The size is asserted first because the checks after it read at fixed offsets, which a
    // shorter file would not hold.
    ASSERT_EQ((size_t)EXCHANGE_RECORD_SIZE, r.size());
    // The record keeps the blank in the name, while a vessel made from it carries an underscore,
    // as in UMmu_Capt-Ilka_Dorn further down.
    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(r, EXCHANGE_NAME_OFFSET));
    EXPECT_EQ("ummu/ummuSEC", textAt(r, EXCHANGE_MESH_OFFSET));
    EXPECT_EQ(35, int32At(r, EXCHANGE_AGE_OFFSET));
    EXPECT_EQ(0, int32At(r, EXCHANGE_EJECT_MARK_OFFSET));
}

TEST_F(Transfers, TheReceivingShipTakesThePersonAboardAndKeepsTheFocusWhereItWas)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    // The focus is put on the ship being left, so that the check at the end catches a change made
    // either when the carrier is created or when it is deleted.
    sim.setFocus(&ship.host());
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));

    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    // Asserted rather than expected, so the test stops before it reads member 0 of an empty
    // roster.
    ASSERT_EQ(1, base.roster.count);
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
    EXPECT_STREQ("Capt", base.roster.members[0].functionCode);
    EXPECT_EQ(35, base.roster.members[0].age);
    EXPECT_EQ(60.0, base.roster.members[0].weight);
    EXPECT_STREQ("Ilka Dorn", base.roster.lastArrivedName);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
    // Delivery uses up the record together with the carrier; if either stayed, the person could be
    // taken aboard again or would hold up the next transfer.
    EXPECT_FALSE(folder.exists(TRANSFER_PATH));
    EXPECT_EQ(&ship.host(), sim.focus());
    // The arrival also counts in the ship's mass: 900 for the ship without crew plus Ilka's 60
    // gives 960.
    EXPECT_EQ(900.0 + 60, base.host().emptyMass);
}

TEST_F(Transfers, AShipWhoseNameHoldsABlankKnowsItsCarrier)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Big Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // The blank of the ship's name becomes an underscore in the carrier's name, so Base has to
    // compare its own name in the same changed form.
    ASSERT_NE(nullptr, find("UMmuTBig_Base"));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_EQ(1, base.roster.count);
}

TEST_F(Transfers, AShipWithALongNameKnowsItsCarrierCutShort)
{
    const std::string longName = "Orbital Station Number Forty Two Alpha"; // 38 characters
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip(longName, 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    const std::string carrier = "UMmuTOrbital_Station_Number_Forty_Two_"; // cut after the blank
    ASSERT_NE(nullptr, find(carrier));
    // The five characters of UMmuT and the first 33 of the ship's name make 38; the rest, "Alpha",
    // is dropped. The ship must therefore cut its own name at the same place before comparing.
    EXPECT_EQ(38u, carrier.size());
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_EQ(1, base.roster.count);
}

TEST_F(Transfers, ACarrierWithANumberIsNotForTheShipOfTheNameWithout)
{
    RosterShip &base = readyShip("Base", 4);
    // A file of the full record size lies ready, so a missing file cannot be the reason why nobody
    // comes aboard.
    folder.write(TRANSFER_PATH, std::string(EXCHANGE_RECORD_SIZE, 'x'));
    // The point (-4, -1, -5) is the middle of the airlock box, so the carrier's place gives no
    // reason to refuse it either; what differs is the "1" after the ship's name.
    walkerAt("UMmuTBase1", base, _V(-4, -1, -5));
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base));
    EXPECT_EQ(0, base.roster.count);
    EXPECT_TRUE(folder.exists(TRANSFER_PATH));
}

TEST_F(Transfers, ACarrierWithoutItsRecordBringsNobodyAboardLeastOfAllAnEarlierPerson)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    // An EVA leaves Bob's record in the module's memory and on disk.
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.evaMember("Bob"));
    // With no transfer record present, what Bob's EVA left behind is the nearest thing to a person
    // for this carrier, and Base must not use it.
    folder.remove(TRANSFER_PATH);
    walkerAt("UMmuTBase", base, _V(-4, -1, -5));

    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base));
    EXPECT_EQ(0, base.roster.count);
    // The carrier is left standing rather than deleted, because it may stand for a person whose
    // record is lost.
    EXPECT_NE(nullptr, find("UMmuTBase"));
}

TEST_F(Transfers, ACarrierForAnotherShipDoesNotStopWalkersBehindIt)
{
    RosterShip &base = readyShip("Base", 4);
    // Made first and put on the same spot as Bob, so a scan that gave up at a carrier for somebody
    // else would not get to him.
    walkerAt("UMmuTElsewhere", base, _V(-4, -1, -5));
    ::Vessel &walker = walkerAt("UMmu_Bob", base, _V(-4, -1, -5));
    setPersonData(walker, _V(30, 66, 80));
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(base));
    ASSERT_EQ(1, base.roster.count);
    EXPECT_STREQ("Bob", base.roster.members[0].name);
    EXPECT_NE(nullptr, find("UMmuTElsewhere"));
}

TEST_F(Transfers, ASecondTransferWaitsUntilTheFirstCarrierIsAboard)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // Another transfer now would overwrite Ilka's record before Base has read it.
    EXPECT_EQ(DEPARTURE_TRANSFER_PENDING, ship.roster.evaMember("Bob"));
    // A refused transfer changes nothing: Bob keeps his seat and the file still names Ilka.
    EXPECT_EQ(1, ship.roster.count);
    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(fileBytes(TRANSFER_PATH), EXCHANGE_NAME_OFFSET));

    // Taking Ilka aboard removes both her carrier and the file, which is what lets Bob's transfer
    // go ahead in the next line.
    ASSERT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Bob"));
    ASSERT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    ASSERT_EQ(2, base.roster.count);
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
    EXPECT_STREQ("Bob", base.roster.members[1].name);
}

TEST_F(Transfers, AStaleTransferFileWithoutCarrierDoesNotBlock)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    // A transfer counts as pending because of a carrier under way, not because of the file. With
    // no carrier about, evaMember may write over this one.
    folder.write(TRANSFER_PATH, std::string(EXCHANGE_RECORD_SIZE, '\0'));
    dockShips(ship, base);
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
}

TEST_F(Transfers, WhenTheTransferRecordCannotBeWrittenThePersonStays)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    // Writing a file beneath the record's path turns that path into a directory, so the record
    // itself can no longer be opened for writing there.
    folder.write("Config/UMmutmpT.cfg/keep", "");
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
}

TEST_F(Transfers, WhenTheHostMakesNoCarrierThePersonStaysAndNoRecordIsLeft)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    // Without the configuration file of its class the host cannot create the carrier vessel, so
    // evaMember fails after the docked ship has been found fit to receive.
    folder.remove("Config/Vessels/UMmu.cfg");
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
    // Ilka is still aboard, so a record left on disk would name her a second time.
    EXPECT_FALSE(folder.exists(TRANSFER_PATH));
}

TEST_F(Transfers, AShipThatFillsUpMeanwhileLeavesTheCarrierAndItsRecordWaiting)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 1);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // Base's single seat was free when Ilka set out, which is why her transfer was accepted; Bob
    // takes it while she is on the way.
    ASSERT_EQ(1, base.roster.addMember("Bob", 30, 66, 80, ""));

    EXPECT_EQ(ARRIVAL_NO_SEAT, arrivalsAfterScanTime(base));
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base)); // told once
    EXPECT_NE(nullptr, find("UMmuTBase"));
    EXPECT_TRUE(folder.exists(TRANSFER_PATH));

    ASSERT_EQ(1, base.roster.removeMember("Bob"));
    // Once Bob's seat is free the waiting carrier is taken in by an ordinary scan; nobody has to
    // order the transfer again.
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
}

// Ships whose names look alike in a carrier's name: "Base X" is docked and gets the carrier, which
// the other, "Base_X" (or a name that agrees in the first 33 characters), must not take, whatever
// order the ships were made in.
struct LookAlikeCase {
    const char *docked, *other;
    int order; // 0: A, docked, other; 1: other, A, docked; 2: docked, other, A
};

// GoogleTest finds this function by its name and the type's namespace and uses it to show the case
// in failure messages, in place of the struct's raw bytes.
void PrintTo(const LookAlikeCase &c, std::ostream *os)
{
    *os << c.docked << " / " << c.other << " order " << c.order;
}

// GetParam comes from WithParamInterface, since DepartureFixture already brings in testing::Test
// and TestWithParam would bring it in a second time.
class LookAlikeShips : public DepartureFixture, public testing::WithParamInterface<LookAlikeCase>
{
};

// Both names have 34 characters and differ in the last, which falls behind the cut at 33. Either
// ship's carrier is thus called UMmuTOrbital_Station_Number_Forty_Two_.
const char LONG_A[] = "Orbital Station Number Forty Two A"; // the first 33 characters agree
const char LONG_B[] = "Orbital Station Number Forty Two B";

INSTANTIATE_TEST_SUITE_P(
    Cases, LookAlikeShips,
    testing::Values(LookAlikeCase{"Base X", "Base_X", 0}, LookAlikeCase{"Base X", "Base_X", 1},
                    LookAlikeCase{"Base X", "Base_X", 2}, LookAlikeCase{"Base_X", "Base X", 0},
                    LookAlikeCase{"Base_X", "Base X", 1}, LookAlikeCase{LONG_A, LONG_B, 0},
                    LookAlikeCase{LONG_A, LONG_B, 1}, LookAlikeCase{LONG_A, LONG_B, 2}),
    [](const testing::TestParamInfo<LookAlikeCase> &info) {
        const LookAlikeCase &c = info.param;
        // GoogleTest wants unique case names of letters, digits and underscores, so "Base X" and
        // "Base_X" must not come out alike. The order is added because the same pair appears in
        // several cases.
        return testsupport::exactCaseName(c.docked) + "_beside_" + testsupport::exactCaseName(c.other) +
               "_order" + std::to_string(c.order);
    });

TEST_P(LookAlikeShips, OnlyTheDockedShipTakesThePerson)
{
    const LookAlikeCase &c = GetParam();
    RosterShip *a = nullptr, *docked = nullptr, *other = nullptr;
    // Each row lists what to make in turn, with 0 for A, 1 for the docked ship and 2 for the
    // other. Order 1 is {2, 0, 1}: other, A, docked. Every row holds all three numbers, so no
    // pointer is still null after the loop.
    const int orders[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (int made : orders[c.order]) {
        if (made == 0) a = &readyShip("A", 2, {ILKA});
        if (made == 1) docked = &readyShip(c.docked, 4);
        if (made == 2) other = &readyShip(c.other, 4);
    }
    // The ships are moved apart before the transfer, so the carrier appears in the docked ship's
    // airlock and far outside the other's. The name alone cannot settle it: with "Base X" docked,
    // UMmuTBase_X even spells the other ship's name exactly.
    docked->host().state.rpos = _V(0, 0, 20);
    other->host().state.rpos = _V(500, 0, 0);
    dockShips(*a, *docked);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, a->roster.evaMember("Ilka Dorn"));

    // The wrong ship scans first, while the carrier is still there to be taken; after the docked
    // ship's scan this check would prove nothing.
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(*other));
    EXPECT_EQ(0, other->roster.count);
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(*docked));
    ASSERT_EQ(1, docked->roster.count);
    EXPECT_STREQ("Ilka Dorn", docked->roster.members[0].name);
}

TEST_F(Transfers, OfTwoShipsInTheCarriersPlaceTheOneItNamesExactlyWins)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &exact = readyShip("Base_X", 4);
    RosterShip &alike = readyShip("Base X", 4); // stands where Base_X does: the carrier is in both boxes
    dockShips(ship, exact);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // Place cannot decide here, so the spelling does: UMmuTBase_X matches Base_X letter for
    // letter, but "Base X" only once its blank is replaced. The ship that must hold back scans
    // first.
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(alike));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(exact));
}

TEST_F(Transfers, WhileAnotherVesselHasTheCarriersNameTheTransferIsRefusedAndThePersonStays)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    ::Vessel &namesake = walkerAt("UMmuTBase", base, _V(100, 0, 0)); // a carrier nobody waits for
    dockShips(ship, base);

    EXPECT_EQ(DEPARTURE_CARRIER_NAME_TAKEN, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
    // A carrier made under a numbered name would be stranded, since Base does not accept
    // UMmuTBase1 as its own; hence the refusal before anything is made or written.
    EXPECT_EQ(nullptr, find("UMmuTBase1"));
    EXPECT_FALSE(folder.exists(TRANSFER_PATH));

    // Once that vessel has gone, the transfer goes ahead.
    ASSERT_TRUE(sim.deleteVessel(&namesake));
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
}

// The record on disk is the stray carrier's person for all anybody can tell: with its ship gone,
// that person steps out as a walker before the record is written anew.
TEST_F(Transfers, AStrayCarrierAndAStaleRecordOfAnEarlierSessionDoNotBlock)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    RosterShip &other = readyShip("Other", 4);
    // No ship called "Gone" exists, so nobody will ever collect this carrier, and it stands 300 m
    // away, outside every airlock here.
    walkerAt("UMmuTGone", base, _V(300, 0, 0));
    folder.write(TRANSFER_PATH, crewtest::recordOf("UMmu_Zed Old"));
    dockShips(ship, base);
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);

    // Between two other ships as well.
    sim.undock(ship.host(), 0);
    // Other gets a port of its own at its tail; A uses port 0 again, which undocking from Base has
    // freed.
    sim.addDockPort(other.host(), _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    ASSERT_TRUE(sim.dock(ship.host(), 0, other.host(), 0));
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Bob"));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(other));
    EXPECT_EQ(nullptr, find("UMmuTGone"));
    ::Vessel *zed = find("UMmu_Zed_Old");
    ASSERT_NE(nullptr, zed);
    EXPECT_EQ(40, zed->attachmentsOf(true).back()->pos.x);
    EXPECT_EQ(70, zed->attachmentsOf(true).back()->pos.y);
    EXPECT_EQ(70, zed->attachmentsOf(true).back()->pos.z);
}

// The record kept by the receiving ship is all that names the person once the file is gone: the
// ship that leaves puts it back, and the carrier's person steps out at the next look.
TEST_F(Transfers, AReceivingShipThatGoesPutsTheKeptRecordBack)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // The file goes before Base does, so the record that turns up afterwards can come from nowhere
    // but Base's kept copy.
    folder.remove(TRANSFER_PATH);
    deleteShip(base);
    ASSERT_TRUE(folder.exists(TRANSFER_PATH));
    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(fileBytes(TRANSFER_PATH), EXCHANGE_NAME_OFFSET));
    // The scan is run for its side effect and its result is not looked at: A comes upon a carrier
    // whose ship no longer exists and lets the person out as a walker.
    arrivalsAfterScanTime(ship);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
    ::Vessel *ilka = find("UMmu_Capt-Ilka_Dorn");
    ASSERT_NE(nullptr, ilka);
    EXPECT_EQ(35, ilka->attachmentsOf(true).back()->pos.x);
}

TEST_F(Transfers, APersonWhoseShipWasDeletedOnTheWayStepsOutAndTheNextTransferGoesAhead)
{
    RosterShip &ship = readyShip("A", 2, {ILKA, BOB});
    RosterShip &base = readyShip("Base", 4);
    RosterShip &other = readyShip("Other", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    deleteShip(base);

    sim.addDockPort(other.host(), _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    // Port 0 of A can be used without undocking, because deleting Base has ended that docking.
    ASSERT_TRUE(sim.dock(ship.host(), 0, other.host(), 0));
    ::Vessel *focus = sim.focus();
    // One call does two things in a fixed order: Ilka is first let out from the old record, then
    // Bob's is written to the same file. The other way round her data would be overwritten.
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Bob"));
    EXPECT_EQ(focus, sim.focus());
    EXPECT_TRUE(leaving("UMmuTBase")); // gone at the end of the next frame
    ::Vessel *ilka = find("UMmu_Capt-Ilka_Dorn");
    ASSERT_NE(nullptr, ilka);
    EXPECT_EQ(35, ilka->attachmentsOf(true).back()->pos.x);
    EXPECT_EQ(70, ilka->attachmentsOf(true).back()->pos.y);
    EXPECT_EQ(60, ilka->attachmentsOf(true).back()->pos.z);

    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(other));
    EXPECT_STREQ("Bob", other.roster.members[0].name);
}

TEST_F(Transfers, ARecordWhoseCarrierHasGoneIsDeliveredByNoOtherCarrier)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    // The carrier disappears but its record stays on disk, and Base is still there, so everything
    // except the right vessel is in place for a delivery.
    ASSERT_TRUE(sim.deleteVessel(find("UMmuTBase")));
    // Another carrier for Base, made by somebody else, stands in its airlock.
    walkerAt("UMmuTBase", base, _V(-4, -1, -5));
    // Name, place and record all fit, yet the carrier is refused: a record belongs to the very
    // vessel made with it, not to any vessel of that name.
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base));
    EXPECT_EQ(0, base.roster.count);
}

TEST_F(Transfers, ACarrierTheHostWillNotDeleteKeepsItsPersonAndRecord)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    find("UMmuTBase")->refusesDeletion = true;
    // Boarding depends on getting rid of the carrier. If Ilka were seated while it stayed, she
    // would exist twice, so roster, mass and file must all be as before.
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base));
    EXPECT_EQ(0, base.roster.count);
    EXPECT_EQ(900.0, base.host().emptyMass);
    EXPECT_TRUE(folder.exists(TRANSFER_PATH));

    find("UMmuTBase")->refusesDeletion = false;
    // The failed attempt leaves nothing that bars a later one: the same carrier is taken in as
    // soon as the host agrees to delete it.
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
}

TEST_F(Transfers, DockedFreeSeatsReadsTheFirstCrewPointOfTheDockedShip)
{
    RosterShip &ship = readyShip("A", 2);
    RosterShip &base = readyShip("Base", 4, {BOB});
    CrewLink *link = ship.roster.link();
    EXPECT_EQ(-1, link->dockedFreeSeats(0)); // nothing docked
    dockShips(ship, base);
    // Four seats less the one Bob occupies leaves 3. The link was fetched before docking and still
    // gives the current figure.
    EXPECT_EQ(3, link->dockedFreeSeats(0));
    // The answer is -1 and not 0, so that "no ship there" cannot be mistaken for a docked ship
    // without a free seat.
    EXPECT_EQ(-1, link->dockedFreeSeats(1)); // no such port
}

} // namespace
