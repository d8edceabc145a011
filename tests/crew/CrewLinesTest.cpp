// The roster's UMMUCREW scenario lines: the reader's table, the first line replacing the default
// people, the writer, the round trip, and the lines kept while the crew add-on is missing.
#include "CrewTestSupport.h"

#include "CrewAddon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

class CrewLinesTest : public crewtest::ReadyShipFixture
{
};

struct ReadCase {
    const char *line;
    int taken;
    const char *code;
    const char *name;
    int age, pulse, weight;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << crewtest::printable(c.line);
}

class CrewLineReader : public CrewLinesTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(CrewLineReader, ReadsOrRefuses)
{
    const ReadCase &c = GetParam();
    ASSERT_EQ(0, roster().loadCrewLine("STATUS Landed Earth")); // the first line clears the roster
    EXPECT_EQ(c.taken, roster().loadCrewLine(c.line));
    if (c.taken) {
        ASSERT_EQ(1, roster().count);
        const CrewMember &m = roster().members[0];
        EXPECT_STREQ(c.code, m.functionCode);
        EXPECT_STREQ(c.name, m.name);
        EXPECT_EQ(c.age, m.age);
        EXPECT_EQ(c.pulse, m.pulse);
        EXPECT_EQ((double)c.weight, m.weight);
        EXPECT_EQ(1, roster().loadedLines);
        EXPECT_EQ(900.0 + c.weight, ship->host().emptyMass);
    } else {
        EXPECT_EQ(0, roster().count);
        EXPECT_EQ(0, roster().loadedLines);
        EXPECT_EQ(900.0, ship->host().emptyMass);
        // The slot read into is cleared again.
        EXPECT_STREQ("", roster().members[0].name);
        EXPECT_EQ(0, roster().members[0].age);
        EXPECT_EQ(0.0, roster().members[0].weight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrewLineReader,
    ::testing::Values(
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-70-60", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW Captain-Ilka_Dorn-35-70-60", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW -Ilka_Dorn-35-70-60", 1, "", "Ilka Dorn", 35, 70, 60},
        ReadCase{"ummucrew Capt-Ilka_Dorn-35-70-60", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW   99M-Oren_Talby-41-65-74   trailing words", 1, "99M", "Oren Talby", 41, 65, 74},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-140-180-300", 1, "Capt", "Ilka Dorn", 140, 180, 300},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-1-1-5", 1, "Capt", "Ilka Dorn", 1, 1, 5},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-70-60-more", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW Capt-Ilka_D%rn-35-70-60", 1, "Capt", "Ilka D rn", 35, 70, 60},
        // A name field of 30 characters: the first 25 count, the fields after it stay in place.
        ReadCase{"UMMUCREW Capt-ABCDEFGHIJKLMNOPQRSTUVWXYZabcd-35-70-60", 1, "Capt",
                 "ABCDEFGHIJKLMNOPQRSTUVWXY", 35, 70, 60},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt--35-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-0-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-141-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-181-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-70-4", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-70-301", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-x35-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-70", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt-Ilka Dorn-35-70-60", 0, "", "", 0, 0, 0}, // the token ends at the blank
        ReadCase{"UMMUCRE Capt-Ilka_Dorn-35-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"GEAR 1 1.0000", 0, "", "", 0, 0, 0}));

TEST_F(CrewLinesTest, TheFirstLineReplacesTheDefaultPeople)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, roster().addMember("Milo Venner", 27, 67, 55, "99"));
    ASSERT_EQ(1029.0, ship->host().emptyMass);
    EXPECT_EQ(-1, roster().loadedLines);

    // Whatever the first line holds.
    EXPECT_EQ(0, roster().loadCrewLine("STATUS Landed Earth"));
    EXPECT_EQ(0, roster().count);
    EXPECT_EQ(0.0, roster().totalWeight);
    EXPECT_EQ(0, roster().loadedLines);
    EXPECT_EQ(900.0, ship->host().emptyMass);
    EXPECT_EQ(8.0, airlockPoints(ship->host()).at(0).rot.z);

    // Later lines add to the roster and no longer clear it.
    EXPECT_EQ(1, roster().loadCrewLine("UMMUCREW Capt-Ilka_Dorn-35-70-60"));
    EXPECT_EQ(0, roster().loadCrewLine("GEAR 1 1.0000"));
    EXPECT_EQ(1, roster().loadCrewLine("UMMUCREW Doc-Aya_Lenz-29-64-58"));
    EXPECT_EQ(2, roster().count);
    EXPECT_EQ(2, roster().loadedLines);
    EXPECT_EQ(1018.0, ship->host().emptyMass);
    EXPECT_EQ(6.0, airlockPoints(ship->host()).at(0).rot.z);
}

TEST_F(CrewLinesTest, LinesBeyondTheSeatsAreNotTaken)
{
    ASSERT_EQ(1, roster().setMaxSeats(2));
    EXPECT_EQ(1, roster().loadCrewLine("UMMUCREW Capt-Ilka_Dorn-35-70-60"));
    EXPECT_EQ(1, roster().loadCrewLine("UMMUCREW Doc-Aya_Lenz-29-64-58"));
    EXPECT_EQ(0, roster().loadCrewLine("UMMUCREW Sec-Ben_Ruiz-40-70-80"));
    EXPECT_EQ(2, roster().count);
    EXPECT_EQ(0.0, airlockPoints(ship->host()).at(0).rot.z);
    // The person with no seat is not aboard, but stays in the scenario.
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60", "UMMUCREW Doc-Aya_Lenz-29-64-58",
                                        "UMMUCREW Sec-Ben_Ruiz-40-70-80"}),
              savedLines(*ship));
}

