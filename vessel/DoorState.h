// DoorState: the state of a key-driven moving part (landing gear, canopies).
#pragma once

#include <stdint.h>

// Always paired with a proportion: 0 closed (gear retracted) to 1 open (gear extended).
// A scenario may hold any integer here; above DOOR_CLOSING it moves as DOOR_OPENING,
// below it stays at rest.
enum DoorState : int32_t {
    DOOR_CLOSED = 0,
    DOOR_OPEN = 1,
    DOOR_CLOSING = 2,
    DOOR_OPENING = 3,
};

// The pilot's toggle: a closed or closing part opens, anything else closes.
inline DoorState toggledDoorState(DoorState state)
{
    return (state == DOOR_CLOSED || state == DOOR_CLOSING) ? DOOR_OPENING : DOOR_CLOSING;
}
