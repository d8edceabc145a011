// The roster's UMMUCREW scenario lines: the reader's table, the first line replacing the default
// people, the writer, the round trip, and the lines kept while the crew add-on is missing.
#include "CrewTestSupport.h"

#include "CrewAddon.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

// The ship is ready before each test, with 8 seats, an empty mass of 900 and no scenario line read
// yet. Tests feed lines through loadCrewLine and compare the roster, the mass and the lines
// written by a save.
class CrewLinesTest : public crewtest::ReadyShipFixture
{
};

// A scenario line and what it must give. When taken is 0 the other fields are not compared, since
// a refused line has to leave an empty slot.
struct ReadCase {
    const char *line;
    int taken;
    const char *code;
    const char *name;
    int age, pulse, weight;
};

// Some lines hold control characters or bytes outside ASCII, so they go through printable before
// they reach the test output.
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
    // This also moves loadedLines from -1 to 0, so the counts below come from the tested line
    // alone.
    ASSERT_EQ(0, roster().loadCrewLine("STATUS Landed Earth")); // the first line clears the roster
    EXPECT_EQ(c.taken, roster().loadCrewLine(c.line));
    if (c.taken) {
        ASSERT_EQ(1, roster().count);
        const CrewMember &m = roster().members[0];
        EXPECT_STREQ(c.code, m.functionCode);
        EXPECT_STREQ(c.name, m.name);
        EXPECT_EQ(c.age, m.age);
        EXPECT_EQ(c.pulse, m.pulse);
        // The table holds whole numbers while the member's weight is a double, hence the cast. The
        // comparison is exact because small whole numbers have exact doubles.
        EXPECT_EQ((double)c.weight, m.weight);
        EXPECT_EQ(1, roster().loadedLines);
        EXPECT_EQ(900.0 + c.weight, ship->host().emptyMass);
    } else {
        // A refusal must undo whatever was parsed before the bad field: with a weight of 301, the
        // name, age and pulse have already been acceptable.
        EXPECT_EQ(0, roster().count);
        EXPECT_EQ(0, roster().loadedLines);
        EXPECT_EQ(900.0, ship->host().emptyMass);
        // The slot read into is cleared again.
        EXPECT_STREQ("", roster().members[0].name);
        EXPECT_EQ(0, roster().members[0].age);
        EXPECT_EQ(0.0, roster().members[0].weight);
    }
}

// The value is code-name-age-pulse-weight. Accepted ranges are 1 to 140 for age, 1 to 180 for
// pulse and 5 to 300 for weight; both ends are tried, and so are the nearest values outside: 0 and
// 141, 0 and 181, 4 and 301. Text after the weight is ignored, but a missing field, or a blank
// inside the name that ends the value early, refuses the line. The keyword matches in either case.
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
        // a code keeps its first four letters and digits, as addMember keeps them
        ReadCase{"UMMUCREW M\xE9"
                 "d-Ilka_Dorn-35-70-60",
                 1, "Md", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW C_apt-Ilka_Dorn-35-70-60", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW A\rb-Ilka_Dorn-35-70-60", 1, "Ab", "Ilka Dorn", 35, 70, 60},
        // A name field of 30 characters: the first 25 count, the fields after it stay in place.
        ReadCase{"UMMUCREW Capt-ABCDEFGHIJKLMNOPQRSTUVWXYZabcd-35-70-60", 1, "Capt",
                 "ABCDEFGHIJKLMNOPQRSTUVWXY", 35, 70, 60},
        // control characters before the value count as blanks, as a kept line drops them there
        ReadCase{"UMMUCREW\x0f Capt-Ilka_Dorn-35-70-60", 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW \x01"
                 "Capt-Ilka_Dorn-35-70-60",
                 1, "Capt", "Ilka Dorn", 35, 70, 60},
        ReadCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Capt--35-70-60", 0, "", "", 0, 0, 0},
        ReadCase{"UMMUCREW Doc-__-35-70-60", 0, "", "", 0, 0, 0}, // a name of blanks names nobody
        ReadCase{"UMMUCREW Doc-.%.-35-70-60", 0, "", "", 0, 0, 0},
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
        ReadCase{"GEAR 1 1.0000", 0, "", "", 0, 0, 0}),
    [](const testing::TestParamInfo<ReadCase> &info) { return testsupport::exactCaseName(info.param.line); });

