// PathsTest.cpp: simulator file names reach the files they name, whatever the case or separator.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlatformTestSupport.h"
#include "host/platform/Paths.h"

namespace
{

// Checks host::resolvePath from two sides: the string it returns, and the file reached by opening
// that string. The fixture lays out a small tree in the scratch folder, which is also the working
// folder, so relative names are matched against known spellings. On Windows a name must come back
// unchanged; on Linux separators become '/' and existing parts take their stored case.
class ResolvePath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scratch.makeFile("Config/Vessels/RUDERO.cfg", "rudero");
        scratch.makeFile("Meshes/UMmu/ver.dtf", "version");
        scratch.makeFile("Scenarios/Demo.scn", "demo");
    }
    ScratchFolder scratch;
};

// A missing file gives "" just as an empty one would, so the fixture's files hold distinct,
// non-empty texts.
std::string readResolved(const std::string &name)
{
    std::ifstream in(host::resolvePath(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PathCase {
    const char *name;    // as a module or scenario gives it
    const char *onLinux; // the path it becomes on Linux
};

// The rows depend on the fixture's tree. "MESHES/ummu\\VER.dtf" mixes separators, and each of its
// three parts takes the stored spelling: Meshes, UMmu, ver.dtf.
const PathCase PATH_CASES[] = {
    {"Config\\Vessels\\RUDERO.cfg", "Config/Vessels/RUDERO.cfg"},
    {"config\\vessels\\rudero.CFG", "Config/Vessels/RUDERO.cfg"},
    {"MESHES/ummu\\VER.dtf", "Meshes/UMmu/ver.dtf"},
    {"config\\\\Vessels\\rudero.cfg", "Config/Vessels/RUDERO.cfg"}, // doubled separator
    {".\\scenarios\\demo.scn", "./Scenarios/Demo.scn"},
    {"config\\UMmutmp.cfg", "Config/UMmutmp.cfg"},                   // new file in an existing folder
    {"config\\NewFolder\\Sub\\A.cfg", "Config/NewFolder/Sub/A.cfg"}, // missing parts as written
    {"config\\", "Config/"},
    {"", ""},
};

TEST_F(ResolvePath, GivesThePathThisPlatformOpens)
{
    for (const PathCase &c : PATH_CASES) {
#ifdef _WIN32
        EXPECT_EQ(host::resolvePath(c.name), c.name) << "Windows opens simulator names as they are";
#else
        EXPECT_EQ(host::resolvePath(c.name), c.onLinux) << c.name;
#endif
    }
}

TEST_F(ResolvePath, ReachesExistingFilesWhateverTheCase)
{
    EXPECT_EQ(readResolved("config\\VESSELS\\rudero.cfg"), "rudero");
    EXPECT_EQ(readResolved("meshes/ummu/VER.DTF"), "version");
    EXPECT_EQ(readResolved("Scenarios\\demo.SCN"), "demo");
    EXPECT_EQ(readResolved("Scenarios\\missing.scn"), "");
}

TEST_F(ResolvePath, CreatesNewFilesInTheExistingFolder)
{
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is listed.
    std::ofstream(host::resolvePath("CONFIG\\vessels\\New.cfg")) << "new";
    EXPECT_EQ(scratch.list("Config/Vessels"), (std::vector<std::string>{"New.cfg", "RUDERO.cfg"}));
    // A stray "CONFIG" folder beside the existing one would show up here.
    EXPECT_EQ(scratch.list(), (std::vector<std::string>{"Config", "Meshes", "Scenarios"}));
}

TEST_F(ResolvePath, PrefersTheExactNameAndMapsAbsolutePaths)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders cannot differ only in case, and Windows paths are used as given";
#else
    scratch.makeFile("Sound/a.wav", "mixed");
    scratch.makeFile("SOUND/a.wav", "upper");
    scratch.makeFile("sound/a.wav", "lower");
    EXPECT_EQ(host::resolvePath("SOUND\\a.wav"), "SOUND/a.wav");
    EXPECT_EQ(host::resolvePath("sound\\a.wav"), "sound/a.wav");
    // No folder is spelled this way, so byte order decides: 'O' (0x4F) sorts before 'o' (0x6F),
    // which puts SOUND ahead of Sound and sound.
    EXPECT_EQ(host::resolvePath("SoUnD\\a.wav"), "SOUND/a.wav"); // the first in byte order
    EXPECT_EQ(host::resolvePath(scratch.path() + "/config\\vessels\\rudero.cfg"),
              scratch.path() + "/Config/Vessels/RUDERO.cfg");
#endif
}

} // namespace
