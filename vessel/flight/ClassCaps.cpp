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

    selectedCrewSlot = 0;
    // Crew set-up goes here: it links the roster, defines the airlock and the seats, puts the default
    // people aboard and writes the welcome text, before the engines are created.

    defineEngines(mainFuel, attitudeFuel);
}
