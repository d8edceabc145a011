// AirlockExit.cpp: a person who has just left a ship walks out of the airlock box.
//
// Ships set their people down where they choose, often inside their own airlock box; a crew
// client takes in whoever stands in its box at its next look, so someone who stayed there would be
// back aboard at once. The walker leaves every box it starts in through the face that looks most
// away from that ship's centre, and stops a little beyond it.
#include "Walker.h"
#include "AirlockPoint.h"

namespace
{

const double STEP_OUT_MARGIN = 0.5; // [m] beyond the face

// The point just outside the box, straight out through the chosen face.
VECTOR3 exitPoint(const AirlockPoint &airlock, const VECTOR3 &inside)
{
    VECTOR3 exit = inside;
    int bestAxis = 0;
    bool bestHigh = false;
    double bestScore = -inside.data[0]; // the low x face looks along -x
    for (int axis = 0; axis < 3; axis++)
        for (int high = 0; high < 2; high++) {
            double score = high ? inside.data[axis] : -inside.data[axis];
            if (score > bestScore) {
                bestScore = score;
                bestAxis = axis;
                bestHigh = high != 0;
            }
        }
    exit.data[bestAxis] = bestHigh ? airlock.high.data[bestAxis] + STEP_OUT_MARGIN
                                   : airlock.low.data[bestAxis] - STEP_OUT_MARGIN;
    return exit;
}

} // namespace

void Walker::stepOutOfAirlocks()
{
    DWORD n = oapiGetVesselCount();
    for (DWORD i = 0; i < n; i++) {
        OBJHANDLE handle = oapiGetVesselByIndex((int)i);
        if (!handle || handle == GetHandle()) continue;
        VESSEL *ship = oapiGetVesselInterface(handle);
        AirlockPoint airlock;
        if (!ship || !findAirlockPoint(ship, airlock)) continue;
        // In the ship's frame as its crew client measures it: both positions turned, then subtracted.
        VECTOR3 own, shipPos, ownLocal, shipLocal;
        oapiGetGlobalPos(GetHandle(), &own);
        oapiGetGlobalPos(handle, &shipPos);
        ship->Global2Local(own, ownLocal);
        ship->Global2Local(shipPos, shipLocal);
        VECTOR3 local = ownLocal - shipLocal;
        if (!airlockHolds(airlock, local)) continue;

        VESSELSTATUS status;
        GetStatus(status);
        ship->Local2Rel(exitPoint(airlock, local), status.rpos);
        DefSetState(&status);
        report("%s steps out of the airlock of %s", ship->GetName());
    }
}
