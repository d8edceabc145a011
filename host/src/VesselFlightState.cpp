// VesselFlightState.cpp: VESSEL's read-outs of where a vessel is and how it moves: flight status,
// altitude, ground speed and the touchdown points.
#include "SimulationImpl.h"
#include "VesselAPI.h"
#include "flight/Earth.h"

DWORD VESSEL::GetFlightStatus() const
{
    if (!vessel) return 0;
    vessel->log("GetFlightStatus");
    DWORD status = vessel->state.landed ? 1 : 0;
    // Bit 1: docked to another vessel, so moved as part of a larger whole.
    for (const host::Dock &d : vessel->docks)
        if (d.docked) status |= 2;
    return status;
}

double VESSEL::GetAltitude() const
{
    if (!vessel) return 0;
    vessel->log("GetAltitude");
    return host::flight::altitudeOf(vessel->state.rpos);
}

double VESSEL::GetGroundspeed() const
{
    if (!vessel) return 0;
    vessel->log("GetGroundspeed");
    // The host's Earth does not turn: the ground moves with the global frame.
    return vessel->state.landed ? 0.0 : length(vessel->state.rvel);
}

void VESSEL::GetTouchdownPoints(VECTOR3 &pt1, VECTOR3 &pt2, VECTOR3 &pt3) const
{
    pt1 = pt2 = pt3 = _V(0, 0, 0);
    if (!vessel) return;
    vessel->log("GetTouchdownPoints");
    pt1 = vessel->touchdownPoints[0];
    pt2 = vessel->touchdownPoints[1];
    pt3 = vessel->touchdownPoints[2];
}
