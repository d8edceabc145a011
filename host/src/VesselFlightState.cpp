// VesselFlightState.cpp: VESSEL's read-outs of where a vessel is and how it moves: flight status,
// altitude, ground speed, attitude against the horizon and the touchdown points.
#include <cmath>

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
    // The host keeps a flying state against the ground it turns with: its speed is the ground speed.
    return vessel->state.landed ? 0.0 : length(vessel->state.rvel);
}

// The simulator's angles: the nose's height over the horizon, and the bank that is positive where
// the ship's right side (+x) rises over its up side's (+y) level.
double VESSEL::GetPitch() const
{
    if (!vessel) return 0;
    vessel->log("GetPitch");
    const host::flight::Horizon h = host::flight::horizonAt(vessel->state.rpos);
    const double f = dotp(mul(vessel->state.rotation, _V(0, 0, 1)), h.up);
    return std::asin(f > 1 ? 1 : (f < -1 ? -1 : f));
}

double VESSEL::GetBank() const
{
    if (!vessel) return 0;
    vessel->log("GetBank");
    const host::flight::Horizon h = host::flight::horizonAt(vessel->state.rpos);
    const MATRIX3 &R = vessel->state.rotation;
    return std::atan2(dotp(h.up, mul(R, _V(1, 0, 0))), dotp(h.up, mul(R, _V(0, 1, 0))));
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
