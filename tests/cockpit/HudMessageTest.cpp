// The HUD message line: formatting into the fixed text, drawing after the standard HUD, and the
// countdown in simulated seconds.
#include "../flight/RuderoVesselTest.h"
#include "host/platform/HudSurface.h"

#include <string.h>

#include <string>

namespace
{

using ruderotest::RuderoVesselTest;

class HudMessage : public RuderoVesselTest
{
protected:
    // Puts a message in place as any writer leaves it.
    static void show(RUDERO &r, const char *text, double seconds = HUD_MESSAGE_SECONDS)
    {
        snprintf(r.hudMessage.text, sizeof(r.hudMessage.text), "%s", text);
        r.hudMessage.timeLeft = seconds;
    }

    // One HUD frame on a fresh surface; what was drawn on it.
    std::vector<host::HudText> frame(::Vessel &v, int width = 800, int height = 600)
    {
        host::HudSurface surface(width, height);
        sim.drawHud(v, width, height, surface.dc());
        return surface.texts();
    }
};

TEST_F(HudMessage, FormatsLikePrintfAndShowsForFifteenSeconds)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    r.hudMessage.timeLeft = 2;
    r.setHudMessage("EVA OK - %s left the ship (%d aboard)", "Peter", 3);
    EXPECT_STREQ(r.hudMessage.text, "EVA OK - Peter left the ship (3 aboard)");
    EXPECT_EQ(r.hudMessage.timeLeft, 15.0);
    r.setHudMessage("Mesh changed");
    EXPECT_STREQ(r.hudMessage.text, "Mesh changed");
}

// A long argument (a vessel name, say) is cut at 255 characters; nothing beyond the text is touched.
TEST_F(HudMessage, LongMessagesAreCutAt255Characters)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    const std::string longName(400, 'x');
    const int32_t viewBefore = r.cockpitViewIndex;
    r.setHudMessage("Welcome aboard %s", longName.c_str());
    EXPECT_EQ(strlen(r.hudMessage.text), 255u);
    EXPECT_EQ(std::string(r.hudMessage.text, 15), "Welcome aboard ");
    EXPECT_EQ(r.hudMessage.timeLeft, 15.0);
    EXPECT_EQ(r.cockpitViewIndex, viewBefore);

    r.setHudMessage("%s", std::string(255, 'y').c_str());
    EXPECT_EQ(std::string(r.hudMessage.text), std::string(255, 'y'));
}

// A message may quote the text it replaces.
TEST_F(HudMessage, MessageMayQuoteTheCurrentText)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    r.setHudMessage("first");
    r.setHudMessage("%s, then %s", r.hudMessage.text, "second");
    EXPECT_STREQ(r.hudMessage.text, "first, then second");
}

TEST_F(HudMessage, DrawsAfterTheStandardHudAtAQuarterOfTheHeight)
{
    struct Case {
        int height;
        int y;
    };
    const Case cases[] = {{600, 150}, {599, 135}, {60, 15}, {59, 0}, {1080, 270}};
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    for (const Case &c : cases) {
        show(r, "Crew ready");
        const int standardBefore = v.standardHudDraws;
        const std::vector<host::HudText> texts = frame(v, 800, c.height);
        EXPECT_EQ(v.standardHudDraws, standardBefore + 1);
        ASSERT_EQ(texts.size(), 1u) << "height " << c.height;
        EXPECT_EQ(texts[0].x, 5);
        EXPECT_EQ(texts[0].y, c.y) << "height " << c.height;
        EXPECT_EQ(texts[0].text, "Crew ready");
    }
    // The standard HUD comes first, with the same mode and size.
    v.calls.clear();
    show(r, "x");
    host::HudSurface surface(640, 480);
    sim.drawHud(v, 640, 480, surface.dc(), 2);
    ASSERT_FALSE(v.calls.empty());
    EXPECT_EQ(v.calls.front().name, "VESSEL2::clbkDrawHUD");
    EXPECT_EQ(v.calls.front().args, (std::vector<double>{2, 640, 480}));
}

// Drawing comes before the countdown: the frame whose subtraction reaches 0 still shows the text.
TEST_F(HudMessage, CountsDownInSimulatedSeconds)
{
    struct Case {
        double step;
        int frames;
    };
    const Case cases[] = {{1.0, 15}, {2.0, 8}, {0.5, 30}, {20.0, 1}};
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    for (const Case &c : cases) {
        sim.step(c.step);
        show(r, "Hello");
        int drawn = 0;
        for (int f = 0; f < 100; f++)
            drawn += (int)frame(v).size();
        EXPECT_EQ(drawn, c.frames) << "step " << c.step;
        EXPECT_EQ(r.hudMessage.timeLeft, 0.0);
    }
}

// While the HUD is not drawn the message keeps its time; a new message replaces the old one at once.
TEST_F(HudMessage, OnlyDrawingCountsDownAndANewMessageReplaces)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    show(r, "old");
    sim.run(30, 1.0);
    EXPECT_EQ(r.hudMessage.timeLeft, 15.0);
    frame(v);
    EXPECT_EQ(r.hudMessage.timeLeft, 14.0);
    r.setHudMessage("new");
    const std::vector<host::HudText> texts = frame(v);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "new");
    EXPECT_EQ(r.hudMessage.timeLeft, 14.0);
}

TEST_F(HudMessage, EmptyTextDrawsNothingVisibleButCountsDown)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    sim.step(1.0);
    show(r, "");
    host::HudSurface surface(800, 600);
    sim.drawHud(v, 800, 600, surface.dc());
    EXPECT_FALSE(surface.inkIn(0, 0, 800, 600));
    EXPECT_EQ(r.hudMessage.timeLeft, 14.0);
}

TEST_F(HudMessage, NothingIsDrawnOnceTheTimeIsUp)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    show(r, "gone", 0);
    EXPECT_TRUE(frame(v).empty());
    show(r, "gone", -3);
    EXPECT_TRUE(frame(v).empty());
    EXPECT_EQ(v.standardHudDraws, 2);
}

} // namespace
