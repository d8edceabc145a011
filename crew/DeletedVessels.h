// The person vessels this module deleted that may still be in the simulation: the simulator keeps
// a deleted vessel in its list, found by name and index, to the end of the frame (of the next
// frame, when it was deleted between frames), so another ship's scan in that frame would take the
// person aboard a second time.
#pragma once

#include "Orbitersdk.h"

// oapiDeleteVessel, noting the vessel when the simulator takes the request.
bool deletePersonVessel(OBJHANDLE vessel);

// Whether this module deleted the vessel and it may still be there.
bool deletedButThere(OBJHANDLE vessel);
