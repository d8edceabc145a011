// DockProbe.cpp: a vessel module for the docking tests. It hands its scenario lines to the host's
// parser and notes, one line each in DockProbe.log of the working folder, the dock events and the
// post-creation of every vessel of its class in the order they come, the latter with the mate each
// port has by then.
#define STRICT
#define ORBITER_MODULE
#include <stdio.h>

#include <string>

#include "Orbitersdk.h"

class DockProbe final : public VESSEL2
{
public:
    DockProbe(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE) override
    {
        SetEmptyMass(1000);
        SetSize(5);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void *status) override
    {
        char *line;
        while (oapiReadScenario_nextline(scn, line))
            ParseScenarioLineEx(line, status);
    }

    void clbkDockEvent(int dock, OBJHANDLE mate) override
    {
        note("clbkDockEvent " + std::to_string(dock) + " " + nameOf(mate));
    }

    void clbkPostCreation() override
    {
        std::string ports;
        for (UINT i = 0; i < DockCount(); i++)
            ports += " " + std::to_string(i) + ":" + nameOf(GetDockStatus(GetDockHandle(i)));
        note("clbkPostCreation" + ports);
    }

private:
    static std::string nameOf(OBJHANDLE v) { return v ? oapiGetVesselInterface(v)->GetName() : "-"; }

    // Every vessel writes into one file, so that the order across vessels shows.
    void note(const std::string &what) const
    {
        FILE *f = fopen("DockProbe.log", "a");
        if (!f) return;
        fprintf(f, "%s %s\n", GetName(), what.c_str());
        fclose(f);
    }
};

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new DockProbe(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<DockProbe *>(vessel);
}
