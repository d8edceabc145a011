// The crew add-on warning on the debug line: its texts, the 20 seconds after set-up, the blinking
// last five seconds and the end for good.
#include "CrewTestSupport.h"

#include "CrewAddon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

// The seconds left are not part of this text; the cases append them, as in " (20)".
const std::string REQUIRE_TEXT =
    std::string("RUDERO require \"Universal MMU\" ver 2.0 or higher. Download at ") +
    CREW_ADDON_DOWNLOAD_ADDRESS;
const std::string INIT_ERROR = "RUDERO ERROR UMMU 2.0 not properly initialised in your code.";

class AddonWarningTest : public CrewFixture
{
protected:
    // Set-up at system time 0: the warning, when armed, ends at 20 s.
    RosterShip &setUpShip(const char *versionLine)
    {
        // A null version line stands for an add-on that is not installed. This has to be settled
        // before initCrew, as does the clock below, because the 20 seconds count from set-up.
        if (versionLine)
            installAddon(versionLine);
        else
            removeAddon();
        sim.setSysTime(0.0);
        RosterShip &ship = newShip("Ship");
        ship.roster.initCrew(ship.handle());
        ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0);
        return ship;
    }
    // Runs one step of the warning at the given time and returns what the debug line then holds.
    // The line is not cleared in between, so a step that writes nothing returns the earlier text.
    // Times within a test must rise, since a finished warning does not come back.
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
    // The number is the whole seconds left: at 9.9 s, 10.1 remain and 10 is shown. In the last
    // five seconds the text is there early in each second and blank near its end, as at 15.74 and
    // 15.8.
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
    // The value -1 marks the warning as finished, which is why 45.0 shows nothing.
    EXPECT_EQ(-1.0, ship.roster.warningEndTime);
}

TEST_F(AddonWarningTest, OnceOverTheDebugLineIsLeftToOthers)
{
    RosterShip &ship = setUpShip("1.8");
    // The first step past the end empties the line and closes the warning; later steps must not
    // write to it, or they would wipe other modules' messages.
    warningAt(ship, 21.0);
    strcpy(oapiDebugString(), "someone else's line");
    EXPECT_EQ("someone else's line", warningAt(ship, 22.0));
}

TEST_F(AddonWarningTest, ACurrentAddonShowsNothing)
{
    RosterShip &ship = setUpShip("2.0");
    // A marker text shows that the line is not even emptied, which a comparison with an empty
    // string could not tell.
    strcpy(oapiDebugString(), "untouched");
    for (double now : {0.0, 5.0, 16.0, 25.0})
        EXPECT_EQ("untouched", warningAt(ship, now)) << now;
}

TEST_F(AddonWarningTest, AFailedSetUpShowsTheErrorEveryStep)
{
    installAddon("2.0");
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    // The x limits are given upper before lower, -1 then -7, so the airlock is refused although
    // initCrew succeeded.
    ASSERT_EQ(0, ship.roster.defineAirlock(1, -1, -7, -5, 3, -10, 0)); // linked, but no airlock
    // 30 s lies beyond the 20 seconds of the other warning: this error has no end.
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
    // Unlike the outdated add-on, a missing one ends in a lasting error. The step at 20.5 is the
    // first past the end and only empties the line; the next one, at 21.0, shows the error.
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
    // With each entry marked as used, initCrew finds no place for the ship, even though the add-on
    // is current.
    for (CrewLink &entry : crewLinkTable)
        entry.inUse = 1;
    RosterShip &ship = setUpShip("2.0");
    // EXPECT and not ASSERT: a failed ASSERT would leave the function before the loop that frees
    // the entries again.
    EXPECT_FALSE(ship.roster.isReady());
    EXPECT_EQ(INIT_ERROR, warningAt(ship, 0.0));
    for (CrewLink &entry : crewLinkTable)
        entry.inUse = 0;
}

} // namespace
