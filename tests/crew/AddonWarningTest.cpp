// The crew add-on warning on the debug line: its texts, the 20 seconds after set-up, the blinking
// last five seconds and the end for good; the download address it names, from the class config.
#include "CrewTestSupport.h"

#include "CrewAddon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

// Ends in a blank, so the address follows directly. shownAddress() strips exactly this length to
// get the address back.
const std::string REQUIRE_PREFIX = "RUDERO require \"Universal MMU\" ver 2.0 or higher. Download at ";
const char TEST_ADDRESS[] = "https://addons.test/crew";
const std::string REQUIRE_TEXT = REQUIRE_PREFIX + TEST_ADDRESS;
const std::string INIT_ERROR = "RUDERO ERROR UMMU 2.0 not properly initialised in your code.";

class AddonWarningTest : public CrewFixture
{
protected:
    // Set-up at system time 0: the warning, when armed, ends at 20 s.
    RosterShip &setUpShip(const char *versionLine)
    {
        // A null version line stands for a missing add-on. The add-on is put in place or taken
        // away before initCrew(), which must meet it in its final state.
        if (versionLine)
            installAddon(versionLine);
        else
            removeAddon();
        setAddonDownloadAddress(TEST_ADDRESS);
        sim.setSysTime(0.0);
        RosterShip &ship = newShip("Ship");
        ship.roster.initCrew(ship.handle());
        ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0);
        return ship;
    }
    // Calls showAddonWarning() once and returns the whole debug line. The line is not cleared
    // beforehand and the ship keeps its state between calls, so the times in a table are one
    // running sequence and must ascend.
    std::string warningAt(RosterShip &ship, double now)
    {
        sim.setSysTime(now);
        ship.roster.showAddonWarning("RUDERO");
        return sim.debugString();
    }
};

struct WarningCase {
    double now;
    std::string text;
};

TEST_F(AddonWarningTest, OutdatedAddonForTwentySeconds)
{
    RosterShip &ship = setUpShip("1.8");
    ASSERT_TRUE(ship.roster.isReady());
    ASSERT_EQ(1, ship.roster.versionOutdated);
    // The text changes at 10 s. In the last five seconds it shows early in each second and goes
    // dark late in it: the samples at .0, .2 and .74 have text, those at .8 and .9 are empty. At
    // exactly 20 s the warning still counts as running.
    const WarningCase cases[] = {
        {0.0, REQUIRE_TEXT + " (20)"},
        {9.9, REQUIRE_TEXT + " (10)"},
        {10.0, "Your version of UMMU is outdated (10)"},
        {14.9, "Your version of UMMU is outdated (5)"},
        {15.0, "Your version of UMMU is outdated (5)"}, // 5 s left: the blinking starts
        {15.74, "Your version of UMMU is outdated (4)"},
        {15.8, ""},
        {16.2, "Your version of UMMU is outdated (4)"},
        {19.9, ""},
        {20.0, "Your version of UMMU is outdated (0)"},
        {20.1, ""}, // over: emptied
        {20.2, ""},
        {30.0, ""},
        {45.0, ""}, // for good, though the cycle would show the first text again
    };
    for (const WarningCase &c : cases)
        EXPECT_EQ(c.text, warningAt(ship, c.now)) << "at " << c.now;
    // -1 marks a warning that is over, which no later step starts again.
    EXPECT_EQ(-1.0, ship.roster.warningEndTime);
}

TEST_F(AddonWarningTest, OnceOverTheDebugLineIsLeftToOthers)
{
    RosterShip &ship = setUpShip("1.8");
    // The call that finds the time up may still empty the line, so the foreign text goes in only
    // after it.
    warningAt(ship, 21.0);
    strcpy(oapiDebugString(), "someone else's line");
    EXPECT_EQ("someone else's line", warningAt(ship, 22.0));
}

TEST_F(AddonWarningTest, ACurrentAddonShowsNothing)
{
    RosterShip &ship = setUpShip("2.0");
    // A text already in place shows that the line is neither written nor emptied; expecting an
    // empty line could not tell the two apart.
    strcpy(oapiDebugString(), "untouched");
    for (double now : {0.0, 5.0, 16.0, 25.0})
        EXPECT_EQ("untouched", warningAt(ship, now)) << now;
}

TEST_F(AddonWarningTest, AFailedSetUpShowsTheErrorEveryStep)
{
    // Done by hand because setUpShip() defines a valid airlock. Here the first pair of limits is
    // reversed, -1 before -7, and defineAirlock() answers 0.
    installAddon("2.0");
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    ASSERT_EQ(0, ship.roster.defineAirlock(1, -1, -7, -5, 3, -10, 0)); // linked, but no airlock
    for (double now : {0.0, 30.0})
        EXPECT_EQ(INIT_ERROR, warningAt(ship, now));

    RosterShip &bare = newShip("Bare"); // never set up
    EXPECT_EQ(INIT_ERROR, warningAt(bare, 1.0));
}

TEST_F(AddonWarningTest, AMissingAddonFirstSaysWhereToGetIt)
{
    RosterShip &ship = setUpShip(0);
    ASSERT_FALSE(ship.roster.isReady());
    ASSERT_EQ(0, ship.roster.versionOutdated);
    // Three texts take turns here, against two for an outdated add-on. The first sample past the
    // end is empty; from the next one on the error stays, as the ship still has no working crew
    // set-up.
    const WarningCase cases[] = {
        {1.0, REQUIRE_TEXT + " (19)"},
        {12.0, "UMMU 2.0 will push this addon one step further. (8)"},
        {16.0, "Don't Miss Universal MMU 2.0 for Orbiter (UMMU) (4)"},
        {16.9, ""},
        {20.5, ""},
        {21.0, INIT_ERROR},
        {60.0, INIT_ERROR},
    };
    for (const WarningCase &c : cases)
        EXPECT_EQ(c.text, warningAt(ship, c.now)) << "at " << c.now;
}

