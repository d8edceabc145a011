// ModuleFilesTest.cpp: a module's own fopen and remove give simulator file names Windows
// meaning: "config\X.cfg" is the file X.cfg in the existing Config folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "probes/FileProbeRequest.h"

namespace
{

using Names = std::vector<std::string>;

// Drives file calls made inside a loaded module. The fixture moves into a scratch folder, loads
// the probe module and looks up its InitModule; ask() then passes a FileProbeRequest through that
// routine's HINSTANCE parameter, and the outcome comes back in the same struct. Relative names
// such as "config\\X.cfg" therefore start from the scratch folder, whose listing shows what the
// module really did.
class ModuleFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scratch member has already changed the working folder, so the module's path is built
        // from simFolder() instead.
        module = loadModule(simFolder() + "/Modules/FileProbe.dll");
        ASSERT_NE(module, nullptr);
        probe = reinterpret_cast<void (*)(HINSTANCE)>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, "InitModule")));
        ASSERT_NE(probe, nullptr);
        scratch.makeFolder("Config");
    }
    // Runs even when an assertion in SetUp failed; unloadModule accepts the null handle left then.
    void TearDown() override { unloadModule(module); }

    // Asks the module to act on a file; true when its fopen (or remove) succeeded.
    bool ask(int operation, const char *name, const char *text = "", const char *mode = "r")
    {
        FileProbeRequest request;
        std::memset(&request, 0, sizeof request);
        request.operation = operation;
        request.name = name;
        request.mode = mode;
        // The zeroed buffer and the limit of 63 characters keep the text terminated; anything
        // longer is cut.
        std::strncpy(request.text, text, sizeof request.text - 1);
        probe(reinterpret_cast<HINSTANCE>(&request));
        // Only a successful PROBE_READ replaces the text, with one line at most; otherwise this is
        // the text that was sent.
        lastText = request.text;
        return request.result == 1;
    }

    ScratchFolder scratch;
    HMODULE module = nullptr;
    void (*probe)(HINSTANCE) = nullptr;
    std::string lastText;
};

TEST_F(ModuleFiles, WritesIntoTheExistingFolderAndReadsBackWhateverTheCase)
{
    ASSERT_TRUE(ask(PROBE_WRITE, "config\\X.cfg", "crew record\n"));
    EXPECT_EQ(scratch.list(), Names{"Config"});
    EXPECT_EQ(scratch.list("Config"), Names{"X.cfg"});
    ASSERT_TRUE(ask(PROBE_READ, "CONFIG\\x.CFG"));
    EXPECT_EQ(lastText, "crew record\n");
    ASSERT_TRUE(ask(PROBE_READ, "config/X.cfg"));
    EXPECT_EQ(lastText, "crew record\n");
}

TEST_F(ModuleFiles, RemovesFilesButNotFolders)
{
    scratch.makeFile("Config/UMmutmp.cfg");
    EXPECT_TRUE(ask(PROBE_REMOVE, "config\\ummutmp.CFG"));
    EXPECT_EQ(scratch.list("Config"), Names{});
    EXPECT_FALSE(ask(PROBE_REMOVE, "config\\UMmutmp.cfg")) << "already gone";
    // Config is empty by now, so a plain POSIX remove would delete it; the refusal must come from
    // its being a folder.
    EXPECT_FALSE(ask(PROBE_REMOVE, "config"));
    EXPECT_EQ(scratch.list(), Names{"Config"});
}

TEST_F(ModuleFiles, FailsWhereWindowsFails)
{
    EXPECT_FALSE(ask(PROBE_OPEN, "modules\\UMmu.dll", "", "rb")) << "no such file";
    EXPECT_FALSE(ask(PROBE_OPEN, "config", "", "rb")) << "a folder is no file";
    EXPECT_FALSE(ask(PROBE_WRITE, "missing\\X.cfg", "text")) << "no such folder";
    EXPECT_EQ(scratch.list(), Names{"Config"});
    scratch.makeFile("Modules/UMmu.dll");
    EXPECT_TRUE(ask(PROBE_OPEN, "modules\\UMmu.dll", "", "rb"));
}

TEST_F(ModuleFiles, TakesWindowsModeLetters)
{
    scratch.makeFile("OrbiterSound_Log.txt", "first\n");
    // The "t" is Windows' text-mode letter. "r+t" needs an existing file, so this also proves that
    // the lower-case name found the log.
    EXPECT_TRUE(ask(PROBE_OPEN, "orbitersound_log.txt", "", "r+t"));
    EXPECT_TRUE(ask(PROBE_OPEN, "OrbiterSound_Log.txt", "", "a+t"));
    EXPECT_TRUE(ask(PROBE_OPEN, "config\\New.txt", "", "w+t"));
    EXPECT_EQ(scratch.list("Config"), Names{"New.txt"});
}

} // namespace
