// CrewTestShip: a bare vessel class for the crew tests: it has an empty mass and nothing else, so the
// roster under test is the only thing that changes it or adds attachment points.
#define STRICT
#define ORBITER_MODULE
#include "Orbitersdk.h"

#include <new>

namespace
{

const double SHIP_EMPTY_MASS = 900.0; // [kg]

class CrewTestShip final : public VESSEL2
{
public:
    CrewTestShip(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}
    void clbkSetClassCaps(FILEHANDLE) override { SetEmptyMass(SHIP_EMPTY_MASS); }
};

} // namespace

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) CrewTestShip(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<CrewTestShip *>(vessel);
}
