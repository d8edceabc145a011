// DriverActions.cpp: what the driver does to other vessels and reads from them: key presses, playback
// events, the trace of one vessel and the list of all of them.
#include "SimDriver.h"
#include "DriverKeys.h"

#include <stdio.h>

void SimDriver::pressKey(const driver::TimedAction &action, double simt)
{
    VESSEL *vessel = vesselNamed(action.vessel, simt);
    if (!vessel) return;
    // Clears the shared buffer first, so modifiers held with an earlier key do not carry over into
    // this press.
    driver::fillKeyState(keyState, action.key, action.modifiers);
    const int answer = vessel->SendBufferedKey(action.key, true, keyState);
    // The longest modifier text, "SHIFT+CTRL+ALT", takes 15 bytes with its zero.
    char code[16], modifiers[16];
    snprintf(code, sizeof(code), "0x%02lX", (unsigned long)action.key);
    trace.begin(simt, "KEY ");
    trace.text(action.vessel);
    trace.text(" ");
    trace.text(code);
    trace.text(" ");
    trace.text(driver::modifierText(action.modifiers, modifiers));
    trace.text(answer ? " = 1" : " = 0");
    trace.end();
}

// The callback gets simt both as the present time and as the event's time, so the vessel is not
// told the planned action.time. Without the callback the event still gets its line, ending in " =
// 0". The event text goes to the vessel but not into the trace.
void SimDriver::sendEvent(const driver::TimedAction &action, double simt)
{
    VESSEL *vessel = vesselNamed(action.vessel, simt);
    if (!vessel) return;
    // Only a VESSEL2 and later have the callback; a plain VESSEL takes no events.
    bool answer = false;
    if (vessel->Version() >= 1)
        answer =
            static_cast<VESSEL2 *>(vessel)->clbkPlaybackEvent(simt, simt, action.eventType, action.eventText);
    trace.begin(simt, "EVENT ");
    trace.text(action.vessel);
    trace.text(" ");
    trace.text(action.eventType);
    trace.text(answer ? " = 1" : " = 0");
    trace.end();
}

void SimDriver::traceVessel(const driver::TraceRequest &request, double simt)
{
    VESSEL *vessel = vesselNamed(request.vessel, simt);
    if (!vessel) return;
    trace.begin(simt, "TRACE ");
    trace.text(request.vessel);
    trace.text(" status=");
    trace.unsignedNumber((unsigned long)vessel->GetFlightStatus());
    trace.text(" anim=");
    for (int i = 0; i < request.animations; i++) {
        if (i) trace.text(",");
        trace.fixed(vessel->GetAnimation((UINT)i), 4);
    }
    VECTOR3 points[3];
    vessel->GetTouchdownPoints(points[0], points[1], points[2]);
    // Commas part the axes and semicolons the points: "x,y,z;x,y,z;x,y,z".
    trace.text(" td=");
    for (int i = 0; i < 3; i++) {
        if (i) trace.text(";");
        for (int axis = 0; axis < 3; axis++) {
            if (axis) trace.text(",");
            trace.fixed(points[i].data[axis], 4);
        }
    }
    trace.text(" thr=");
    // The count is asked for at each trace, so the list follows a vessel that adds or removes
    // thrusters; with none the field stays empty.
    const DWORD thrusters = vessel->GetThrusterCount();
    for (DWORD i = 0; i < thrusters; i++) {
        if (i) trace.text(",");
        trace.fixed(vessel->GetThrusterLevel(vessel->GetThrusterHandleByIndex(i)), 4);
    }
    trace.text(" alt=");
    trace.fixed(vessel->GetAltitude(), 3);
    trace.text(" gs=");
    trace.fixed(vessel->GetGroundspeed(), 4);
    // The attitude a pilot reads off the horizon, in degrees.
    double heading = 0;
    oapiGetHeading(vessel->GetHandle(), &heading);
    trace.text(" pitch=");
    // The vessel gives radians: a pitch of 0.1 is traced as about 5.73 degrees.
    trace.fixed(vessel->GetPitch() * DEG, 3);
    trace.text(" bank=");
    trace.fixed(vessel->GetBank() * DEG, 3);
    trace.text(" hdg=");
    trace.fixed(heading * DEG, 3);
    trace.end();
}

void SimDriver::listVessels(double simt)
{
    trace.begin(simt, "VESSELS ");
    const DWORD count = oapiGetVesselCount();
    for (DWORD i = 0; i < count; i++) {
        OBJHANDLE handle = oapiGetVesselByIndex((int)i);
        // A vessel without a handle or an interface is listed as "?:?", so the line has as many
        // entries as the count and keeps their order.
        VESSEL *vessel = handle ? oapiGetVesselInterface(handle) : 0;
        if (i) trace.text(",");
        const char *name = vessel ? vessel->GetName() : 0;
        const char *className = vessel ? vessel->GetClassName() : 0;
        trace.text(name ? name : "?");
        trace.text(":");
        trace.text(className ? className : "?");
    }
    trace.end();
}
