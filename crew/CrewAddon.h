// What the crew client knows of the outside crew add-on: its files, its names and where to get it.
#pragma once

// Where the add-on warning says to get the add-on: a setting of the ship's class, one for the whole
// module, kept in a buffer of this size; a longer address is cut to fit, never inside a UTF-8
// character. The warning's line holds 255 characters, and its own words take about 70 of them.
constexpr int CREW_ADDON_ADDRESS_SIZE = 160;
// Null or "" clears it; the warning then names no place.
void setAddonDownloadAddress(const char *address);
// The address the warning shows: "" until one is set.
const char *addonDownloadAddress();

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