TEST_F(AddonWarningTest, AFullLinkTableShowsTheErrorAtOnce)
{
    // With every entry taken, initCrew() finds no free link, even though the add-on itself is
    // current.
    for (CrewLink &entry : crewLinkTable)
        entry.inUse = 1;
    RosterShip &ship = setUpShip("2.0");
    // EXPECT rather than ASSERT: a failure must not skip the loop below, which frees the shared
    // table for later tests.
    EXPECT_FALSE(ship.roster.isReady());
    EXPECT_EQ(INIT_ERROR, warningAt(ship, 0.0));
    for (CrewLink &entry : crewLinkTable)
        entry.inUse = 0;
}

// The address kept: whole up to 159 characters, else cut there, but never inside a UTF-8 character.
TEST(AddonDownloadAddress, KeptWholeOrCutAtACharacter)
{
    // The limit counts bytes: 157 + 2 = 159 fits, 158 + 2 = 160 loses the whole character and
    // keeps 158, and 157 + 3 = 160 keeps 157.
    const std::string a157(157, 'a'), a158(158, 'a'), a159(159, 'a');
    const std::string eAcute = "\xc3\xa9", euro = "\xe2\x82\xac";
    struct Case {
        const char *what;
        const char *address;
        std::string kept;
    };
    // Named strings, because the table holds only their c_str() pointers.
    const std::string longOne = std::string(300, 'x'), fits = a157 + eAcute, straddles = a158 + eAcute,
                      threeBytes = a157 + euro;
    const Case cases[] = {
        {"none", nullptr, ""},
        {"empty", "", ""},
        {"short", "Doc\\Crew.md", "Doc\\Crew.md"},
        {"159 characters", a159.c_str(), a159},
        {"300 characters", longOne.c_str(), std::string(159, 'x')},
        {"two bytes that end at 159", fits.c_str(), fits},
        {"two bytes across the cut", straddles.c_str(), a158},
        {"three bytes across the cut", threeBytes.c_str(), a157},
    };
    for (const Case &c : cases) {
        // An earlier address is set first, so the null and empty cases pass only if they really
        // clear it.
        setAddonDownloadAddress("something before");
        setAddonDownloadAddress(c.address);
        EXPECT_EQ(c.kept, addonDownloadAddress()) << c.what;
    }
}

// The RUDERO reads the address from its class config: a pilot sees it on the debug line while the
// crew add-on is missing.
class ConfiguredAddressTest : public AddonWarningTest
{
protected:
    // Creates a RUDERO without the add-on and cuts the address out of its first warning. Any
    // failure comes back as a text, so the caller's comparison fails and prints the reason.
    std::string shownAddress()
    {
        removeAddon();
        sim.setSysTime(0.0);
        VESSELSTATUS status;
        memset(&status, 0, sizeof(status));
        status.status = 1;
        host::Result error;
        if (!sim.createVessel("R1", "RUDERO", status, &error)) return "not created: " + error.message;
        sim.step(0.05);
        const std::string line = sim.debugString();
        // Searched from the end, since an address may itself contain " (" before the countdown.
        const size_t end = line.rfind(" (");
        if (line.compare(0, REQUIRE_PREFIX.size(), REQUIRE_PREFIX) != 0 || end == std::string::npos)
            return "no download text: " + line;
        return line.substr(REQUIRE_PREFIX.size(), end - REQUIRE_PREFIX.size());
    }
};

// Expected with the shipped config and also whenever a written config gives no usable value: key
// absent, commented out, empty or after END_PARSE.
const char MANUAL_SECTION[] = "Doc\\RUDERO.md, \"Add-ons it needs\"";

TEST_F(ConfiguredAddressTest, TheShippedConfigPointsToTheManual)
{
    EXPECT_EQ(MANUAL_SECTION, shownAddress());
}

TEST_F(ConfiguredAddressTest, TheConfigsKeySetsTheAddress)
{
    struct Case {
        const char *what;
        std::string lines;
        std::string shown;
    };
    const std::string longValue(300, 'u');
    const Case cases[] = {
        {"no key", "", MANUAL_SECTION},
        {"an address", "CrewAddonDownload = https://addons.test/crew\n", "https://addons.test/crew"},
        {"any case, blanks and a comment", "crewaddondownload =   a mirror, see the forum  ; ours\n",
         "a mirror, see the forum"},
        {"commented out", "; CrewAddonDownload = https://addons.test/crew\n", MANUAL_SECTION},
        {"empty", "CrewAddonDownload =\n", MANUAL_SECTION},
        {"the first of two", "CrewAddonDownload = first\nCrewAddonDownload = second\n", "first"},
        {"after END_PARSE", "END_PARSE\nCrewAddonDownload = https://addons.test/crew\n", MANUAL_SECTION},
        {"too long: cut", "CrewAddonDownload = " + longValue + "\n", std::string(159, 'u')},
    };
    for (const Case &c : cases) {
        // The whole file is replaced, so no key survives from the previous case. It must be
        // written before shownAddress() creates the vessel, and the simulation is cleared
        // afterwards because each round uses the name "R1" again.
        folder.write("Config/Vessels/RUDERO.cfg", "ClassName = RUDERO\nModule = RUDERO\n" + c.lines);
        EXPECT_EQ(c.shown, shownAddress()) << c.what;
        sim.clear();
    }
}

} // namespace
