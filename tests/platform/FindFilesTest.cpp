// FindFilesTest.cpp: listing a simulator folder with FindFirstFileA / FindNextFileA / FindClose.
// On Windows these are the real calls, so the same cases hold the Linux ones to Windows' behaviour.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace
{

struct Found {
    std::string name;
    bool folder;
    // Lets EXPECT_EQ compare whole listings, position by position.
    bool operator==(const Found &o) const { return name == o.name && folder == o.folder; }
};

// Used by GoogleTest when a comparison fails; a folder shows with a trailing slash.
std::ostream &operator<<(std::ostream &out, const Found &f)
{
    return out << f.name << (f.folder ? "/" : "");
}

// Everything the pattern lists, sorted by name; the order the calls give is Windows' own affair.
std::vector<Found> findAll(const char *pattern, bool *handleValid = nullptr)
{
    std::vector<Found> found;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern, &data);
    // Lets a caller see that the search itself was refused, not just that the list is empty.
    if (handleValid) *handleValid = find != INVALID_HANDLE_VALUE;
    if (find == INVALID_HANDLE_VALUE) return found;
    // The first call has already filled in one entry, so it is stored before the next is asked
    // for.
    do {
        found.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find, &data));
    EXPECT_FALSE(FindNextFileA(find, &data)) << "the listing stays at its end";
    EXPECT_TRUE(FindClose(find));
    // Names sort by character code, capitals before small letters, and the expected lists must be
    // written in that order.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.name < b.name; });
    return found;
}

class FindFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The names differ in case, ending and number of dashes so that each pattern has something
        // to leave out: notes.cfg.bak, for one, contains .cfg but does not end in it.
        scratch.makeFile("Config/UMMUIdConfig/ummuPILOT-pilot-Capt.cfg");
        scratch.makeFile("Config/UMMUIdConfig/b-doc-Doc.CFG");
        scratch.makeFile("Config/UMMUIdConfig/a-b-C.cfg");
        scratch.makeFile("Config/UMMUIdConfig/readme.txt");
        scratch.makeFile("Config/UMMUIdConfig/notes.cfg.bak");
        scratch.makeFolder("Config/UMMUIdConfig/folder.cfg");
        scratch.makeFolder("Config/Empty");
    }
    ScratchFolder scratch;
};

struct FindCase {
    const char *pattern;
    std::vector<Found> expected;
};

TEST_F(FindFiles, ListsWhatThePatternMatchesWithoutRegardToCase)
{
    // The patterns vary case and slash direction against the names made in SetUp, and the results
    // must carry the spelling on disk. "?-B-c.cfg" finds a-b-C.cfg alone, since the question mark
    // stands for one character. The last pattern has no wildcard and gives the folder itself, not
    // its contents.
    const FindCase cases[] = {
        {"config\\UMMUIdConfig\\*.cfg",
         {{"a-b-C.cfg", false},
          {"b-doc-Doc.CFG", false},
          {"folder.cfg", true},
          {"ummuPILOT-pilot-Capt.cfg", false}}},
        {"CONFIG\\ummuidconfig\\*.CFG",
         {{"a-b-C.cfg", false},
          {"b-doc-Doc.CFG", false},
          {"folder.cfg", true},
          {"ummuPILOT-pilot-Capt.cfg", false}}},
        {"config/UMMUIdConfig/?-B-c.cfg", {{"a-b-C.cfg", false}}},
        {"config\\UMMUIdConfig\\u*-*-c*.cfg", {{"ummuPILOT-pilot-Capt.cfg", false}}},
        {"config\\UMMUIdConfig\\README.TXT", {{"readme.txt", false}}},
        {"config\\UMMUIdConfig\\*.txt", {{"readme.txt", false}}},
        {"config\\UMMUIdConfig", {{"UMMUIdConfig", true}}},
    };
    for (const FindCase &c : cases)
        EXPECT_EQ(findAll(c.pattern), c.expected) << c.pattern;
}

TEST_F(FindFiles, GivesTheFolderEntriesOnlyForAStar)
{
    std::vector<Found> all = findAll("config\\Empty\\*");
    EXPECT_EQ(all, (std::vector<Found>{{".", true}, {"..", true}}));
    // Starts as true so that the check below proves the call reported a failure.
    bool valid = true;
    EXPECT_TRUE(findAll("config\\Empty\\*.cfg", &valid).empty());
    EXPECT_FALSE(valid);
}

TEST_F(FindFiles, FailsCleanlyWhenNothingIsThere)
{
    // In turn: a missing folder, a missing parent, a folder where nothing matches, and a trailing
    // backslash with no name after it. No handle is opened, so there is none to close.
    const char *patterns[] = {"config\\Missing\\*.cfg", "nowhere\\UMMUIdConfig\\*.cfg",
                              "config\\UMMUIdConfig\\*.xyz", "config\\UMMUIdConfig\\"};
    for (const char *pattern : patterns) {
        WIN32_FIND_DATAA data;
        EXPECT_EQ(FindFirstFileA(pattern, &data), INVALID_HANDLE_VALUE) << pattern;
    }
}

TEST_F(FindFiles, FillsTheFileDetails)
{
    scratch.makeFile("Config/sized.cfg", "twelve bytes");
    WIN32_FIND_DATAA data;
    // Asked for in capitals, yet the name must come back as it was created.
    HANDLE find = FindFirstFileA("config\\SIZED.cfg", &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "sized.cfg");
    EXPECT_EQ(data.nFileSizeLow, 12u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // The high half counts steps of 2^32 times 100 ns, about seven minutes, so any present-day
    // time makes it nonzero.
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u) << "a time after 1601";
    EXPECT_TRUE(FindClose(find));
}

} // namespace
