// Vessel2Callbacks.cpp: VESSEL2's constructor and the base callbacks a module does not override.
#include "SimulationImpl.h"
#include "VesselAPI.h"

VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel)
{
    version = 1;
    if (vessel) vessel->callbacks = this;
}

void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}

// The base keeps the default state, as the simulator's own does for a module that saves nothing.
void VESSEL2::clbkSaveState(FILEHANDLE scn)
{
    SaveDefaultState(scn);
}

// The base hands every line to the default parser, so a module without its own lines still loads.
void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    char *line;
    while (oapiReadScenario_nextline(scn, line))
        ParseScenarioLineEx(line, status);
}

void VESSEL2::clbkSetStateEx(const void *status)
{
    DefSetState((const VESSELSTATUS *)status);
}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
void VESSEL2::clbkPreStep(double, double, double) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char *, const char *)
{
    return false;
}
void VESSEL2::clbkPostStep(double, double, double) {}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}

// The standard HUD: nothing is painted headless, but the host notes that it was drawn.
void VESSEL2::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC)
{
    if (!vessel) return;
    vessel->log("VESSEL2::clbkDrawHUD",
                {(double)mode, hps ? (double)hps->W : 0.0, hps ? (double)hps->H : 0.0});
    vessel->standardHudDraws++;
}

void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
int VESSEL2::clbkConsumeDirectKey(char *)
{
    return 0;
}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char *)
{
    return 0;
}
bool VESSEL2::clbkLoadGenericCockpit()
{
    return false;
}
bool VESSEL2::clbkLoadPanel(int)
{
    return false;
}
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int)
{
    return false;
}
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE)
{
    return false;
}
bool VESSEL2::clbkLoadVC(int)
{
    return false;
}
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3 &)
{
    return false;
}
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE)
{
    return false;
}
