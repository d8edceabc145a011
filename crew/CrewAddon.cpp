// Finding the crew add-on: its module file and the version it reports.
#include "CrewAddon.h"

#include <stdio.h>
#include <stdlib.h>

float crewAddonVersion = 0.0f;

int addonPresent()
{
    FILE *file = fopen(CREW_ADDON_MODULE_FILE, "rb");
    if (!file) return CREW_ADDON_MISSING;
    fclose(file);
    return 1;
}

float addonVersion()
{
    if (crewAddonVersion != 0.0f) return crewAddonVersion;
    FILE *file = fopen(CREW_ADDON_VERSION_FILE, "r");
    if (!file) return -1.0f; // the cache stays empty: a later call looks again

    char firstLine[14] = ""; // at most 13 characters are looked at
    if (!fgets(firstLine, sizeof(firstLine), file)) firstLine[0] = '\0';
    fclose(file);
    crewAddonVersion = (float)atof(firstLine);
    return crewAddonVersion;
}