TEST_F(CrewLinesTest, TheFirstLineReplacesTheDefaultPeople)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, roster().addMember("Milo Venner", 27, 67, 55, "99"));
    // 900 for the hull plus 74 and 55 for the two people.
    ASSERT_EQ(1029.0, ship->host().emptyMass);
    // -1 means that no line has been read, which is how the roster knows that the next line is the
    // first.
    EXPECT_EQ(-1, roster().loadedLines);

    // Whatever the first line holds.
    EXPECT_EQ(0, roster().loadCrewLine("STATUS Landed Earth"));
    // The people added before are dropped together with their weight and seats, even though this
    // line belongs to something else. A scenario without crew lines therefore gives an empty ship,
    // not the default crew.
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
    // 900 plus 60 and 58. The GEAR line between the two crew lines neither clears the roster nor
    // counts as loaded.
    EXPECT_EQ(1018.0, ship->host().emptyMass);
    EXPECT_EQ(6.0, airlockPoints(ship->host()).at(0).rot.z);
}

TEST_F(CrewLinesTest, LinesBeyondTheSeatsAreNotTaken)
{
    // Fewer seats than lines, so the third line is refused for lack of room although its content
    // is valid.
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
    // A save writes the people aboard first and then the refused lines in the order they were
    // read. So the line with pulse 0, read before Aya's, comes out after hers.
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Doc-Aya_Lenz-29-64-58", "UMMUCREW Capt-Ilka_Dorn-35-0-60",
                                        "UMMUCREW Capt--35-70-60"}),
              savedLines(*ship));
}

TEST_F(CrewLinesTest, NothingIsTakenWithoutALine)
{
    // A null line is no first line: loadedLines stays at -1, so people added beforehand would not
    // be cleared by it.
    EXPECT_EQ(0, roster().loadCrewLine(0));
    EXPECT_EQ(-1, roster().loadedLines);
}

TEST_F(CrewLinesTest, SavesOneLinePerPersonInSlotOrder)
{
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, "99M"));
    // Same person, different code: equal names are not merged, and each gets a slot and a line. An
    // empty code leaves nothing before the first dash, a form the reader accepts.
    ASSERT_EQ(1, roster().addMember("Oren Talby", 41, 65, 74, ""));
    // Blanks at the ends and double blanks are kept and written as underscores, one for one. A
    // blank in the line would end the value too early when it is read back.
    ASSERT_EQ(1, roster().addMember(" Ann  Lee ", 33, 71, 62, "Doc"));
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW 99M-Oren_Talby-41-65-74", "UMMUCREW -Oren_Talby-41-65-74",
                                        "UMMUCREW Doc-_Ann__Lee_-33-71-62"}),
              savedLines(*ship));
}

TEST_F(CrewLinesTest, NobodyAboardWritesNothing)
{
    EXPECT_TRUE(savedLines(*ship).empty());
    // Without a file to write to, the call returns 0 as well.
    EXPECT_EQ(0, roster().saveCrewLines(0));
}

