// The walker module's entry points: the simulator makes and destroys one Walker per person outside.
#define ORBITER_MODULE
#include "Walker.h"

#include <new>

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) Walker(hvessel, flightmodel);
}

// VESSEL has no virtual destructor: delete through the module's own class.
DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<Walker *>(vessel);
}
