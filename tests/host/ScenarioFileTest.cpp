// ScenarioFileTest.cpp: the scenario file layout: what is read, what is written, and clear errors
// naming file and line for malformed files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeTest.h"
#include "host/Scenario.h"

namespace
{

// One sample holds every kind of block the parser tests look at, so reading and rewriting are
// checked on the same text. The tests count its lines and entries: adding or removing a line above
// Alpha shifts the ship line number expected below, and a further Help-like line or block changes
// the expected sizes.
const char *const FULL = "BEGIN_DESC\n"
                         "A test scenario.\n"
                         "  Indented text stays as it is.\n"
                         "END_DESC\n"
                         "\n"
                         "BEGIN_ENVIRONMENT\n"
                         "  System Sol\n"
                         "  Date MJD 51982.25\n"
                         "  Help none\n"
                         "END_ENVIRONMENT\n"
                         "\n"
                         "BEGIN_FOCUS\n"
                         "  Ship Beta\n"
                         "END_FOCUS\n"
                         "\n"
                         "BEGIN_CAMERA\n"
                         "  TARGET Beta\n"
                         "END_CAMERA\n"
                         "\n"
                         "BEGIN_SHIPS\n"
                         "Alpha:HostProbe\n"
                         "  STATUS Landed Earth\n"
                         "  POS 1.0 2.0\n"
                         "END\n"
                         "Beta:HostProbe\n"
                         "END\n"
                         "END_SHIPS\n";

TEST(ScenarioFile, ReadsEveryBlock)
{
    host::Scenario s;
    host::Result r = host::parseScenario(FULL, "Full.scn", s);
    ASSERT_TRUE(r.ok) << r.message;
    // The size checks are ASSERTs because the indexing after them would run past the end of a
    // shorter vector; an EXPECT would carry on into it.
    ASSERT_EQ(s.description.size(), 2u);
    EXPECT_EQ(s.description[1], "  Indented text stays as it is.");
    EXPECT_EQ(s.system, "Sol");
    EXPECT_DOUBLE_EQ(s.mjd, 51982.25);
    // System and Date go to fields of their own; another line of the block is kept here as text,
    // without its indent, unlike a description line, which keeps its leading spaces.
    ASSERT_EQ(s.environmentExtra.size(), 1u);
    EXPECT_EQ(s.environmentExtra[0], "Help none");
    EXPECT_EQ(s.focus, "Beta");
    // A block without fields of its own is kept under its tag less the BEGIN_ prefix, so
    // BEGIN_CAMERA gives CAMERA.
    ASSERT_EQ(s.otherBlocks.size(), 1u);
    EXPECT_EQ(s.otherBlocks[0].tag, "CAMERA");
    ASSERT_EQ(s.ships.size(), 2u);
    EXPECT_EQ(s.ships[0].name, "Alpha");
    EXPECT_EQ(s.ships[0].className, "HostProbe");
    EXPECT_EQ(s.ships[0].line, 21);
    ASSERT_EQ(s.ships[0].lines.size(), 2u);
    EXPECT_EQ(s.ships[0].lines[1], "POS 1.0 2.0"); // starting at its key
    EXPECT_TRUE(s.ships[1].lines.empty());
}

TEST(ScenarioFile, WritingAndReadingAgainChangesNothing)
{
    host::Scenario first, second;
    ASSERT_TRUE(host::parseScenario(FULL, "Full.scn", first).ok);
    std::string written = host::writeScenario(first);
    host::Result r = host::parseScenario(written, "Written.scn", second);
    ASSERT_TRUE(r.ok) << r.message << "\n" << written;
    // The second text is compared with the first written one, not with FULL, because writing
    // normalises: the date 51982.25 gains its trailing zeros. From then on the text must stay the
    // same.
    EXPECT_EQ(host::writeScenario(second), written);
    EXPECT_NE(written.find("Alpha:HostProbe\n  STATUS Landed Earth\n  POS 1.0 2.0\nEND\n"), std::string::npos)
        << written;
    // The simulator writes the date to ten decimals.
    EXPECT_NE(written.find("  Date MJD 51982.2500000000\n"), std::string::npos) << written;
}

TEST(ScenarioFile, WindowsLineEndsAndByteOrderMarkAreRead)
{
    host::Scenario s;
    // The literal is split after the three mark bytes because a hex escape takes in every hex
    // digit that follows, and the B of BEGIN is one.
    host::Result r = host::parseScenario("\xEF\xBB\xBF"
                                         "BEGIN_SHIPS\r\nA:HostProbe\r\n  POS 1 2\r\nEND\r\nEND_SHIPS\r\n",
                                         "Crlf.scn", s);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(s.ships.size(), 1u);
    // Equality with the bare text shows that both the indent and the carriage return are gone.
    EXPECT_EQ(s.ships[0].lines, std::vector<std::string>{"POS 1 2"});
}

TEST(ScenarioFile, LongLinesAreKeptWhole)
{
    // With its indent and key the line comes to 100007 characters, so a fixed-size line buffer
    // would cut or split it.
    std::string value(100000, 'x');
    std::string text = "BEGIN_SHIPS\nA:HostProbe\n  NOTE " + value + "\nEND\nEND_SHIPS\n";
    host::Scenario s;
    ASSERT_TRUE(host::parseScenario(text, "Long.scn", s).ok);
    ASSERT_EQ(s.ships.at(0).lines.size(), 1u);
    EXPECT_EQ(s.ships[0].lines[0], "NOTE " + value);
}

// One row of a table of bad scenarios, used for parse errors and for load errors alike: what
// labels a failed check, line is the line the message must name, counted from 1, and fragment is
// text it must contain.
struct Malformed {
    const char *what;
    const char *text;
    int line;
    const char *fragment;
};

TEST(ScenarioFile, MalformedFilesNameFileAndLine)
{
    const Malformed cases[] = {
        {"ship without END", "BEGIN_SHIPS\nA:HostProbe\n  POS 1 2\nEND_SHIPS\n", 2, "no END"},
        {"ship without END at the end of file", "BEGIN_SHIPS\nA:HostProbe\n  POS 1 2\n", 2, "no END"},
        {"ship line without a colon", "BEGIN_SHIPS\nA HostProbe\nEND\nEND_SHIPS\n", 2, "<name>:<class>"},
        {"ship without a class", "BEGIN_SHIPS\nA:\nEND\nEND_SHIPS\n", 2, "without a class"},
        {"ship without a name", "BEGIN_SHIPS\n:HostProbe\nEND\nEND_SHIPS\n", 2, "without a name"},
        {"ships never closed", "\nBEGIN_SHIPS\nA:HostProbe\nEND\n", 2, "without END_SHIPS"},
        {"description never closed", "BEGIN_DESC\ntext\n", 1, "without END_DESC"},
        {"block inside a block", "BEGIN_CAMERA\nBEGIN_HUD\nEND_HUD\nEND_CAMERA\n", 2, "inside BEGIN_CAMERA"},
        {"date not a number", "BEGIN_ENVIRONMENT\n  Date MJD soon\nEND_ENVIRONMENT\n", 2, "Date MJD"},
        {"text outside blocks", "\n\nstray words\n", 3, "outside a block"},
        {"focus on a missing ship", "BEGIN_FOCUS\n  Ship Z\nEND_FOCUS\nBEGIN_SHIPS\nEND_SHIPS\n", 2,
         "focus vessel"},
    };
    for (const Malformed &c : cases) {
        // A new scenario for each row keeps what one failed parse left behind out of the next.
        host::Scenario s;
        host::Result r = host::parseScenario(c.text, "Scenarios\\Bad.scn", s);
        EXPECT_FALSE(r.ok) << c.what;
        std::string prefix = "Scenarios\\Bad.scn:" + std::to_string(c.line) + ": ";
        // A result of 0 means the message starts with the prefix, for example
        // "Scenarios\Bad.scn:2: "; a message shorter than the prefix compares unequal and fails
        // the check.
        EXPECT_EQ(r.message.compare(0, prefix.size(), prefix), 0) << c.what << ": " << r.message;
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << c.what << ": " << r.message;
    }
}

// Errors found only when the vessels are made: the class, its configuration, its module.
TEST_F(ProbeTest, LoadingErrorsNameFileAndLineAndLeaveNoVessel)
{
    // This class has a configuration but no Module line, while Missing below names a module that
    // has no file; the two fail at different steps of loading.
    folder.write("Config/Vessels/NoModule.cfg", "ClassName = NoModule\n");
    folder.addClass("Missing", "NotBuilt");
    const Malformed cases[] = {
        {"unknown class", "BEGIN_SHIPS\nP1:HostProbe\nEND\nX:Nowhere\nEND\nEND_SHIPS\n", 4,
         "unknown vessel class"},
        {"class without module", "BEGIN_SHIPS\nX:NoModule\nEND\nEND_SHIPS\n", 2, "names no Module"},
        {"module file missing", "BEGIN_SHIPS\nX:Missing\nEND\nEND_SHIPS\n", 2, "Modules\\NotBuilt.dll"},
    };
    for (const Malformed &c : cases) {
        // The text is handed over directly and Bad.scn is not written here; the name serves to
        // build the expected message prefix.
        host::Result r = sim.loadScenarioText(c.text, "Scenarios\\Bad.scn");
        EXPECT_FALSE(r.ok) << c.what;
        std::string prefix = "Scenarios\\Bad.scn:" + std::to_string(c.line) + ": ";
        EXPECT_EQ(r.message.compare(0, prefix.size(), prefix), 0) << c.what << ": " << r.message;
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << c.what << ": " << r.message;
        // The same simulation runs through all rows, so a vessel left by one would also be there
        // when the next is loaded.
        EXPECT_TRUE(sim.vessels().empty()) << c.what;
    }
    // A file that is not there has no line to blame, so only its path is looked for in the
    // message.
    host::Result r = sim.loadScenario("Scenarios\\NotThere.scn");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Scenarios\\NotThere.scn"), std::string::npos) << r.message;
}

TEST_F(ProbeTest, ScenarioNamesMatchFilesWithoutRegardToCase)
{
    // The file is written as Mixed.scn and asked for with other case in both folder and file name,
    // which on a case-sensitive file system takes more than opening the path as given.
    folder.write("Scenarios/Mixed.scn", probeScenario("P1:HostProbe\nEND\n"));
    host::Result r = sim.loadScenario("SCENARIOS\\mixed.SCN");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim.vessels().size(), 1u);
}

} // namespace
