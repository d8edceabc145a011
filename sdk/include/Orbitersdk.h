// Orbitersdk.h: the one header a module includes.
//
// A module defines STRICT and ORBITER_MODULE before including it. With ORBITER_MODULE
// defined this header emits the module's ModuleDate entry point and a reference that
// pulls the SDK's glue library (DllMain, GetModuleVersion) into the link, so only the
// source file holding the module's entry points may define it.
#ifndef __ORBITERSDK_H
#define __ORBITERSDK_H

#include <windows.h>
#include "OrbiterAPI.h"
#include "VesselAPI.h"

#ifdef ORBITER_MODULE
void orbiterGlueAnchor();
void orbiterGlueLink()
{
    orbiterGlueAnchor();
}
DLLCLBK char *ModuleDate()
{
    return (char *)__DATE__;
}
#endif

#endif // !__ORBITERSDK_H
