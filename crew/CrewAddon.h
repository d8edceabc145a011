// What the crew client knows of the outside crew add-on: its files, its names and where to get it.
#pragma once

// Shown in the add-on warning; the one place to change when the add-on moves.
constexpr const char CREW_ADDON_DOWNLOAD_ADDRESS[] = "https://example.org/universal-mmu";

// The add-on counts as installed when its module file exists; nothing is loaded from it.
constexpr const char CREW_ADDON_MODULE_FILE[] = "modules\\UMmu.dll";
// First line: the add-on's version as a decimal number.
constexpr const char CREW_ADDON_VERSION_FILE[] = "meshes\\UMmu\\ver.dtf";
// Only the names of these files are read: stem-roleword-code.cfg.
constexpr const char CREW_ROLE_CONFIG_PATTERN[] = "config\\UMMUIdConfig\\*.cfg";

// Versions below this count as outdated and arm the warning.
constexpr float CREW_ADDON_MIN_VERSION = 2.0f;

// initCrew's and initLink's result when the add-on's module file is not there.
constexpr int CREW_ADDON_MISSING = -999;

// 1 when the add-on's module file is there, else CREW_ADDON_MISSING.
int addonPresent();
// The version the add-on reports, read once and kept; -1 while its version file cannot be opened.
float addonVersion();
// Module-wide cache of addonVersion; 0 until the version file was read.
extern float crewAddonVersion;
