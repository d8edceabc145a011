// SimDriver.h: the vessel class "SimDriver", the test driver. Placed in a scenario away from the ships
// under test, it presses keys on named vessels and sends them playback events at set times, traces
// vessels and lists them at set periods, and copies the sound add-on stand-in's call record, all into
// its trace (TraceFile.h). It stands in for the pilot where the simulator has no keyboard or HUD.
//
// Before each step (clbkPreStep), where a pilot's keys reach a vessel: new sound record lines, then the
// keys and events now due (by time, then line order). After it (clbkPostStep): sound record lines they
// caused, the traces, the vessel list.
#pragma once

#define STRICT
#include "Orbitersdk.h"

#include "DriverPlan.h"
#include "TraceFile.h"

// Final: ovcExit deletes through this class, and VESSEL has no virtual destructor.
class SimDriver final : public VESSEL2
{
public:
    SimDriver(OBJHANDLE hVessel, int flightModel);

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;
    void clbkPreStep(double simt, double simdt, double mjd) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;

private:
    void writeRefusals(double simt);
    void runTimedActions(double simt);
    void pressKey(const driver::TimedAction &action, double simt);
    void sendEvent(const driver::TimedAction &action, double simt);
    void traceVessel(const driver::TraceRequest &request, double simt);
    void listVessels(double simt);
    void copySoundRecord(double simt);
    // The vessel of that name; none writes a MISSING line.
    VESSEL *vesselNamed(const char *name, double simt);

    driver::DriverPlan plan;
    driver::TraceFile trace;
    int soundLinesSeen;                 // of the sound stand-in's record, already in the trace
    char keyState[256];                 // handed with each key, filled anew for it
    char nameBuffer[driver::NAME_SIZE]; // the simulator takes names as writable texts
};