TEST_F(CrewLinesTest, RefusedLinesStayInTheScenario)
{
    EXPECT_EQ(0, roster().loadCrewLine("UMMUCREW Capt-Ilka_Dorn-35-0-60")); // pulse 0
    EXPECT_EQ(1, roster().loadCrewLine("UMMUCREW Doc-Aya_Lenz-29-64-58"));
    EXPECT_EQ(0, roster().loadCrewLine("UMMUCREW Capt--35-70-60")); // no name
    EXPECT_EQ(1, roster().count);
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Doc-Aya_Lenz-29-64-58", "UMMUCREW Capt-Ilka_Dorn-35-0-60",
                                        "UMMUCREW Capt--35-70-60"}),
              savedLines(*ship));
}

TEST_F(CrewLinesTest, NothingIsTakenWithoutALine)
{
    EXPECT_EQ(0, roster().loadCrewLine(0));
    EXPECT_EQ(-1, roster().loadedLines);
}

TEST_F(CrewLinesTest, SavesOneLinePerPersonInSlotOrder)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, ""));
    ASSERT_EQ(1, roster().addMember(" Ann  Lee ", 33, 71, 62, "Doc"));
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW 99M-Oren_Talby-41-65-74", "UMMUCREW -Oren_Talby-41-65-74",
                                        "UMMUCREW Doc-_Ann__Lee_-33-71-62"}),
              savedLines(*ship));
}

TEST_F(CrewLinesTest, NobodyAboardWritesNothing)
{
    EXPECT_TRUE(savedLines(*ship).empty());
    EXPECT_EQ(0, roster().saveCrewLines(0));
}

