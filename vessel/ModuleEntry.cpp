// The module's entry points: the simulator creates and destroys RUDERO objects through them.
#define STRICT
#define ORBITER_MODULE
#include "RUDERO.h"

#include <new>

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) RUDERO(hvessel, flightmodel);
}

// VESSEL has no virtual destructor: delete through the module's own class.
DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<RUDERO *>(vessel);
}
