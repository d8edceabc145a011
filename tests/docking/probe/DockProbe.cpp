// DockProbe.cpp: a vessel module for the docking tests. It hands its scenario lines to the host's
// parser and notes, one line each in DockProbe.log of the working folder, the dock events and the
// post-creation of every vessel of its class in the order they come, the latter with the mate each
// port has by then. Its class config's ProbePorts key, nine numbers a port, has it make ports of its
// own in clbkSetClassCaps.
#define STRICT
#define ORBITER_MODULE
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "Orbitersdk.h"

class DockProbe final : public VESSEL2
{
public:
    DockProbe(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE cfg) override
    {
        SetEmptyMass(1000);
        SetSize(5);
        char text[512] = "";
        char key[] = "ProbePorts";
        if (!oapiReadItem_string(cfg, key, text)) return;
        const char *p = text;
        for (;;) {
            double v[9];
            for (double &x : v) {
                char *end = nullptr;
                x = strtod(p, &end);
                if (end == p) return;
                p = end;
            }
            CreateDock(_V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]), _V(v[6], v[7], v[8]));
        }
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
