// Transfers between docked ships: the carrier in the docked ship's airlock, the transfer record, the
// receiving ship taking the person aboard, and the faults that would lose or copy a person.
#include "DepartureTestSupport.h"

#include "CrewLink.h"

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

class Transfers : public DepartureFixture
{
};

TEST_F(Transfers, TheCarrierStandsInTheDockedShipsAirlockWithTheRecordBeside)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    base.host().state.landed = false;
    base.host().state.rpos = _V(100, 0, 0);
    base.host().state.rvel = _V(0, 7, 0);
    // A mesh left in the module's record by an earlier EVA travels in the transfer file unchanged.
    strcpy(exchangeRecord.mesh, "ummu/ummuSEC");
    dockShips(ship, base);

    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(0, ship.roster.count);
    EXPECT_STREQ("Ilka Dorn", ship.roster.lastDepartedName);
    ::Vessel *carrier = find("UMmuTBase");
    ASSERT_NE(nullptr, carrier);
    // The centre of the box (-7..-1, -5..3, -10..0) in Base's frame
    EXPECT_NEAR(100 - 4, carrier->state.rpos.x, 1e-9);
    EXPECT_NEAR(-1, carrier->state.rpos.y, 1e-9);
    EXPECT_NEAR(-5, carrier->state.rpos.z, 1e-9);
    EXPECT_NEAR(7, carrier->state.rvel.y, 1e-9);
    // Its last point for a parent holds the person
    host::Attachment *last = carrier->attachmentsOf(true).back();
    EXPECT_EQ("U-Mm", last->id);
    EXPECT_EQ(35, last->pos.x);
    EXPECT_EQ(70, last->pos.y);
    EXPECT_EQ(60, last->pos.z);

    const std::vector<unsigned char> r = fileBytes(TRANSFER_PATH);
    ASSERT_EQ((size_t)EXCHANGE_RECORD_SIZE, r.size());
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
    sim.setFocus(&ship.host());
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));

    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    ASSERT_EQ(1, base.roster.count);
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
    EXPECT_STREQ("Capt", base.roster.members[0].functionCode);
    EXPECT_EQ(35, base.roster.members[0].age);
    EXPECT_EQ(60.0, base.roster.members[0].weight);
    EXPECT_STREQ("Ilka Dorn", base.roster.lastArrivedName);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
    EXPECT_FALSE(folder.exists(TRANSFER_PATH));
    EXPECT_EQ(&ship.host(), sim.focus());
    EXPECT_EQ(900.0 + 60, base.host().emptyMass);
}

TEST_F(Transfers, AShipWhoseNameHoldsABlankKnowsItsCarrier)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Big Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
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
    EXPECT_EQ(38u, carrier.size());
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_EQ(1, base.roster.count);
}

TEST_F(Transfers, ACarrierWithANumberIsNotForTheShipOfTheNameWithout)
{
    RosterShip &base = readyShip("Base", 4);
    folder.write(TRANSFER_PATH, std::string(EXCHANGE_RECORD_SIZE, 'x'));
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
    folder.remove(TRANSFER_PATH);
    walkerAt("UMmuTBase", base, _V(-4, -1, -5));

    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base));
    EXPECT_EQ(0, base.roster.count);
    EXPECT_NE(nullptr, find("UMmuTBase"));
}

TEST_F(Transfers, ACarrierForAnotherShipDoesNotStopWalkersBehindIt)
{
    RosterShip &base = readyShip("Base", 4);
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
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Bob"));
    EXPECT_EQ(1, ship.roster.count);
    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(fileBytes(TRANSFER_PATH), EXCHANGE_NAME_OFFSET));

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
    folder.write(TRANSFER_PATH, std::string(EXCHANGE_RECORD_SIZE, '\0'));
    dockShips(ship, base);
    EXPECT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
}

TEST_F(Transfers, WhenTheTransferRecordCannotBeWrittenThePersonStays)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    dockShips(ship, base);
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
    folder.remove("Config/Vessels/UMmu.cfg");
    EXPECT_EQ(DEPARTURE_FAILED, ship.roster.evaMember("Ilka Dorn"));
    EXPECT_EQ(1, ship.roster.count);
    EXPECT_FALSE(folder.exists(TRANSFER_PATH));
}

TEST_F(Transfers, AShipThatFillsUpMeanwhileLeavesTheCarrierAndItsRecordWaiting)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 1);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    ASSERT_EQ(1, base.roster.addMember("Bob", 30, 66, 80, ""));

    EXPECT_EQ(ARRIVAL_NO_SEAT, arrivalsAfterScanTime(base));
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(base)); // told once
    EXPECT_NE(nullptr, find("UMmuTBase"));
    EXPECT_TRUE(folder.exists(TRANSFER_PATH));

    ASSERT_EQ(1, base.roster.removeMember("Bob"));
    EXPECT_EQ(ARRIVAL_TRANSFER, arrivalsAfterScanTime(base));
    EXPECT_STREQ("Ilka Dorn", base.roster.members[0].name);
    EXPECT_EQ(nullptr, find("UMmuTBase"));
}

TEST_F(Transfers, DockedFreeSeatsReadsTheFirstCrewPointOfTheDockedShip)
{
    RosterShip &ship = readyShip("A", 2);
    RosterShip &base = readyShip("Base", 4, {BOB});
    CrewLink *link = ship.roster.link();
    EXPECT_EQ(-1, link->dockedFreeSeats(0)); // nothing docked
    dockShips(ship, base);
    EXPECT_EQ(3, link->dockedFreeSeats(0));
    EXPECT_EQ(-1, link->dockedFreeSeats(1)); // no such port
}

} // namespace