// Everybody addMember accepts comes back from the saved lines with the data addMember stored.
TEST_F(CrewLinesTest, RoundTripOfEveryAcceptedPerson)
{
    // Arguments for addMember as a caller might pass them, before any cleaning. The code may be a
    // null pointer.
    struct Offer {
        const char *name;
        int age, pulse, weight;
        const char *code;
    };
    // addMember accepts numbers that the reader refuses, such as age 141 or weight 4, so it has to
    // store them within the reader's ranges. If it did not, the saved line would be refused below.
    // Names and codes with dashes, tabs or other bytes must likewise be stored in a form that does
    // not upset the fields of the line.
    const Offer offers[] = {
        {"Oren Talby", 41, 65, 74, "99M"},
        {"Ilka Dorn", 35, 0, 60, "Capt"},     // pulse 0
        {"Ilka Dorn", 35, -5, 60, 0},         // negative pulse, no code
        {"Kira-Lu O'Venn", 0, 181, 400, "-"}, // cleaned name, limits, a code of one separator
        {"Abcdefghijklmnopqrstuvwxyz1234", 141, 180, 4, "A-B"},
        {" Ann  Lee ", 1, 90, 300, "a_b"},
        {"Tab\tName", 50, 70, 70, "T\tb"},
        {"Ilka Dorn", 35, 70, 60, "Captain"},
        {"J\xC3\xBCrgen", 35, 70, 60, "\xC3\xBC"},
    };
    const int n = (int)(sizeof(offers) / sizeof(offers[0]));
    // One seat more than there are people, so the refusal that follows is due to the name and not
    // to a full ship.
    ASSERT_EQ(1, roster().setMaxSeats(n + 1));
    // A name that cleans to blanks names nobody: it is not taken, so never saved.
    EXPECT_EQ(0, roster().addMember("!!", 140, 1, 5, " x "));
    for (const Offer &o : offers)
        ASSERT_EQ(1, roster().addMember(o.name, o.age, o.pulse, o.weight, o.code)) << o.name;

    const std::vector<std::string> lines = savedLines(*ship);
    // Exactly one line per person: the refused name leaves no kept line behind.
    ASSERT_EQ((size_t)n, lines.size());

    RosterShip &copy = newShip("Copy");
    // Just enough seats for the saved people, so a line that produced an extra person would make a
    // later one fail.
    makeReady(copy, n);
    for (const std::string &line : lines)
        EXPECT_EQ(1, copy.roster.loadCrewLine(line.c_str())) << line;
    ASSERT_EQ(n, copy.roster.count);
    // Compared slot by slot, so the order has to survive too. The comparison is with the stored
    // members, not with the offers, since cleaning may have changed those.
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

// Here no ship is made ready beforehand, because the add-on has to be removed before the roster is
// initialised.
class CrewLinesWithoutAddonTest : public CrewFixture
{
};

TEST_F(CrewLinesWithoutAddonTest, CrewLinesAreKeptAndWrittenBackButNotTaken)
{
    // Must come before initCrew, which finds the add-on missing and leaves the roster not ready.
    removeAddon();
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(CREW_ADDON_MISSING, ship.roster.initCrew(ship.handle()));
    ASSERT_FALSE(ship.roster.isReady());

    // Not taken: the vessel's own reading sees them too.
    for (const char *line : {"STATUS Landed Earth", "UMMUCREW Capt-Ilka_Dorn-35-70-60",
                             "ummucrew   Captain-Aya_Lenz-29-64-58 as written", "UMMUCREW", "GEAR 1 1.0000"})
        EXPECT_EQ(0, ship.roster.loadCrewLine(line)) << line;

    // Nobody is aboard and nothing weighs on the ship, but the lines go back into the scenario.
    EXPECT_EQ(0, ship.roster.memberCount());
    // The mass stays that of the bare hull, since a line that is merely kept has no weight.
    EXPECT_EQ(900.0, ship.host().emptyMass);
    // The keyword comes back in capitals and with a single blank, but the value is untouched:
    // "Captain" is not cut to four letters and the trailing words remain. The bare keyword has no
    // value and is dropped, as are the lines with other keywords.
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60",
                                        "UMMUCREW Captain-Aya_Lenz-29-64-58 as written"}),
              savedLines(ship));
}

// Builds lines with distinct names and valid numbers, already in the form a save writes, so a
// saved block can be compared directly with its input. For 2 it gives Person_0 and Person_1, both
// without a function code.
std::vector<std::string> crewBlock(int lines)
{
    std::vector<std::string> block;
    for (int i = 0; i < lines; i++)
        block.push_back("UMMUCREW -Person_" + std::to_string(i) + "-30-70-60");
    return block;
}

