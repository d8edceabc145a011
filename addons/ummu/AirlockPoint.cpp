// AirlockPoint.cpp: reading a ship's crew airlock point.
#include "AirlockPoint.h"

#include <string.h>

namespace
{
const char AIRLOCK_POINT_ID[] = "UMmu";
}

bool findAirlockPoint(VESSEL *ship, AirlockPoint &airlock)
{
    // False selects the points where the ship holds children, not those by which it hangs on a
    // parent.
    DWORD n = ship->AttachmentCount(false);
    for (DWORD i = 0; i < n; i++) {
        ATTACHMENTHANDLE point = ship->GetAttachmentHandle(false, i);
        const char *id = point ? ship->GetAttachmentId(point) : 0;
        // The whole id must match, case included; a longer id that only begins this way is passed
        // over.
        if (!id || strcmp(id, AIRLOCK_POINT_ID) != 0) continue;
        VECTOR3 pos, dir, rot;
        ship->GetAttachmentParams(point, pos, dir, rot);
        // For example, pos (-1, 1, 0) and dir (2, 3, 5) give low (-1, 0, 3) and high (1, 2, 5).
        airlock.low = _V(pos.x, pos.z, dir.y);
        airlock.high = _V(pos.y, dir.x, dir.z);
        airlock.open = rot.x == 1.0;
        airlock.freeSeats = rot.z;
        return true;
    }
    // The caller's airlock is left unwritten here, so its fields mean nothing after false.
    return false;
}

bool airlockHasRoom(const AirlockPoint &airlock)
{
    // A NaN bound fails its comparison, so such a box has no room either.
    return airlock.high.x > airlock.low.x && airlock.high.y > airlock.low.y && airlock.high.z > airlock.low.z;
}

bool airlockHolds(const AirlockPoint &airlock, const VECTOR3 &p)
{
    return airlock.low.x < p.x && p.x < airlock.high.x && airlock.low.y < p.y && p.y < airlock.high.y &&
           airlock.low.z < p.z && p.z < airlock.high.z;
}
