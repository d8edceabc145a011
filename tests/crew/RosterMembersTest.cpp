// The people aboard: name cleaning and cutting, the ranges of addMember, seats, removal, the empty
// mass and the queries.
#include "CrewTestSupport.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

// Exercises a roster's list of people through a ready ship and checks each change in the places it
// must reach: the member slots, the total weight, the host's empty mass and the free seats
// published at the airlock. The ship starts with nobody aboard and an empty mass of 900, on which
// the expected masses are built. Adding cleans and limits the values before they are stored,
// removal closes the gap, and a refused call must leave all of these places as they were.
class RosterMembersTest : public crewtest::ReadyShipFixture
{
};

// The first five fields are what addMember is given, the rest what the slot must hold afterwards.
struct StoredPerson {
    const char *givenName;
    int age, pulse, weight;
    const char *givenCode;
    const char *name;
    int storedAge, storedPulse, storedWeight;
    const char *code;
};

// Name and code go through printable because the table holds bytes such as 0xC3, a carriage return
// and a null code.
void PrintTo(const StoredPerson &p, std::ostream *os)
{
    *os << crewtest::printable(p.givenName) << " " << p.age << " " << p.pulse << " " << p.weight << " "
        << crewtest::printable(p.givenCode);
}

class AddMemberStores : public RosterMembersTest, public ::testing::WithParamInterface<StoredPerson>
{
};

TEST_P(AddMemberStores, WhatTheRulesAllow)
{
    const StoredPerson &p = GetParam();
    // Out-of-range values are no reason for a refusal: each row of the table must be accepted and
    // then stored in its corrected form.
    ASSERT_EQ(1, roster().addMember(p.givenName, p.age, p.pulse, p.weight, p.givenCode));
    const CrewMember &m = roster().members[0];
    EXPECT_STREQ(p.name, m.name);
    EXPECT_EQ(p.storedAge, m.age);
    EXPECT_EQ(p.storedPulse, m.pulse);
    EXPECT_EQ((double)p.storedWeight, m.weight);
    EXPECT_STREQ(p.code, m.functionCode);
}

// Ages are held to 1..140, pulses to 1..180 and weights to 5..300, so 141, 181 and 4 become 140,
// 180 and 5. In a name each unwanted byte turns into a blank, which is why the two bytes C3 BC
// leave two blanks. In a code such bytes are dropped, so "9-M" gives "9M", and what is left is cut
// to four characters. The literal with E9 is split because the following "d" would otherwise be
// read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, AddMemberStores,
    ::testing::Values(StoredPerson{"Oren Talby", 41, 65, 74, "99M", "Oren Talby", 41, 65, 74, "99M"},
                      StoredPerson{"Kira-Lu O'Venn", 30, 70, 60, "Sci", "Kira Lu O Venn", 30, 70, 60, "Sci"},
                      // 30 characters: the first 25 stay
                      StoredPerson{"Abcdefghijklmnopqrstuvwxyz1234", 30, 70, 60, "",
                                   "Abcdefghijklmnopqrstuvwxy", 30, 70, 60, ""},
                      // bytes of 128 and above are no letters
                      StoredPerson{"J\xC3\xBCrgen", 30, 70, 60, "", "J  rgen", 30, 70, 60, ""},
                      StoredPerson{"Ilka Dorn", 0, -5, 400, "Captain", "Ilka Dorn", 1, 1, 300, "Capt"},
                      StoredPerson{"Ilka Dorn", 141, 181, 4, 0, "Ilka Dorn", 140, 180, 5, ""},
                      StoredPerson{"Ilka Dorn", 140, 180, 300, "Doc", "Ilka Dorn", 140, 180, 300, "Doc"},
                      StoredPerson{"Ilka Dorn", 1, 1, 5, "", "Ilka Dorn", 1, 1, 5, ""},
                      // A pulse of 0 would be saved and then refused by the reader.
                      StoredPerson{"Ilka Dorn", 35, 0, 60, "", "Ilka Dorn", 35, 1, 60, ""},
                      // Codes hold only letters and digits: what a scenario line, a walker's name and
                      // a carrier's name give back unchanged.
                      StoredPerson{"Ilka Dorn", 35, 70, 60, "9-M", "Ilka Dorn", 35, 70, 60, "9M"},
                      StoredPerson{"Ilka Dorn", 35, 70, 60, " A B ", "Ilka Dorn", 35, 70, 60, "AB"},
                      StoredPerson{"Ilka Dorn", 35, 70, 60, "-", "Ilka Dorn", 35, 70, 60, ""},
                      StoredPerson{"Ilka Dorn", 35, 70, 60, "a_b", "Ilka Dorn", 35, 70, 60, "ab"},
                      StoredPerson{"Ilka Dorn", 35, 70, 60,
                                   "M\xE9"
                                   "d",
                                   "Ilka Dorn", 35, 70, 60, "Md"},
                      StoredPerson{"Ilka Dorn", 35, 70, 60, "A\rb.c", "Ilka Dorn", 35, 70, 60, "Abc"}),
    [](const testing::TestParamInfo<StoredPerson> &info) {
        const StoredPerson &p = info.param;
        // Test names must be unique. Many rows share the name Ilka Dorn, some even all three
        // numbers, so the code is added too, with a null code kept apart from an empty one.
        return testsupport::caseName(p.givenName) + "_" + testsupport::numberName(p.age) + "_" +
               testsupport::numberName(p.pulse) + "_" + testsupport::numberName(p.weight) +
               (p.givenCode ? "_code_" + testsupport::caseName(p.givenCode) : std::string("_nullCode"));
    });

