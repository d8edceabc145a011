// HudSurfaceTest.cpp: TextOutA on a HUD surface: what was drawn, where, and that it shows.
#include <gtest/gtest.h>

#include <windows.h>

#include "host/platform/HudSurface.h"

namespace
{

class HudSurfaceText : public ::testing::Test
{
protected:
    // The routing must be in place before a test draws; if it fails, the assertion keeps the test
    // body from running.
    void SetUp() override
    {
#ifdef _WIN32
        // The test program calls TextOutA itself, as a module would.
        ASSERT_TRUE(host::routeModuleTextOut(GetModuleHandleA(nullptr)));
#endif
    }
    // Built anew for each test, so no text or ink carries over.
    host::HudSurface surface{800, 600};
};

TEST_F(HudSurfaceText, RecordsEachCallWithItsPositionAndLength)
{
    ASSERT_NE(surface.dc(), nullptr);
    EXPECT_TRUE(TextOutA(surface.dc(), 5, 150, "Gear down", 9));
    EXPECT_TRUE(TextOutA(surface.dc(), 5, 165, "abcdef", 3));
    std::vector<host::HudText> texts = surface.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 5);
    EXPECT_EQ(texts[0].y, 150);
    EXPECT_EQ(texts[0].text, "Gear down");
    EXPECT_EQ(texts[1].y, 165);
    EXPECT_EQ(texts[1].text, "abc") << "only the given number of characters";
    surface.clear();
    EXPECT_TRUE(surface.texts().empty());
}

TEST_F(HudSurfaceText, RefusesANullDeviceContext)
{
    // The text and length are valid, leaving the null context as the only reason to refuse.
    EXPECT_FALSE(TextOutA(nullptr, 5, 150, "lost", 4));
    EXPECT_TRUE(surface.texts().empty());
}

TEST_F(HudSurfaceText, ShowsTextWhereItWasDrawn)
{
    EXPECT_FALSE(surface.inkIn(0, 0, 800, 600)) << "a new surface is blank";
    ASSERT_TRUE(TextOutA(surface.dc(), 5, 150, "EVA OK", 6));
    // The box is six cells wide, one for each character of "EVA OK" with its space, and one cell
    // high.
    EXPECT_TRUE(
        surface.inkIn(5, 150, 5 + 6 * host::HudSurface::CELL_WIDTH, 150 + host::HudSurface::CELL_HEIGHT));
    EXPECT_FALSE(surface.inkIn(0, 0, 800, 140)) << "nothing above the line";
    EXPECT_FALSE(surface.inkIn(0, 180, 800, 600)) << "nothing below the line";
    EXPECT_FALSE(surface.inkIn(200, 0, 800, 600)) << "nothing right of the text";
    // Clearing must remove the drawn ink as well as the recorded calls.
    surface.clear();
    EXPECT_FALSE(surface.inkIn(0, 0, 800, 600));
}

TEST_F(HudSurfaceText, DrawsNothingVisibleForAnEmptyText)
{
    // The call still counts as a success and is recorded, so the record and the ink are checked
    // separately.
    EXPECT_TRUE(TextOutA(surface.dc(), 5, 150, "", 0));
    ASSERT_EQ(surface.texts().size(), 1u);
    EXPECT_EQ(surface.texts()[0].text, "");
    EXPECT_FALSE(surface.inkIn(0, 0, 800, 600));
}

} // namespace
