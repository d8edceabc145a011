// The person vessels this module deleted that may still be in the simulation: the simulator keeps
// a deleted vessel in its list, found by name and index, to the end of the frame (of the next
// frame, when it was deleted between frames), so another ship's scan in that frame would take the
// person aboard a second time.
#pragma once

#include "Orbitersdk.h"

// oapiDeleteVessel, noting the vessel when the simulator takes the request.
bool deletePersonVessel(OBJHANDLE vessel);

namespace deletedvessels
{
// Deletions noted and not yet known to be over.
extern int notedCount;
bool notedAndThere(OBJHANDLE vessel);
} // namespace deletedvessels

// Whether this module deleted the vessel and it may still be there. Every scan asks it of every
// vessel, and mostly nothing is noted: that answer takes no call.
inline bool deletedButThere(OBJHANDLE vessel)
{
    return deletedvessels::notedCount != 0 && vessel && deletedvessels::notedAndThere(vessel);
}

// oapiCreateVessel of a person vessel. The simulator may hand a new vessel the handle of one that
// has just gone, and a carrier the name of the one before it: what this module makes now is not
// the one it deleted.
OBJHANDLE createPersonVessel(const char *name, const VESSELSTATUS &status);
