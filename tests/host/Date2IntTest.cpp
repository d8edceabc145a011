// Date2IntTest.cpp: the glue's date conversion: build date text to YYMMDD, bad text to 0.
#include <gtest/gtest.h>

#include <string>

#include "OrbiterAPI.h"

// Runs texts through Date2Int and compares each number it returns, then gives it a null pointer
// and a text of 10000 characters.
OAPIFUNC int Date2Int(char *date);

namespace
{

struct DateCase {
    const char *text;
    int expected;
};

TEST(Date2Int, ConvertsBuildDatesAndRejectsOtherText)
{
    // The year keeps its last two digits and leading zeros vanish in the int: Jan 1 2000 is
    // 000101, so 101.
    const DateCase cases[] = {
        {"Aug 30 2010", 100830},
        {"Feb  5 2013", 130205},
        {"Feb 5 2013", 130205},
        {"Dec 31 1999", 991231},
        {"Jan  1 2000", 101},
        {"", 0},
        {"Aug", 0},
        {"Foo 30 2010", 0},
        {"aug 30 2010", 0},
        {"Aug 32 2010", 0},
        {"Aug  0 2010", 0},
        {"Aug 30 10", 0},
        {"Aug30 2010", 0},
        {"Aug 30 2010x", 0},
        {"Aug 30 20100", 0},
        {"Aug 3x 2010", 0},
    };
    for (const DateCase &c : cases) {
        // Date2Int takes a non-const pointer, so the literal is copied; for "" &buf[0] points at
        // the terminator.
        std::string buf = c.text;
        EXPECT_EQ(Date2Int(&buf[0]), c.expected) << '"' << c.text << '"';
    }
}

TEST(Date2Int, SurvivesNullAndLongText)
{
    EXPECT_EQ(Date2Int(nullptr), 0);
    std::string longText(10000, 'A');
    EXPECT_EQ(Date2Int(&longText[0]), 0);
}

} // namespace
