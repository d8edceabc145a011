// AirlockApproach.cpp: walking into a ship's airlock, and standing beside a ship, on playback events.
//
// The walker steps to the centre of the box only while the flag says open and a seat is free;
// the ship's crew client then finds it inside and takes the person aboard.
#include "Walker.h"
#include "AirlockPoint.h"

#include <stdio.h>
#include <string.h>

namespace
{

const int SHIP_NAME_SIZE = 64;
const int DEBUG_LINE_SIZE = 256; // the host's debug line

VESSEL *shipNamed(const char *name)
{
    char buffer[SHIP_NAME_SIZE];
    snprintf(buffer, sizeof(buffer), "%s", name);
    OBJHANDLE handle = oapiGetVesselByName(buffer);
    return handle ? oapiGetVesselInterface(handle) : 0;
}

} // namespace

bool Walker::clbkPlaybackEvent(double, double, const char *event_type, const char *event)
{
    if (!event_type || !event) return false;
    if (strcmp(event_type, WALK_EVENT) == 0) return walkIntoAirlock(event);
    if (strcmp(event_type, PLACE_EVENT) == 0) return placeBeside(event);
    return false;
}

bool Walker::walkIntoAirlock(const char *shipName)
{
    VESSEL *ship = shipNamed(shipName);
    if (!ship || ship == this) {
        report("%s stays outside: there is no ship named %s", shipName);
        return false;
    }
    AirlockPoint airlock;
    if (!findAirlockPoint(ship, airlock)) {
        report("%s stays outside: %s has no airlock", ship->GetName());
        return false;
    }
    if (!airlock.open) {
        report("%s stays outside: the airlock of %s is closed", ship->GetName());
        return false;
    }
    if (!(airlock.freeSeats >= 1.0)) {
        report("%s stays outside: no free seat aboard %s", ship->GetName());
        return false;
    }
    if (!airlockHasRoom(airlock)) {
        report("%s stays outside: the airlock of %s has no room inside", ship->GetName());
        return false;
    }
    standBeside(ship, (airlock.low + airlock.high) * 0.5);
    report("%s steps into the airlock of %s", ship->GetName());
    return true;
}

bool Walker::placeBeside(const char *event)
{
    char shipName[SHIP_NAME_SIZE];
    VECTOR3 offset;
    if (sscanf(event, "%63s %lf %lf %lf", shipName, &offset.x, &offset.y, &offset.z) != 4) {
        report("%s cannot stand at \"%s\": expected a ship and three numbers", event);
        return false;
    }
    VESSEL *ship = shipNamed(shipName);
    if (!ship || ship == this) {
        report("%s stays where it is: there is no ship named %s", shipName);
        return false;
    }
    standBeside(ship, offset);
    report("%s stands beside %s", ship->GetName());
    return true;
}

void Walker::standBeside(VESSEL *ship, const VECTOR3 &shipLocal)
{
    VESSELSTATUS shipStatus;
    ship->GetStatus(shipStatus);
    VESSELSTATUS status;
    GetStatus(status);
    ship->Local2Rel(shipLocal, status.rpos);
    // In free flight beside the ship, moving with it (a landed ship moves with the ground) and turned
    // like it; a landed ship's status holds its altitude in vrot, which means nothing here.
    status.rvel = shipStatus.rvel;
    status.vrot = _V(0, 0, 0);
    status.arot = shipStatus.arot;
    status.status = 0;
    DefSetState(&status);
    MATRIX3 rotation;
    ship->GetRotationMatrix(rotation);
    SetRotationMatrix(rotation);
}

void Walker::report(const char *format, const char *shipName)
{
    snprintf(oapiDebugString(), DEBUG_LINE_SIZE, format, GetName(), shipName);
}