// Everybody addMember accepts comes back from the saved lines with the data addMember stored.
TEST_F(CrewLinesTest, RoundTripOfEveryAcceptedPerson)
{
    struct Offer {
        const char *name;
        int age, pulse, weight;
        const char *code;
    };
    const Offer offers[] = {
        {"Oren Talby", 41, 65, 74, "99M"},
        {"Ilka Dorn", 35, 0, 60, "Capt"},     // pulse 0
        {"Ilka Dorn", 35, -5, 60, 0},         // negative pulse, no code
        {"Kira-Lu O'Venn", 0, 181, 400, "-"}, // cleaned name, limits, a code of one separator
        {"Abcdefghijklmnopqrstuvwxyz1234", 141, 180, 4, "A-B"},
        {"!!", 140, 1, 5, " x "}, // a name of blanks
        {" Ann  Lee ", 1, 90, 300, "a_b"},
        {"Tab\tName", 50, 70, 70, "T\tb"},
        {"Ilka Dorn", 35, 70, 60, "Captain"},
        {"J\xC3\xBCrgen", 35, 70, 60, "\xC3\xBC"},
    };
    const int n = (int)(sizeof(offers) / sizeof(offers[0]));
    ASSERT_EQ(1, roster().setMaxSeats(n));
    for (const Offer &o : offers)
        ASSERT_EQ(1, roster().addMember(o.name, o.age, o.pulse, o.weight, o.code)) << o.name;

    const std::vector<std::string> lines = savedLines(*ship);
    ASSERT_EQ((size_t)n, lines.size());

    RosterShip &copy = newShip("Copy");
    makeReady(copy, n);
    for (const std::string &line : lines)
        EXPECT_EQ(1, copy.roster.loadCrewLine(line.c_str())) << line;
    ASSERT_EQ(n, copy.roster.count);
    for (int i = 0; i < n; i++) {
        const CrewMember &a = roster().members[i];
        const CrewMember &b = copy.roster.members[i];
        EXPECT_STREQ(a.name, b.name) << lines[i];
        EXPECT_STREQ(a.functionCode, b.functionCode) << lines[i];
        EXPECT_EQ(a.age, b.age) << lines[i];
        EXPECT_EQ(a.pulse, b.pulse) << lines[i];
        EXPECT_EQ(a.weight, b.weight) << lines[i];
    }
    EXPECT_EQ(roster().totalWeight, copy.roster.totalWeight);
}

class CrewLinesWithoutAddonTest : public CrewFixture
{
};

TEST_F(CrewLinesWithoutAddonTest, CrewLinesAreKeptAndWrittenBack)
{
    removeAddon();
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(CREW_ADDON_MISSING, ship.roster.initCrew(ship.handle()));
    ASSERT_FALSE(ship.roster.isReady());

    EXPECT_EQ(0, ship.roster.loadCrewLine("STATUS Landed Earth"));
    EXPECT_EQ(1, ship.roster.loadCrewLine("UMMUCREW Capt-Ilka_Dorn-35-70-60"));
    EXPECT_EQ(1, ship.roster.loadCrewLine("ummucrew   Captain-Aya_Lenz-29-64-58 as written"));
    EXPECT_EQ(0, ship.roster.loadCrewLine("UMMUCREW"));
    EXPECT_EQ(0, ship.roster.loadCrewLine("GEAR 1 1.0000"));

    // Nobody is aboard and nothing weighs on the ship, but the lines go back into the scenario.
    EXPECT_EQ(0, ship.roster.memberCount());
    EXPECT_EQ(900.0, ship.host().emptyMass);
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60",
                                        "UMMUCREW Captain-Aya_Lenz-29-64-58 as written"}),
              savedLines(ship));
}

TEST_F(CrewLinesWithoutAddonTest, AsManyAsTheRosterHolds)
{
    removeAddon();
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(CREW_ADDON_MISSING, ship.roster.initCrew(ship.handle()));
    for (int i = 0; i < CREW_MAX_ABOARD; i++) {
        const std::string line = "UMMUCREW -Person_" + std::to_string(i) + "-30-70-60";
        ASSERT_EQ(1, ship.roster.loadCrewLine(line.c_str()));
    }
    EXPECT_EQ(0, ship.roster.loadCrewLine("UMMUCREW -One_Too_Many-30-70-60"));

    const std::string longValue(CREW_LINE_VALUE_MAX + 50, 'x');
    RosterShip &other = newShip("Other");
    ASSERT_EQ(CREW_ADDON_MISSING, other.roster.initCrew(other.handle()));
    ASSERT_EQ(1, other.roster.loadCrewLine(("UMMUCREW " + longValue).c_str()));

    const std::vector<std::string> lines = savedLines(ship);
    ASSERT_EQ((size_t)CREW_MAX_ABOARD, lines.size());
    EXPECT_EQ("UMMUCREW -Person_99-30-70-60", lines.back());
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW " + longValue.substr(0, CREW_LINE_VALUE_MAX)}),
              savedLines(other));
}

} // namespace
