// The driver module's entry points: the simulator makes and destroys SimDriver vessels through them.
#define STRICT
#define ORBITER_MODULE
#include "SimDriver.h"

#include <new>

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) SimDriver(hvessel, flightmodel);
}

// VESSEL has no virtual destructor: delete through the module's own class.
DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<SimDriver *>(vessel);
}
