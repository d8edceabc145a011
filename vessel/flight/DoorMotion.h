// The one motion routine of every key-driven moving part (gear, both canopies).
#pragma once

#include "../DoorState.h"

// Moves a part by distance (speed x step length) towards the end its state heads for. A part that
// is already at its end comes to rest instead, so a motion ends one step after the travel does.
// Returns false for a part at rest (state below DOOR_CLOSING), which is left untouched.
inline bool advanceDoor(DoorState &state, double &proportion, double distance)
{
    if (state < DOOR_CLOSING) return false;
    if (state == DOOR_CLOSING) {
        if (proportion > 0.0)
            proportion = proportion - distance < 0.0 ? 0.0 : proportion - distance;
        else
            state = DOOR_CLOSED;
    } else { // DOOR_OPENING, or any larger value a scenario gave
        if (proportion < 1.0)
            proportion = proportion + distance > 1.0 ? 1.0 : proportion + distance;
        else
            state = DOOR_OPEN;
    }
    return true;
}
