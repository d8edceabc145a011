// AirLoads.h: the aerodynamic forces and moments on a vessel, from what its module registered:
// airfoils through their coefficient functions, control surfaces, drag elements, rotational drag,
// and body drag for a vessel without airfoils.
#ifndef HOST_FLIGHT_AIRLOADS_H
#define HOST_FLIGHT_AIRLOADS_H

#include "Atmosphere.h"
#include "RigidBody.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// How the air meets an airfoil's plane at a point of the vessel, from the point's velocity in the
// vessel frame. For a vertical airfoil the plane is y-z and the angle is the angle of attack,
// positive with the flow from below; for a horizontal airfoil the plane is x-z and the angle is
// the sideslip, positive with the flow from the left. Lift is perpendicular to the flow in the
// plane, positive towards +y (+x); drag along the flow.
struct PlaneFlow {
    double angle;    // [rad], within +-pi
    double speed;    // [m/s] of the flow within the plane
    VECTOR3 liftDir; // unit, vessel frame; zero when there is no flow in the plane
    VECTOR3 dragDir;
};
PlaneFlow planeFlow(AIRFOIL_ORIENTATION orientation, const VECTOR3 &pointVelocity);

// Angle of attack and sideslip [rad] of the whole vessel, from its velocity in the vessel frame.
double angleOfAttack(const VECTOR3 &velocityBody);
double sideslip(const VECTOR3 &velocityBody);

// Adds every aerodynamic load at state s in air a. Calls the module's coefficient functions. The
// body drag (cw, cross sections) counts only for a vessel that defines no airfoil.
HOSTAPI void addAirLoads(::Vessel &v, const BodyState &s, const AirState &a, Loads &loads);

// Which way a control surface pushes at a positive level: +1 along the lift direction of its plane
// (the y-z plane for a surface hinged on x, the x-z plane for one hinged on y), -1 against it.
// XPOS pushes down and XNEG up, YPOS to the left and YNEG to the right, so that with the usual axes
// a positive elevator level pitches up, a positive aileron level banks right and a positive rudder
// level yaws right. AIRCTRL_AXIS_AUTO picks the axis from the surface's type (and, for an aileron,
// its side).
struct SurfaceSense {
    bool hingedOnX;
    double sign;
};
SurfaceSense surfaceSense(const host::ControlSurface &cs);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_AIRLOADS_H
