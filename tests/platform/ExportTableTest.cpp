// ExportTableTest.cpp: the RUDERO module exports exactly its four entry points; the reader that
// checks it tells a fifth export, a foreign file and a cut-off file apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "ExportTable.h"
#include "PlatformTestSupport.h"

namespace
{

const std::vector<std::string> MODULE_ENTRY_POINTS = {"ovcInit", "ovcExit", "ModuleDate", "GetModuleVersion"};

std::string modulePath(const char *name)
{
    return simFolder() + "/Modules/" + name;
}

#ifdef _WIN32
const char *const NATIVE_FORMAT = "PE";
#else
const char *const NATIVE_FORMAT = "ELF";
#endif

TEST(ExportTable, RuderoModuleExportsExactlyItsEntryPoints)
{
    ExportTable table = readExportTable(modulePath("RUDERO.dll"));
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_EQ(table.format, NATIVE_FORMAT);
    EXPECT_EQ(exportDifference(table, MODULE_ENTRY_POINTS), "");
}

TEST(ExportTable, SmallestModuleExportsExactlyTheEntryPoints)
{
    ExportTable table = readExportTable(modulePath("ExportProbe.dll"));
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_EQ(table.names,
              (std::vector<std::string>{"GetModuleVersion", "ModuleDate", "ovcExit", "ovcInit"}));
    EXPECT_EQ(table.unnamed, 0u);
}

TEST(ExportTable, ReportsAFifthExport)
{
    ExportTable table = readExportTable(modulePath("FileProbe.dll"));
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_EQ(exportDifference(table, MODULE_ENTRY_POINTS), "unexpected InitModule; ");
    EXPECT_EQ(exportDifference(
                  table, {"ovcInit", "ovcExit", "ModuleDate", "GetModuleVersion", "InitModule", "Extra"}),
              "missing Extra; ");
}

#ifdef _WIN32
std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}
#endif

// A module is dropped into someone else's installation, which has no C++ runtime of ours.
TEST(ExportTable, RuderoModuleNeedsOnlyTheSystemAndTheSimulator)
{
    ExportTable table = readExportTable(modulePath("RUDERO.dll"));
    ASSERT_TRUE(table.ok) << table.error;
#if defined(RUDERO_SIMULATOR_ABI)
    // The module the simulator loads: the SDK from orbiter.exe under Microsoft's decoration, and
    // nothing but the system's own DLLs besides.
    const std::vector<std::string> allowed = {"gdi32.dll", "kernel32.dll", "msvcrt.dll", "orbiter.exe"};
    for (const std::string &library : table.needs)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), lowerCase(library)), allowed.end())
            << "needs " << library;
    EXPECT_NE(std::find(table.needs.begin(), table.needs.end(), "orbiter.exe"), table.needs.end());
    int fromSimulator = 0;
    for (const ExportTable::Import &import : table.imports) {
        if (import.library != "orbiter.exe") continue;
        fromSimulator++;
        EXPECT_EQ(import.name.rfind('?', 0), 0u) << "not a Microsoft-decorated name: " << import.name;
    }
    EXPECT_GT(fromSimulator, 50);
#elif defined(_WIN32)
    for (const std::string &library : table.needs)
        EXPECT_NE(lowerCase(library).rfind("lib", 0), 0u) << "needs the MinGW runtime library " << library;
    EXPECT_NE(std::find(table.needs.begin(), table.needs.end(), "Orbiter.dll"), table.needs.end());
#else
    EXPECT_NE(std::find(table.needs.begin(), table.needs.end(), "libOrbiter.so"), table.needs.end());
#endif
}

// Every function named in the import table, with its library: every module imports GetProcAddress
// from KERNEL32.dll, with which its glue looks up the exit routine.
#ifdef _WIN32
TEST(ExportTable, ListsEachImportWithItsLibrary)
{
    ExportTable table = readExportTable(modulePath("ExportProbe.dll"));
    ASSERT_TRUE(table.ok) << table.error;
    bool found = false;
    for (const ExportTable::Import &import : table.imports)
        found = found || (lowerCase(import.library) == "kernel32.dll" && import.name == "GetProcAddress");
    EXPECT_TRUE(found);
}
#endif

TEST(ExportTable, RejectsFilesThatAreNoModules)
{
    std::vector<unsigned char> module;
    {
        std::ifstream in(modulePath("ExportProbe.dll"), std::ios::binary);
        module.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(module.size(), 512u);
    const std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(readExportTable(text).ok);
    EXPECT_FALSE(readExportTable(std::vector<unsigned char>()).ok);
    EXPECT_FALSE(readExportTable(modulePath("NoSuchModule.dll")).ok);
    // Cut off anywhere in its headers or tables, a module is reported, never read past its end.
    for (size_t size :
         {size_t(2), size_t(4), size_t(64), size_t(128), size_t(256), size_t(512), module.size() / 2}) {
        std::vector<unsigned char> cut(module.begin(), module.begin() + static_cast<std::ptrdiff_t>(size));
        ExportTable table = readExportTable(cut);
        if (table.ok) {
            EXPECT_EQ(exportDifference(table, MODULE_ENTRY_POINTS), "") << "cut at " << size;
        }
    }
}

} // namespace
