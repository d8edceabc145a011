// The client's log: header only in a log it creates, entries appended, at most 101 per load, and
// nothing at all (and no failure) when the file can be neither opened nor created.
#include "SoundClientFixture.h"
#include "SoundTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace soundtest
{
namespace
{

TEST_F(SoundClientTest, CreatesTheLogWithItsHeaderOnceAndAppendsEveryEntry)
{
    writeSoundLog("first", "");
    writeSoundLog("second", "");
    EXPECT_EQ(logLines(folder), expectedLog({"first", "second"}));
    EXPECT_EQ(soundLogCount, 2);
}

TEST_F(SoundClientTest, AppendsToALogOfAnEarlierRunWithoutAHeader)
{
    folder.write(LOG_FILE, "Orbiter Sound Log Started\nfrom an earlier run\n");
    writeSoundLog("now", "");
    EXPECT_EQ(logLines(folder),
              (std::vector<std::string>{LOG_STARTED, "from an earlier run", LOG_ENTRY, "now", ""}));
}

TEST_F(SoundClientTest, LeavesOutTheLineOfAnAbsentText)
{
    struct Case {
        const char *message;
        const char *detail;
        std::vector<std::string> entry;
    };
    const Case cases[] = {
        {"message", "detail", {LOG_ENTRY, "message", "detail"}},
        {"message", nullptr, {LOG_ENTRY, "message"}},
        {nullptr, "detail", {LOG_ENTRY, "detail"}},
        {nullptr, nullptr, {LOG_ENTRY}},
        {"", "", {LOG_ENTRY, "", ""}},
    };
    for (const Case &c : cases) {
        folder.remove(LOG_FILE);
        writeSoundLog(c.message, c.detail);
        std::vector<std::string> expected = {LOG_STARTED, LOG_STARS, ""};
        expected.insert(expected.end(), c.entry.begin(), c.entry.end());
        EXPECT_EQ(logLines(folder), expected)
            << (c.message ? c.message : "(null)") << " / " << (c.detail ? c.detail : "(null)");
    }
}

TEST_F(SoundClientTest, WritesTextsAsTheyAreEvenWithPercentSigns)
{
    writeSoundLog("100% %s %n done", "%d");
    EXPECT_EQ(logLines(folder),
              (std::vector<std::string>{LOG_STARTED, LOG_STARS, "", LOG_ENTRY, "100% %s %n done", "%d"}));
}

TEST_F(SoundClientTest, TakesAtMost101EntriesPerLoad)
{
    for (int i = 0; i < 105; i++)
        writeSoundLog("again", "");
    const std::vector<std::string> lines = logLines(folder);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LOG_ENTRY), 101);
    EXPECT_EQ(lines.size(), 3u + 3u * 101u);
    EXPECT_EQ(soundLogCount, 101);

    // Full means full: not even a new log is begun.
    folder.remove(LOG_FILE);
    writeSoundLog("later", "");
    EXPECT_FALSE(folder.exists(LOG_FILE));
}

TEST_F(SoundClientTest, WritesNothingAndGoesOnWhenTheLogCanBeNeitherOpenedNorCreated)
{
    // A folder of the log's name cannot be opened as a file nor replaced by one, on either platform.
    std::filesystem::create_directory(LOG_FILE);
    writeSoundLog("lost", "");
    EXPECT_TRUE(std::filesystem::is_directory(LOG_FILE));
    EXPECT_TRUE(std::filesystem::is_empty(LOG_FILE));
    EXPECT_EQ(soundLogCount, 0) << "an entry never written is not counted";

    std::filesystem::remove(LOG_FILE);
    writeSoundLog("kept", "");
    EXPECT_EQ(logLines(folder), expectedLog({"kept"}));
}

} // namespace
} // namespace soundtest
