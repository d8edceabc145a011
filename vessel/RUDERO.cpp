// RUDERO construction: the exhaust texture, the defaults of every member, the animations.
#include "RUDERO.h"

#include <string.h>

RUDERO::RUDERO(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel)
{
    char textureName[] = "turbo_exh";
    exhaustTexture = oapiRegisterExhaustTexture(textureName);
    setDefaults();
    defineAnimations();
}

// Everything class set-up or the first step overwrites is still cleared here, so that no
// member is ever read uninitialised.
void RUDERO::setDefaults()
{
    gearState = DOOR_CLOSED;
    canopy1State = DOOR_CLOSED;
    canopy2State = DOOR_CLOSED;
    for (int i = 0; i < 2; i++)
        mainThrusters[i] = afterburnerThrusters[i] = 0;
    for (int i = 0; i < 4; i++)
        rotationGroupScratch[i] = linearGroupScratch[i] = 0;
    exteriorMesh = 0;
    cockpitMesh = 0;
    airbrakeSetting = 0.0;
    memset(beaconSpecs, 0, sizeof(beaconSpecs));
    memset(beaconPositions, 0, sizeof(beaconPositions));
    gearLegProportion = 0.0;
    placedLegProportion = 1.0; // class set-up places the wheels, legs down
    doorSpeed = 0.25;          // a full travel takes 4 s
    gearProportion = 0.0;
    canopy1Proportion = 0.0;
    canopy2Proportion = 0.0;
    pitchUpLevel = bankRightLevel = pitchDownLevel = bankLeftLevel = 0.0;
    stickPitchPosition = 0.5;
    stickRollPosition = 0.5;
    yawLeftLevel = yawRightLevel = 0.0;
    pedalPosition = 0.5;
    selectedCrewSlot = 0;
    memset(&hudMessage, 0, sizeof(hudMessage));
    cockpitViewIndex = 0;
}
