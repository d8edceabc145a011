// AirlockPoint.h: a ship's crew airlock as its "UMmu" attachment point publishes it.
//
//   position  (xmin, xmax, ymin)   direction (ymax, zmin, zmax)   of the box, in the ship's frame [m]
//   rotation  (open flag, auxiliary value, free seats)
#pragma once

#define STRICT
#include "Orbitersdk.h"

struct AirlockPoint {
    VECTOR3 low, high; // corners of the box in the ship's frame [m]
    bool open;         // the flag is exactly 1
    double freeSeats;
};

// The ship's first airlock point in index order, as the crew clients read it too.
bool findAirlockPoint(VESSEL *ship, AirlockPoint &airlock);

// A box of no depth in some direction holds nobody: the crew clients test its bounds strictly.
bool airlockHasRoom(const AirlockPoint &airlock);

// Strictly inside, as the crew clients test it: a point on a face is outside.
bool airlockHolds(const AirlockPoint &airlock, const VECTOR3 &shipLocal);
