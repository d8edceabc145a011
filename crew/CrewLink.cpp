// The link table entry of one vessel: the airlock attachment point and the values published on it.
#include "CrewLink.h"
#include "CrewAddon.h"

#include <string.h>

CrewLink crewLinkTable[CREW_LINK_ENTRIES];

int CrewLink::initLink(OBJHANDLE ship)
{
    // Every field but inUse, which belongs to whoever hands the entry out.
    dockPort = 0;
    pendingArrival = 0;
    deleteOnArrival = 1;
    shipInterface = 0;
    arrivalTimer = oapiRand();
    shipHandle = ship;
    airlockAttachment = 0;
    ejecting = 0;
    airlockDefined = 0;
    airlockOpen = 0;
    for (float &bound : airlockBox)
        bound = 0.0f;
    memset(arrivalName, 0, sizeof(arrivalName));
    arrivalAge = 0;
    arrivalPulse = 0;
    arrivalWeight = 60;
    airlockAuxValue = 1000;
    freeSeats = 1000;
    ejectMark = 0;
    refusedArrival = 0;
    arrivalIndex = 0;
    forgetAwaited();
    arrivalTakesFile = 0;

    if (addonPresent() != 1) return CREW_ADDON_MISSING;
    if (!ship) return -1;
    shipInterface = oapiGetVesselInterface(ship);
    return shipInterface ? 1 : -1;
}

// The crew add-on reads the airlock from the point's three vectors: the box over position and
// direction, then the open flag, the auxiliary value and the free seats as the rotation.
void CrewLink::airlockVectors(VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const
{
    pos = _V(airlockBox[0], airlockBox[1], airlockBox[2]);
    dir = _V(airlockBox[3], airlockBox[4], airlockBox[5]);
    rot = _V(airlockOpen, airlockAuxValue, freeSeats);
}

int CrewLink::defineAirlockAttachment(int open, float xmin, float xmax, float ymin, float ymax, float zmin,
                                      float zmax)
{
    // Written so that a bound that is not a number fails too.
    if (!(xmax >= xmin) || !(ymax >= ymin) || !(zmax >= zmin)) return -1;
    if (open != 0 && open != 1) return -1;
    if (!shipInterface) return -1;

    airlockOpen = open;
    const float box[6] = {xmin, xmax, ymin, ymax, zmin, zmax};
    memcpy(airlockBox, box, sizeof(airlockBox));

    VECTOR3 pos, dir, rot;
    airlockVectors(pos, dir, rot);
    if (!airlockAttachment) {
        airlockAttachment = shipInterface->CreateAttachment(false, pos, dir, rot, CREW_AIRLOCK_ID, false);
        if (!airlockAttachment) return -1;
    } else {
        shipInterface->SetAttachmentParams(airlockAttachment, pos, dir, rot);
    }
    airlockDefined = 1;
    return 1;
}

void CrewLink::writeAirlockPoint() const
{
    VECTOR3 pos, dir, rot;
    airlockVectors(pos, dir, rot);
    shipInterface->SetAttachmentParams(airlockAttachment, pos, dir, rot);
}

int CrewLink::publishFreeSeats(int seats)
{
    if (!airlockAttachment || !shipInterface) return -1;
    freeSeats = seats;
    writeAirlockPoint();
    return 1;
}

int CrewLink::publishAuxValue(int value)
{
    if (!airlockAttachment || !shipInterface) return -1;
    airlockAuxValue = value;
    writeAirlockPoint();
    return 1;
}

bool firstCrewAirlockPoint(VESSEL *ship, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot)
{
    const DWORD points = ship->AttachmentCount(false);
    for (DWORD i = 0; i < points; i++) {
        ATTACHMENTHANDLE point = ship->GetAttachmentHandle(false, i);
        const char *id = point ? ship->GetAttachmentId(point) : 0;
        if (!id || strcmp(id, CREW_AIRLOCK_ID) != 0) continue;
        ship->GetAttachmentParams(point, pos, dir, rot);
        return true;
    }
    return false;
}

CrewLink *linkOfShip(OBJHANDLE ship)
{
    if (!ship) return 0;
    for (CrewLink &entry : crewLinkTable)
        if (entry.inUse && entry.shipHandle == ship) return &entry;
    return 0;
}

int CrewLink::setDeleteOnArrival(int value)
{
    if (!airlockDefined) return -1;
    deleteOnArrival = value;
    return 1;
}
