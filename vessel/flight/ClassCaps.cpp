// Class set-up: the airframe, then lights, meshes and fuel, the crew, then the engines.
#include "PropulsionTable.h"

void RUDERO::clbkSetClassCaps(FILEHANDLE)
{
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
