// Class set-up: the class config's settings, the airframe, then lights, meshes and fuel, the crew,
// then the engines.
#include "PropulsionTable.h"

#include "CrewAddon.h"

namespace
{

// The class config's key for where the crew add-on warning tells a pilot to get the add-on.
char CREW_ADDON_DOWNLOAD_KEY[] = "CrewAddonDownload";
// Without the key: the manual's section on the add-ons, as no address is known to last.
const char CREW_ADDON_DOWNLOAD_DEFAULT[] = "Doc\\RUDERO.md, \"Add-ons it needs\"";
// The host hands out a value of at most 255 characters; the crew client keeps what fits its line.
const int CONFIG_VALUE_SIZE = 256;

void readCrewAddonDownload(FILEHANDLE cfg)
{
    char value[CONFIG_VALUE_SIZE];
    value[0] = '\0';
    if (cfg && oapiReadItem_string(cfg, CREW_ADDON_DOWNLOAD_KEY, value) && value[0])
        setAddonDownloadAddress(value);
    else
        setAddonDownloadAddress(CREW_ADDON_DOWNLOAD_DEFAULT);
}

} // namespace

void RUDERO::clbkSetClassCaps(FILEHANDLE cfg)
{
    readCrewAddonDownload(cfg);
    defineAirframe();
    defineLightsAndMeshes();

    using namespace propulsion;
    PROPELLANT_HANDLE mainFuel =
        CreatePropellantResource(MAIN_PROPELLANT.maxMass, MAIN_PROPELLANT.mass, MAIN_PROPELLANT.efficiency);
    PROPELLANT_HANDLE attitudeFuel = CreatePropellantResource(
        ATTITUDE_PROPELLANT.maxMass, ATTITUDE_PROPELLANT.mass, ATTITUDE_PROPELLANT.efficiency);

    // The crew: the roster's link and airlock, the seats, the default people and the welcome text.
    setUpCrew();

    defineEngines(mainFuel, attitudeFuel);
}