TEST_F(CrewLinesWithoutAddonTest, EveryCrewLineIsKeptHoweverMany)
{
    removeAddon();
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(CREW_ADDON_MISSING, ship.roster.initCrew(ship.handle()));
    // Half as many again as CREW_MAX_ABOARD, so a store for kept lines sized by the number of
    // people would lose some.
    const std::vector<std::string> block = crewBlock(3 * CREW_MAX_ABOARD / 2);
    for (const std::string &line : block)
        ship.roster.loadCrewLine(line.c_str());

    // 50 characters over the limit. The line goes to a ship of its own, so that the cut value can
    // be compared alone.
    const std::string longValue(CREW_LINE_VALUE_MAX + 50, 'x');
    RosterShip &other = newShip("Other");
    ASSERT_EQ(CREW_ADDON_MISSING, other.roster.initCrew(other.handle()));
    other.roster.loadCrewLine(("UMMUCREW " + longValue).c_str());

    EXPECT_EQ(block, savedLines(ship));
    // Too long a value is shortened to its first CREW_LINE_VALUE_MAX characters; the line is not
    // dropped.
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW " + longValue.substr(0, CREW_LINE_VALUE_MAX)}),
              savedLines(other));
}

TEST_F(CrewLinesTest, EveryCrewLineWithoutASeatIsWrittenBackHoweverMany)
{
    ASSERT_EQ(1, roster().setMaxSeats(2));
    const std::vector<std::string> block = crewBlock(3 * CREW_MAX_ABOARD / 2);
    for (const std::string &line : block)
        roster().loadCrewLine(line.c_str());
    EXPECT_EQ(2, roster().count);
    // The first two lines come back from the members and the rest from the kept lines. Together
    // they give the original order, because people are written first and the seats were filled
    // from the front.
    EXPECT_EQ(block, savedLines(*ship));
}

// A line that is kept comes back from a save and a load as it was saved: the second save writes
// what the first one did.
struct KeptCase {
    // A line that the reader refuses, and the text that the first save must write for it.
    const char *line;
    const char *saved;
};

void PrintTo(const KeptCase &c, std::ostream *os)
{
    *os << crewtest::printable(c.line);
}

class KeptLineFixedPoint : public CrewLinesTest, public ::testing::WithParamInterface<KeptCase>
{
};

// Nearly all cases have pulse 0, so they are refused whatever surrounds the value. Blanks and
// control characters at either end of the value are dropped, while one inside becomes a blank:
// "\rx\ny" after the value is saved as " x y". A line break left inside would split the entry in
// the scenario. Underscores stay, since a kept value is not turned into a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptLineFixedPoint,
    testing::Values(KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60", "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60   ", "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60\t", "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60\r", "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60 \x01", "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW \x01"
                             "Capt-Ilka_Dorn-35-0-60",
                             "UMMUCREW Capt-Ilka_Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka\x01"
                             "Dorn-35-0-60",
                             "UMMUCREW Capt-Ilka Dorn-35-0-60"},
                    KeptCase{"UMMUCREW Capt-Ilka_Dorn-35-0-60\rx\ny", "UMMUCREW Capt-Ilka_Dorn-35-0-60 x y"},
                    KeptCase{"UMMUCREW --\x7f", "UMMUCREW --"}),
    [](const testing::TestParamInfo<KeptCase> &info) { return testsupport::caseName(info.param.line); });

TEST_P(KeptLineFixedPoint, SavesWhatReadsBackAndSavesTheSame)
{
    const KeptCase &c = GetParam();
    EXPECT_EQ(0, roster().loadCrewLine(c.line));
    const std::vector<std::string> first = savedLines(*ship);
    // Comparing the whole list also shows that the refused line is kept once and that nobody came
    // aboard.
    EXPECT_EQ(std::vector<std::string>{c.saved}, first);

    RosterShip &again = newShip("Again");
    // A fresh ship with free seats, so a line refused below is refused for its content.
    makeReady(again, 8);
    for (const std::string &line : first)
        EXPECT_EQ(0, again.roster.loadCrewLine(line.c_str())) << line;
    // Cleaning text that is already clean must change nothing, or a kept line would drift a little
    // with each save and load.
    EXPECT_EQ(first, savedLines(again));
}

} // namespace
