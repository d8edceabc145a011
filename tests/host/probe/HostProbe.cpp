// HostProbe.cpp: a small vessel module for the host's own tests. Scenario lines tell it what to do
// during steps (create or delete vessels, delete itself); keys report the key state on the debug
// line and open an input box; it saves one value of its own (with PROBE_COUNT, the count of its
// clbkPostStep calls; with PROBE_CLOCKS, the step's times each callback was handed and read, on the
// debug line).
#define STRICT
#define ORBITER_MODULE
#include <stdio.h>
#include <string.h>

#include "Orbitersdk.h"

class HostProbe final : public VESSEL2
{
public:
    HostProbe(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE) override
    {
        SetEmptyMass(1000);
        SetSize(5);
        PROPELLANT_HANDLE tank = CreatePropellantResource(100, 50);
        THRUSTER_HANDLE scratch[2];
        scratch[0] = CreateThruster(_V(0, 0, -1), _V(0, 0, 1), 0, tank);
        scratch[1] = CreateThruster(_V(0, 0, -1), _V(0, 0, 1), 0, tank);
        CreateThrusterGroup(scratch, 2, THGROUP_MAIN);
        scratch[0] = scratch[1] = 0; // the host must have copied the array
        CreateAnimation(0.5);
        CreateAttachment(false, _V(0, 1, 0), _V(0, 1, 0), _V(0, 0, 1), "PROBE-P");
        CreateAttachment(true, _V(0, -1, 0), _V(0, -1, 0), _V(0, 0, 1), "PROBE-C", true);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void *status) override
    {
        char *line;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!strncmp(line, "PROBE_VALUE", 11))
                sscanf(line + 11, "%d", &value);
            else if (!strncmp(line, "PROBE_COUNT", 11))
                countSteps = true;
            else if (!strncmp(line, "PROBE_CLOCKS", 12))
                reportClocks = true;
            else if (!strncmp(line, "PROBE_DELETE_SELF", 17))
                sscanf(line + 17, "%lf", &deleteSelfAt);
            else if (!strncmp(line, "PROBE_DELETE", 12))
                sscanf(line + 12, "%63s %lf", deleteOther, &deleteOtherAt);
            else if (!strncmp(line, "PROBE_CREATE", 12))
                sscanf(line + 12, "%63s %lf", createName, &createAt);
            else if (!strncmp(line, "PROBE_STRAY ", 12))
                ParseScenarioLineEx(line + 12, &value); // a status the host did not hand out
            else
                ParseScenarioLineEx(line, status);
        }
    }

    void clbkSaveState(FILEHANDLE scn) override
    {
        SaveDefaultState(scn);
        char buf[32];
        sprintf(buf, "%d", value);
        oapiWriteScenario_string(scn, (char *)"PROBE_VALUE", buf);
    }

    void clbkPreStep(double simt, double simdt, double mjd) override
    {
        if (!reportClocks) return;
        sprintf(preClocks, "pre %.3f %.3f %.4f now %.3f step %.3f", simt, simdt, (mjd - 51982.5) * 86400.0,
                oapiGetSimTime(), oapiGetSimStep());
    }

    void clbkPostStep(double simt, double simdt, double mjd) override
    {
        if (reportClocks)
            sprintf(oapiDebugString(), "%s; post %.3f %.3f %.4f now %.3f step %.3f", preClocks, simt, simdt,
                    (mjd - 51982.5) * 86400.0, oapiGetSimTime(), oapiGetSimStep());
        if (countSteps) value++;
        if (createAt >= 0 && simt >= createAt) {
            createAt = -1;
            VESSELSTATUS vs;
            GetStatus(vs);
            oapiCreateVessel(createName, "HostProbe", vs);
        }
        if (deleteOtherAt >= 0 && simt >= deleteOtherAt) {
            deleteOtherAt = -1;
            OBJHANDLE h = oapiGetObjectByName(deleteOther);
            if (h) oapiDeleteVessel(h);
        }
        if (deleteSelfAt >= 0 && simt >= deleteSelfAt) {
            deleteSelfAt = -1;
            oapiDeleteVessel(GetHandle());
            // Still inside its own callback: the object and its record must still be there.
            value += 1;
            SetEmptyMass(GetEmptyMass() + 1);
        }
    }

    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override
    {
        sprintf(oapiDebugString(), "key %lu down %d held %d shift %d ctrl %d alt %d", (unsigned long)key,
                down ? 1 : 0, KEYDOWN(kstate, key) ? 1 : 0, KEYDOWN(kstate, OAPI_KEY_LSHIFT) ? 1 : 0,
                KEYDOWN(kstate, OAPI_KEY_LCONTROL) ? 1 : 0, KEYDOWN(kstate, OAPI_KEY_LALT) ? 1 : 0);
        if (!down) return 0;
        if (key == OAPI_KEY_K) {
            oapiOpenInputBox((char *)"Probe value", inputCallback, (char *)"7", 10, this);
            return 1;
        }
        if (key == OAPI_KEY_D) {
            oapiDeleteVessel(GetHandle());
            value = 99; // the object lives on until the key callback is over
            return 1;
        }
        return 0;
    }

    void clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC hDC) override
    {
        VESSEL2::clbkDrawHUD(mode, hps, hDC);
        char buf[96];
        sprintf(buf, "%s %dx%d", GetName(), hps->W, hps->H);
        TextOut(hDC, hps->CX, hps->CY, buf, (int)strlen(buf));
    }

    // Cockpit calls name no vessel: the host must give them to this one.
    bool clbkLoadVC(int id) override
    {
        oapiVCSetNeighbours(id, id + 1, id + 2, id + 3);
        VCMFDSPEC spec = {1, (DWORD)(60 + id)};
        oapiVCRegisterMFD(MFD_RIGHT, &spec);
        oapiCameraSetCockpitDir(0.25 * id, -0.5, false);
        return id == 0;
    }

    // Accepts a number, refuses anything else (the box then stays open).
    static bool inputCallback(void *, char *str, void *context)
    {
        int v;
        if (sscanf(str, "%d", &v) != 1) return false;
        static_cast<HostProbe *>(context)->value = v;
        return true;
    }

    int value = 0;
    bool countSteps = false;
    bool reportClocks = false;
    char preClocks[128] = "";
    double deleteSelfAt = -1;
    char deleteOther[64] = "";
    double deleteOtherAt = -1;
    char createName[64] = "";
    double createAt = -1;
};

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new HostProbe(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<HostProbe *>(vessel);
}
