// The two calls the vessel makes through its id: made only with an id in 0..59, an option in 1..17
// and a file name, and only when the add-on's routine was found; its result is handed back.
#include "SoundClientFixture.h"

#include <string>
#include <vector>

namespace soundtest
{
namespace
{

// Stands in for the add-on's routines. SetUp puts two fakes into the client's soundRoutines table;
// each records its arguments in calls and returns ROUTINE_RESULT, so a test sees whether
// setSoundOption or replaceStockSound got through, what arrived and what came back. The fakes and
// tests share calls, so it is emptied before every test and every table row.
struct Call {
    int soundId, number, value;
    const char *fileName;
};
std::vector<Call> calls;
constexpr int ROUTINE_RESULT = 7; // neither 0 nor 1, so that it cannot be mistaken for the client's own

// FARPROC hides the signature, so the compiler can't check that these parameters and the calling
// convention match the client's call.
int __cdecl fakeSoundOption(int soundId, int option, int value)
{
    calls.push_back({soundId, option, value, nullptr});
    return ROUTINE_RESULT;
}

int __cdecl fakeReplaceStockSound(int soundId, char *fileName, int stockSound)
{
    // Here number holds the stock sound and value is unused. The file name is kept as a pointer,
    // not copied, so the caller's array must outlive the checks.
    calls.push_back({soundId, stockSound, 0, fileName});
    return ROUTINE_RESULT;
}

class SoundCallsTest : public SoundClientTest
{
protected:
    void SetUp() override
    {
        // The base SetUp clears every slot, so it must run before the fakes are put in.
        SoundClientTest::SetUp();
        calls.clear();
        soundRoutines[SOUND_OPTION] = (FARPROC)(void (*)(void))fakeSoundOption;
        soundRoutines[SOUND_REPLACE_STOCK_SOUND] = (FARPROC)(void (*)(void))fakeReplaceStockSound;
    }
};

TEST_F(SoundCallsTest, SetSoundOptionCallsOnlyForAnIdAndAnOptionInRange)
{
    struct Case {
        int soundId, option;
        bool called;
    };
    // Both ends of each range appear with their neighbours: ids 0 and 59 pass, -1 and 60 do not;
    // options 1 and 17 pass, 0 and 18 do not. Each refused row breaks just one limit, so a failure
    // points to it.
    const Case cases[] = {
        {0, 1, true},   {0, 17, true},  {59, 5, true},  {30, 13, true},  {0, 0, false},    {0, 18, false},
        {0, -1, false}, {-1, 5, false}, {60, 5, false}, {-60, 5, false}, {1000, 5, false},
    };
    for (const Case &c : cases) {
        calls.clear();
        const int result = setSoundOption(c.soundId, c.option, 1);
        SCOPED_TRACE("id " + std::to_string(c.soundId) + " option " + std::to_string(c.option));
        if (c.called) {
            EXPECT_EQ(result, ROUTINE_RESULT);
            // Must stop the test on failure, since calls[0] is read next.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].soundId, c.soundId);
            EXPECT_EQ(calls[0].number, c.option);
            EXPECT_EQ(calls[0].value, 1);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(SoundCallsTest, ReplaceStockSoundCallsOnlyForAnIdInRangeAndAFileName)
{
    // An array rather than a literal, because the parameter is a plain char pointer.
    char wave[] = "Sound\\Vessel\\KELDAROUTPOST\\ambient.wav";
    struct Case {
        int soundId;
        char *fileName;
        bool called;
    };
    const Case cases[] = {
        {0, wave, true}, {59, wave, true}, {-1, wave, false}, {60, wave, false}, {0, nullptr, false},
    };
    for (const Case &c : cases) {
        calls.clear();
        const int result = replaceStockSound(c.soundId, c.fileName, 15);
        SCOPED_TRACE("id " + std::to_string(c.soundId) + (c.fileName ? " with" : " without") + " a file");
        if (c.called) {
            EXPECT_EQ(result, ROUTINE_RESULT);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].soundId, c.soundId);
            // Compares addresses, not characters, so a copy with equal text would fail.
            EXPECT_EQ(calls[0].fileName, wave) << "the add-on gets the vessel's text itself";
            EXPECT_EQ(calls[0].number, 15);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(SoundCallsTest, NoCallWithoutTheAddOnsRoutine)
{
    char wave[] = "ambient.wav";
    // Undoes what SetUp installed. The arguments below are all in range, so only the empty slots
    // can explain the 0.
    soundRoutines[SOUND_OPTION] = nullptr;
    soundRoutines[SOUND_REPLACE_STOCK_SOUND] = nullptr;
    EXPECT_EQ(setSoundOption(0, 5, 0), 0);
    EXPECT_EQ(replaceStockSound(0, wave, 15), 0);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace soundtest
