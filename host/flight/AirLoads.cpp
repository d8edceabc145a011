// AirLoads.cpp: aerodynamic forces and moments from the module's airfoils, control surfaces, drag
// elements and body constants.
#include "AirLoads.h"

#include <cmath>

#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{
namespace flight
{

namespace
{

// The flow's speed and directions in the plane; the angle is left to planeFlow. A control surface
// needs no angle, and leaving out its atan2 is most of what its evaluation costs.
PlaneFlow flowDirections(AIRFOIL_ORIENTATION orientation, const VECTOR3 &v)
{
    PlaneFlow f;
    // The across component: y for a vertical airfoil, x for a horizontal one.
    double across = orientation == LIFT_HORIZONTAL ? v.x : v.y;
    f.speed = sqrt(across * across + v.z * v.z);
    f.angle = 0;
    if (!(f.speed > 0)) {
        f.liftDir = f.dragDir = _V(0, 0, 0);
        return f;
    }
    double a = across / f.speed, z = v.z / f.speed;
    if (orientation == LIFT_HORIZONTAL) {
        f.liftDir = _V(z, 0, -a);
        f.dragDir = _V(-a, 0, -z);
    } else {
        f.liftDir = _V(0, z, -a);
        f.dragDir = _V(0, -a, -z);
    }
    return f;
}

} // namespace

PlaneFlow planeFlow(AIRFOIL_ORIENTATION orientation, const VECTOR3 &v)
{
    PlaneFlow f = flowDirections(orientation, v);
    f.angle = std::atan2(-(orientation == LIFT_HORIZONTAL ? v.x : v.y), v.z);
    return f;
}

double angleOfAttack(const VECTOR3 &v)
{
    return std::atan2(-v.y, v.z);
}
double sideslip(const VECTOR3 &v)
{
    return std::atan2(-v.x, v.z);
}

SurfaceSense surfaceSense(const host::ControlSurface &cs)
{
    int axis = cs.axis;
    if (axis == AIRCTRL_AXIS_AUTO) {
        switch (cs.type) {
        case AIRCTRL_RUDDER:
        case AIRCTRL_RUDDERTRIM:
            axis = AIRCTRL_AXIS_YPOS;
            break;
        case AIRCTRL_AILERON:
            axis = cs.ref.x >= 0 ? AIRCTRL_AXIS_XPOS : AIRCTRL_AXIS_XNEG;
            break;
        case AIRCTRL_FLAP:
            axis = AIRCTRL_AXIS_XNEG;
            break; // flaps down add lift
        default:
            axis = AIRCTRL_AXIS_XPOS;
            break;
        }
    }
    switch (axis) {
    case AIRCTRL_AXIS_YPOS:
        return SurfaceSense{false, -1.0};
    case AIRCTRL_AXIS_YNEG:
        return SurfaceSense{false, 1.0};
    case AIRCTRL_AXIS_XNEG:
        return SurfaceSense{true, 1.0};
    default:
        return SurfaceSense{true, -1.0};
    }
}

namespace
{

// Velocity of a point of the vessel through the air, in the vessel frame (the air is at rest).
VECTOR3 pointVelocity(const VECTOR3 &velBody, const BodyState &s, const VECTOR3 &at)
{
    return velBody + crossp(s.omega, at);
}

void addAirfoils(::Vessel &v, const BodyState &s, const VECTOR3 &velBody, const AirState &air, Loads &loads)
{
    for (const host::Airfoil &af : v.airfoils) {
        if (!af.coeffFunc) continue;
        VECTOR3 pv = pointVelocity(velBody, s, af.ref);
        PlaneFlow f = planeFlow(af.orientation, pv);
        if (!(f.speed > 0)) continue;
        double speed = length(pv);
        double mach = speed / air.speedOfSound;
        double reynolds = air.density * speed * af.c / air.viscosity;
        double cl = 0, cm = 0, cd = 0;
        {
            // The module's own code runs: its calls belong to this vessel.
            host::CallbackScope scope(v.sim.impl(), &v);
            af.coeffFunc(v.iface, f.angle, mach, reynolds, af.context, &cl, &cm, &cd);
        }
        if (!std::isfinite(cl) || !std::isfinite(cm) || !std::isfinite(cd)) continue;
        double qS = 0.5 * air.density * f.speed * f.speed * af.S;
        loads.addBodyForce(s, f.liftDir * (qS * cl) + f.dragDir * (qS * cd), af.ref);
        // A positive moment coefficient turns the nose towards the lift direction.
        if (af.orientation == LIFT_HORIZONTAL)
            loads.torque.y += qS * af.c * cm;
        else
            loads.torque.x -= qS * af.c * cm;
    }
}

void addControlSurfaces(::Vessel &v, const BodyState &s, const VECTOR3 &velBody, const AirState &air,
                        Loads &loads)
{
    for (const host::ControlSurface &cs : v.controlSurfaces) {
        if (cs.level == 0 || !std::isfinite(cs.level)) continue;
        SurfaceSense sense = surfaceSense(cs);
        PlaneFlow f = flowDirections(sense.hingedOnX ? LIFT_VERTICAL : LIFT_HORIZONTAL,
                                     pointVelocity(velBody, s, cs.ref));
        double lift = 0.5 * air.density * f.speed * f.speed * cs.area * cs.dCl * cs.level;
        loads.addBodyForce(s, f.liftDir * (sense.sign * lift), cs.ref);
    }
}

void addDragElements(::Vessel &v, const BodyState &s, const VECTOR3 &velBody, const AirState &air,
                     Loads &loads)
{
    for (const host::DragElement &de : v.dragElements) {
        if (!de.drag) continue;
        double d = *de.drag; // the module's member, read where it is every time
        if (!(d != 0) || !std::isfinite(d)) continue;
        VECTOR3 pv = pointVelocity(velBody, s, de.ref);
        double speed = length(pv);
        if (!(speed > 0)) continue;
        loads.addBodyForce(s, pv * (-0.5 * air.density * speed * d * de.factor), de.ref);
    }
}

// Drag of the body, along the flow, for a vessel that defines no airfoil: one with airfoils carries
// its whole drag in them, its control surfaces and its drag elements. Its drag area mixes the three axes'
// drag coefficients and cross sections by how much of the flow comes along each axis: all from the nose gives
// cw(z+) times the z cross section, all from below cw(y) times the y cross section.
void addBodyDrag(const ::Vessel &v, const BodyState &s, const VECTOR3 &velBody, const AirState &air,
                 Loads &loads)
{
    double speed = length(velBody);
    if (!(speed > 0)) return;
    VECTOR3 u = velBody / speed;
    double cwz = u.z >= 0 ? v.cw[0] : v.cw[1];
    double area = u.x * u.x * v.cw[2] * v.crossSections.x + u.y * u.y * v.cw[3] * v.crossSections.y +
                  u.z * u.z * cwz * v.crossSections.z;
    loads.addBodyForce(s, u * (-0.5 * air.density * speed * speed * area), _V(0, 0, 0));
}

// Rotational drag: a damping moment on each axis that grows with the airspeed (the airframe meets
// the air at an angle that changes as it turns) and with the turn rate itself (the ends of the
// airframe move through still air), scaled by the vessel's size.
void addRotationalDrag(const ::Vessel &v, const BodyState &s, const VECTOR3 &velBody, const AirState &air,
                       Loads &loads)
{
    double size = v.size > 0 ? v.size : 1.0;
    double k = 0.5 * air.density * size * size * size * size;
    double speed = length(velBody);
    const double *w = s.omega.data;
    const double *c = v.rotDrag.data;
    for (int i = 0; i < 3; i++)
        loads.torque.data[i] -= c[i] * k * w[i] * (speed + size * fabs(w[i]));
}

} // namespace

void addAirLoads(::Vessel &v, const BodyState &s, const AirState &air, Loads &loads)
{
    if (!(air.density > 0)) return;
    VECTOR3 velBody = tmul(s.R, s.vel);
    addAirfoils(v, s, velBody, air, loads);
    addControlSurfaces(v, s, velBody, air, loads);
    addDragElements(v, s, velBody, air, loads);
    if (v.airfoils.empty()) addBodyDrag(v, s, velBody, air, loads);
    addRotationalDrag(v, s, velBody, air, loads);
}

} // namespace flight
} // namespace host
