// ModuleHandlesTest.cpp: GetModuleHandleA finds modules already loaded and never loads one;
// GetProcAddress finds their routines by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include "PlatformTestSupport.h"

namespace
{

// A loaded module stays loaded while the test runs; the other probe is never loaded here. The
// working folder is sim/, so that "Modules\\ExportProbe.dll" names the loaded file.
class ModuleHandles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(simFolder());
        loaded = loadModule(simFolder() + "/Modules/ExportProbe.dll");
        ASSERT_NE(loaded, nullptr);
    }
    void TearDown() override
    {
        unloadModule(loaded);
        std::filesystem::current_path(previous);
    }

    HMODULE loaded = nullptr;
    std::filesystem::path previous;
};

TEST_F(ModuleHandles, FindsALoadedModuleByItsFileName)
{
    const char *names[] = {"ExportProbe.dll", "exportprobe.DLL", "ExportProbe", "Modules\\ExportProbe.dll",
                           "modules\\EXPORTPROBE.dll"};
    for (const char *name : names)
        EXPECT_EQ(GetModuleHandleA(name), loaded) << name;
}

TEST_F(ModuleHandles, GivesNullForModulesNotLoaded)
{
    const char *names[] = {"OrbiterSound.dll",       "ExportProbe.dl", "Probe.dll",
                           "Other\\ExportProbe.dll", "Modules\\",      ""};
    for (const char *name : names)
        EXPECT_EQ(GetModuleHandleA(name), nullptr) << name;
}

TEST_F(ModuleHandles, NeverLoadsTheModuleItIsAskedFor)
{
    // FileProbe.dll lies in Modules/ but nobody has loaded it.
    EXPECT_EQ(GetModuleHandleA("FileProbe.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("Modules\\FileProbe.dll"), nullptr);
#ifndef _WIN32
    EXPECT_EQ(dlopen((simFolder() + "/Modules/FileProbe.dll").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
#endif
    EXPECT_EQ(GetModuleHandleA("FileProbe.dll"), nullptr);
}

TEST_F(ModuleHandles, LooksUpRoutinesByName)
{
    FARPROC init = GetProcAddress(loaded, "ovcInit");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(GetProcAddress(GetModuleHandleA("ExportProbe.dll"), "ovcInit"), init);
    EXPECT_NE(GetProcAddress(loaded, "GetModuleVersion"), nullptr);
    EXPECT_EQ(GetProcAddress(loaded, "ovcinit"), nullptr) << "routine names are matched exactly";
    EXPECT_EQ(GetProcAddress(loaded, "NoSuchRoutine"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "ovcInit"), nullptr);
}

TEST_F(ModuleHandles, FindsOnlyTheModulesOwnRoutines)
{
    // The probe calls into the C library and is linked against the simulator, which exports the
    // Windows calls: none of that is the probe's own.
    const char *foreign[] = {"malloc", "fopen", "TextOutA", "GetProcAddress", "oapiGetSimTime"};
    for (const char *name : foreign)
        EXPECT_EQ(GetProcAddress(loaded, name), nullptr) << name;
    EXPECT_NE(GetProcAddress(loaded, "ovcExit"), nullptr);
}

} // namespace
