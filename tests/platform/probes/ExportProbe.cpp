// ExportProbe.cpp: the smallest vessel module: its own ovcInit and ovcExit, ModuleDate and
// GetModuleVersion from the SDK, and nothing else exported.
#define STRICT
#define ORBITER_MODULE
#include "Orbitersdk.h"

DLLCLBK VESSEL *ovcInit(OBJHANDLE, int)
{
    return nullptr;
}

DLLCLBK void ovcExit(VESSEL *) {}