TEST_F(RosterMembersTest, RefusesWhatCouldNotBeStored)
{
    EXPECT_EQ(0, roster().addMember(0, 30, 70, 60, "Doc"));
    EXPECT_EQ(0, roster().addMember("", 30, 70, 60, "Doc")); // a nameless person is never read back
    EXPECT_EQ(0, roster().count);
    // A refusal must not reach the host either: 900 is the mass with nobody aboard.
    EXPECT_EQ(900.0, ship->host().emptyMass);
}

TEST_F(RosterMembersTest, NothingWithoutAReadyRoster)
{
    RosterShip &other = newShip("Other");
    ASSERT_EQ(1, other.roster.initCrew(other.handle())); // linked, no airlock yet
    // initCrew alone is not enough. Without an airlock addMember refuses, and neither the list nor
    // the mass may change.
    EXPECT_EQ(0, other.roster.addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    EXPECT_EQ(0, other.roster.count);
    EXPECT_EQ(900.0, other.host().emptyMass);
}

TEST_F(RosterMembersTest, AFullShipRefusesAndChangesNothing)
{
    ASSERT_EQ(1, roster().setMaxSeats(2));
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, roster().addMember("Milo Venner", 27, 67, 55, "99"));
    // Taken after both additions, 900 + 74 + 55 = 1029, to compare with the mass after the
    // refusal.
    const double mass = ship->host().emptyMass;

    EXPECT_EQ(0, roster().addMember("Tomas Brevick", 25, 70, 45, "99P"));
    EXPECT_EQ(2, roster().count);
    EXPECT_EQ(129.0, roster().totalWeight);
    EXPECT_EQ(mass, ship->host().emptyMass);
    // The first airlock point carries the free seats in rot.z: 2 seats less 2 people.
    EXPECT_EQ(0.0, airlockPoints(ship->host()).at(0).rot.z);
}

TEST_F(RosterMembersTest, EmptyMassIsBasePlusTheCrew)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    // 900 + 74; the second person's 55 then gives 1029.
    EXPECT_EQ(974.0, ship->host().emptyMass);
    ASSERT_EQ(1, roster().addMember("Milo Venner", 27, 67, 55, "99"));
    EXPECT_EQ(1029.0, ship->host().emptyMass);
    EXPECT_EQ(129.0, roster().totalWeight);

    // The base is what remains after the crew's weight: a change of it by the host is kept.
    oapiSetEmptyMass(ship->handle(), 1129.0);
    ASSERT_EQ(1, roster().removeMember("Oren Talby"));
    // The host's new mass of 1129 includes the crew's 129, so the base is now 1000. With only the
    // 55 left aboard the mass is 1055. A base remembered from the start would give 955 and lose
    // the host's change.
    EXPECT_EQ(1055.0, ship->host().emptyMass);
    ASSERT_EQ(1, roster().removeMember("Milo Venner"));
    EXPECT_EQ(1000.0, ship->host().emptyMass);
    EXPECT_EQ(0.0, roster().totalWeight);
}

TEST_F(RosterMembersTest, EmptyMassLeftAloneWhenSwitchedOff)
{
    // The switch affects only the host's mass; the roster goes on adding up its own total.
    roster().updateEmptyMass = 0;
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    EXPECT_EQ(900.0, ship->host().emptyMass);
    EXPECT_EQ(74.0, roster().totalWeight);
}

TEST_F(RosterMembersTest, RemovalMovesTheLastPersonIntoTheGap)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, roster().addMember("Milo Venner", 27, 67, 55, "99"));
    ASSERT_EQ(1, roster().addMember("Tomas Brevick", 25, 70, 45, "99P"));

    // The person is found although the case differs. Slot 0 becomes free and Tomas moves there
    // from slot 2, while Milo keeps slot 1. Slot numbers are therefore not stable across a
    // removal.
    ASSERT_EQ(1, roster().removeMember("oren talby"));
    EXPECT_EQ(2, roster().count);
    EXPECT_STREQ("Tomas Brevick", roster().memberName(0));
    EXPECT_EQ(25, roster().memberAge(0));
    EXPECT_STREQ("99P", roster().memberFunction(0));
    // Pulse and weight are read from the slot itself, to show that the whole person moved and not
    // just the name.
    EXPECT_EQ(70, roster().members[0].pulse);
    EXPECT_EQ(45.0, roster().members[0].weight);
    EXPECT_STREQ("Milo Venner", roster().memberName(1));
    // The slot left behind must read as empty, or Tomas would appear twice.
    EXPECT_STREQ("", roster().memberName(2));
    EXPECT_EQ(100.0, roster().totalWeight);
    EXPECT_EQ(6.0, airlockPoints(ship->host()).at(0).rot.z);
}

