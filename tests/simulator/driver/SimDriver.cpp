// SimDriver.cpp: the driver's set-up, its scenario lines and the order of its work in each step.
#include "SimDriver.h"

#include <string.h>

namespace
{

const double DRIVER_MASS = 100.0; // [kg]
const double DRIVER_SIZE = 1.0;   // [m]

} // namespace

SimDriver::SimDriver(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel), soundLinesSeen(0)
{
    driver::clearPlan(plan);
    memset(keyState, 0, sizeof(keyState));
    memset(nameBuffer, 0, sizeof(nameBuffer));
}

// A small box resting on three points: it only has to stand still where the scenario puts it.
void SimDriver::clbkSetClassCaps(FILEHANDLE)
{
    SetSize(DRIVER_SIZE);
    SetEmptyMass(DRIVER_MASS);
    SetPMI(_V(0.5, 0.5, 0.5));
    SetTouchdownPoints(_V(0, -0.5, 0.5), _V(-0.5, -0.5, -0.5), _V(0.5, -0.5, -0.5));
}

void SimDriver::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    char *line;
    while (oapiReadScenario_nextline(scn, line))
        if (!driver::readDriverLine(line, plan)) ParseScenarioLineEx(line, status);
}

// Keys and events go in before the step, where a pilot's keys reach a vessel: between steps the
// vessels and the planets stand at one time, so what a key makes (a person on EVA) is placed where
// its ship is.
void SimDriver::clbkPreStep(double, double, double)
{
    const bool first = !trace.isOpen();
    if (!trace.open()) return;
    const double simt = oapiGetSimTime();
    if (first) writeRefusals(simt);
    copySoundRecord(simt);
    runTimedActions(simt);
}

void SimDriver::clbkPostStep(double, double, double)
{
    if (!trace.open()) return;
    const double simt = oapiGetSimTime();
    copySoundRecord(simt);
    for (int i = 0; i < plan.traceCount; i++)
        if (driver::dueNow(plan.traces[i].schedule, simt)) traceVessel(plan.traces[i], simt);
    if (plan.census && driver::dueNow(plan.censusSchedule, simt)) listVessels(simt);
}

// The lines refused at load, once the trace is open.
void SimDriver::writeRefusals(double simt)
{
    for (int i = 0; i < plan.refusalCount; i++) {
        trace.begin(simt, "REFUSED ");
        trace.text(plan.refusals[i]);
        trace.end();
    }
    if (plan.refusalsLost > 0) {
        trace.begin(simt, "REFUSED ");
        trace.unsignedNumber((unsigned long)plan.refusalsLost);
        trace.text(" more lines, not listed");
        trace.end();
    }
}

void SimDriver::runTimedActions(double simt)
{
    while (plan.nextTimed < plan.timedCount && plan.timed[plan.nextTimed].time <= simt + driver::DUE_MARGIN) {
        const driver::TimedAction &action = plan.timed[plan.nextTimed++];
        if (action.kind == driver::TimedAction::KEY)
            pressKey(action, simt);
        else
            sendEvent(action, simt);
    }
}

VESSEL *SimDriver::vesselNamed(const char *name, double simt)
{
    strcpy(nameBuffer, name);
    OBJHANDLE handle = oapiGetVesselByName(nameBuffer);
    VESSEL *vessel = handle ? oapiGetVesselInterface(handle) : 0;
    if (!vessel) {
        trace.begin(simt, "MISSING ");
        trace.text(name);
        trace.end();
    }
    return vessel;
}
