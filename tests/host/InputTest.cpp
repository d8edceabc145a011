// InputTest.cpp: pilot input through the host: key states, the input box, HUD drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeTest.h"
#include "host/platform/HudSurface.h"

namespace
{

// Plays the pilot against one loaded probe vessel, P1, and reads the outcome back along three
// paths: the debug line for key states, the host's input box for dialogs, and the drawing surface
// for the HUD. An accepted answer is checked through the value the probe saves, so it has to
// travel from the host into the module and out again. The cockpit test builds on ProbeTest
// directly, because it needs two vessels.
class InputTest : public ProbeTest
{
protected:
    void SetUp() override
    {
        // The base step registers the class HostProbe; the scenario names that class, so loading
        // it first would fail.
        ProbeTest::SetUp();
        loadScenario(probeScenario("P1:HostProbe\nEND\n"));
    }
};

// The modifiers are HELD_ bits joined with |, and the expected text spells out each of them as 0
// or 1.
struct KeyCase {
    DWORD key;
    int modifiers;
    const char *seen; // what the probe found in the key state
};

TEST_F(InputTest, KeyStateHoldsTheKeyAndTheModifiers)
{
    const KeyCase cases[] = {
        {OAPI_KEY_G, host::HELD_NONE, "key 34 down 1 held 1 shift 0 ctrl 0 alt 0"},
        {OAPI_KEY_G, host::HELD_SHIFT, "key 34 down 1 held 1 shift 1 ctrl 0 alt 0"},
        {OAPI_KEY_1, host::HELD_CTRL, "key 2 down 1 held 1 shift 0 ctrl 1 alt 0"},
        {OAPI_KEY_ESCAPE, host::HELD_SHIFT | host::HELD_CTRL | host::HELD_ALT,
         "key 1 down 1 held 1 shift 1 ctrl 1 alt 1"},
    };
    for (const KeyCase &c : cases) {
        EXPECT_EQ(sim.pressKey(vessel("P1"), c.key, c.modifiers), 0);
        EXPECT_EQ(sim.debugString(), c.seen);
    }
    // Shift is passed with the release too, so the key reads 0 while shift still reads 1.
    sim.releaseKey(vessel("P1"), OAPI_KEY_G, host::HELD_SHIFT);
    EXPECT_EQ(sim.debugString(), "key 34 down 0 held 0 shift 1 ctrl 0 alt 0");
}

TEST_F(InputTest, KeyResultIsTheModulesAnswer)
{
    EXPECT_EQ(sim.pressKey(vessel("P1"), OAPI_KEY_K), 1); // opens the input box
    EXPECT_EQ(sim.pressKey(vessel("P1"), OAPI_KEY_Q), 0);
}

TEST_F(InputTest, InputBoxWaitsForAnAnswerAndStaysOpenOnRefusal)
{
    EXPECT_EQ(sim.inputBox(), nullptr);
    // Without an open box an answer is turned down with false, the same result as a refused
    // answer.
    EXPECT_FALSE(sim.answerInput("5")); // nothing open
    sim.pressKey(vessel("P1"), OAPI_KEY_K);
    const host::InputBox *box = sim.inputBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Probe value");
    EXPECT_EQ(box->initialText, "7");
    EXPECT_EQ(box->vislen, 10);
    EXPECT_EQ(box->owner, &vessel("P1"));

    // The module refuses this text, so the box must outlast the call; only then can the second
    // answer, 12, be taken and close it.
    EXPECT_FALSE(sim.answerInput("not a number"));
    ASSERT_NE(sim.inputBox(), nullptr); // refused: the box is still there
    EXPECT_TRUE(sim.answerInput("12"));
    EXPECT_EQ(sim.inputBox(), nullptr);
    EXPECT_EQ(probeValue(vessel("P1")), 12);
}

TEST_F(InputTest, CancelledInputBoxNeverReachesTheModule)
{
    sim.pressKey(vessel("P1"), OAPI_KEY_K);
    EXPECT_TRUE(sim.cancelInput());
    EXPECT_EQ(sim.inputBox(), nullptr);
    EXPECT_FALSE(sim.cancelInput());
    EXPECT_FALSE(sim.answerInput("12"));
    // 0 is the value the probe saves when no answer arrived; probeValue would give -1 if the saved
    // lines held no PROBE_VALUE.
    EXPECT_EQ(probeValue(vessel("P1")), 0);
}

TEST_F(InputTest, HudGetsItsSizeAndCentreAndTheStandardHudIsNoted)
{
    host::HudSurface surface(800, 600);
    sim.drawHud(vessel("P1"), 800, 600, surface.dc());
    EXPECT_EQ(vessel("P1").standardHudDraws, 1);
    auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 1u);
    // The text is placed at the centre handed to the module: 800 / 2 = 400 and 600 / 2 = 300.
    EXPECT_EQ(texts[0].x, 400);
    EXPECT_EQ(texts[0].y, 300);
    EXPECT_EQ(texts[0].text, "P1 800x600");
    EXPECT_TRUE(surface.inkIn(400, 300, 480, 316));
}

TEST_F(ProbeTest, CockpitRegistrationsGoToTheVesselWhoseCockpitLoads)
{
    // The focus is deliberately on the other vessel: registrations that followed the focus would
    // land on P1 and fail the last two checks.
    loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n")); // P1 has the focus
    ::Vessel &p2 = vessel("P2");
    EXPECT_FALSE(sim.loadVC(p2, 2));
    EXPECT_TRUE(p2.vcNeighboursSet);
    EXPECT_EQ(std::vector<int>(p2.vcNeighbours, p2.vcNeighbours + 4), (std::vector<int>{2, 3, 4, 5}));
    ASSERT_EQ(p2.vcMfds.size(), 1u);
    EXPECT_EQ(p2.vcMfds[0].mfd, MFD_RIGHT);
    EXPECT_EQ(p2.vcMfds[0].spec.nmesh, 1u);
    EXPECT_EQ(p2.vcMfds[0].spec.ngroup, 62u);
    ASSERT_EQ(p2.cockpitDirections.size(), 1u);
    EXPECT_DOUBLE_EQ(p2.cockpitDirections[0].polar, 0.5);
    EXPECT_FALSE(p2.cockpitDirections[0].transition);
    EXPECT_FALSE(vessel("P1").vcNeighboursSet);
    EXPECT_TRUE(vessel("P1").cockpitDirections.empty());
}

} // namespace