TEST_F(RosterMembersTest, RemovalRefusals)
{
    EXPECT_EQ(0, roster().removeMember("Oren Talby")); // nobody aboard
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    EXPECT_EQ(0, roster().removeMember(0));
    // Names must match in full; the start of a name is not enough.
    EXPECT_EQ(0, roster().removeMember("Oren"));
    // 40 characters are more than the 25 a stored name can have, so this can match nobody.
    EXPECT_EQ(0, roster().removeMember(std::string(40, 'x').c_str()));
    EXPECT_EQ(1, roster().count);
    EXPECT_EQ(974.0, ship->host().emptyMass);
}

TEST_F(RosterMembersTest, SameNamesFindTheLowestSlot)
{
    ASSERT_EQ(1, roster().addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    ASSERT_EQ(1, roster().addMember("ILKA DORN", 50, 70, 60, "Sec"));
    EXPECT_EQ(35, roster().ageByName("ilka dorn"));
    EXPECT_STREQ("Doc", roster().functionByName("Ilka dorn"));
    ASSERT_EQ(1, roster().removeMember("Ilka Dorn"));
    // The first of the two was removed, and the second, as the last person, moved into slot 0 with
    // its name still in capitals.
    EXPECT_STREQ("ILKA DORN", roster().memberName(0));
}

TEST_F(RosterMembersTest, QueriesForMissingPeople)
{
    ASSERT_EQ(1, roster().addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    EXPECT_STREQ("", roster().memberName(1));
    EXPECT_EQ(-1, roster().memberAge(1));
    EXPECT_STREQ("", roster().memberFunction(1));
    EXPECT_EQ(-1, roster().ageByName("Nobody"));
    EXPECT_EQ(-1, roster().ageByName(0));
    EXPECT_EQ(-1, roster().ageByName(std::string(40, 'x').c_str()));
    // Callers have to tell two answers apart: null when no name is given or the roster was never
    // set up, an empty string when the name is unknown.
    EXPECT_EQ(nullptr, roster().functionByName(0));
    EXPECT_STREQ("", roster().functionByName("Nobody"));
    EXPECT_STREQ("", roster().functionByName(std::string(40, 'x').c_str()));
    EXPECT_EQ(1, roster().memberCount());

    // Every query must also work on a roster without a link, since a ship may ask before its crew
    // is set up.
    RosterShip &bare = newShip("Bare"); // never set up
    EXPECT_EQ(0, bare.roster.memberCount());
    EXPECT_STREQ("", bare.roster.memberName(0));
    EXPECT_EQ(-1, bare.roster.memberAge(0));
    EXPECT_EQ(-1, bare.roster.ageByName("Ilka Dorn"));
    EXPECT_EQ(nullptr, bare.roster.functionByName("Ilka Dorn"));
}

TEST_F(RosterMembersTest, EveryChangePublishesTheFreeSeats)
{
    ASSERT_EQ(1, roster().setMaxSeats(3));
    crewtest::PointValues point = airlockPoints(ship->host()).at(0);
    EXPECT_EQ(3.0, point.rot.z);
    EXPECT_EQ(0.0, point.rot.y);

    // Puts in another value first, so that the zero read in rot.y afterwards must come from the
    // change itself and is not simply left over.
    roster().link()->publishAuxValue(7);
    ASSERT_EQ(1, roster().addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    // The point is a copy of the values, so it has to be read again after each change.
    point = airlockPoints(ship->host()).at(0);
    EXPECT_EQ(2.0, point.rot.z);
    EXPECT_EQ(0.0, point.rot.y);

    roster().link()->publishAuxValue(7);
    ASSERT_EQ(1, roster().removeMember("Ilka Dorn"));
    point = airlockPoints(ship->host()).at(0);
    EXPECT_EQ(3.0, point.rot.z);
    EXPECT_EQ(0.0, point.rot.y);
}

TEST_F(RosterMembersTest, AHundredAboardAtMost)
{
    ASSERT_EQ(1, roster().setMaxSeats(100));
    for (int i = 0; i < 100; i++) {
        // Different names with digits, which cleaning leaves alone.
        const std::string name = "Person " + std::to_string(i);
        ASSERT_EQ(1, roster().addMember(name.c_str(), 30, 70, 60, ""));
    }
    EXPECT_EQ(0, roster().addMember("One Too Many", 30, 70, 60, ""));
    EXPECT_EQ(100, roster().count);
    // 900 + 100 * 60. The refused person, who would have brought another 60, has not been weighed.
    EXPECT_EQ(6900.0, ship->host().emptyMass);
}

} // namespace
