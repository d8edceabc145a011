// AirLoads.cpp: aerodynamic forces and moments from the module's airfoils, control surfaces, drag
// elements and body constants, all from the one airspeed at the centre of gravity.
#include "AirLoads.h"

#include <cmath>

#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{
namespace flight
{

double angleOfAttack(const VECTOR3 &v)
{
    return std::atan2(-v.y, v.z);
}
double sideslip(const VECTOR3 &v)
{
    return std::atan2(-v.x, v.z);
}

namespace
{

// The simulator takes the air data once per step from the airspeed at the centre of gravity, for
// every airfoil, surface and element alike: no point of the vessel has a flow of its own.
struct Flow {
    VECTOR3 v;      // airspeed in the vessel frame [m/s]
    double speed;   // [m/s]
    double q;       // dynamic pressure [Pa]
    VECTOR3 drag;   // unit, against the flow
    VECTOR3 lift;   // unit, across the flow in the y-z plane: a vertical airfoil's lift
    VECTOR3 side;   // unit, across the flow in the x-z plane: a horizontal airfoil's side force
    double density; // [kg/m^3]
};

// A force given in the vessel frame at a point of it; the torque F x r of the simulator's left-handed
// frame is r x F in the integrator's sign.
void addAirfoils(::Vessel &v, const Flow &f, const AirState &air, BodyLoads &loads)
{
    const double aoa = angleOfAttack(f.v), beta = sideslip(f.v);
    const double mach = f.speed / std::sqrt(AIR_DATA_HEAT_RATIO * AIR_DATA_GAS_CONSTANT * air.temperature);
    const double reynoldsPerChord = f.density * f.speed / AIR_DATA_VISCOSITY;
    const VECTOR3 u = -f.drag;
    for (const host::Airfoil &af : v.airfoils) {
        if (!af.coeffFunc) continue;
        const bool horizontal = af.orientation == LIFT_HORIZONTAL;
        double cl = 0, cm = 0, cd = 0;
        {
            // The module's own code runs: its calls belong to this vessel.
            host::CallbackScope scope(v.sim.impl(), &v);
            af.coeffFunc(v.iface, horizontal ? beta : aoa, mach, reynoldsPerChord * af.c, af.context, &cl,
                         &cm, &cd);
        }
        if (!std::isfinite(cl) || !std::isfinite(cm) || !std::isfinite(cd)) continue;
        // Without an area the simulator projects the cross sections on the flow (for a horizontal
        // airfoil the z section twice).
        const VECTOR3 &cs = v.crossSections;
        double S = af.S;
        if (S == 0)
            S = horizontal ? fabs(u.z) * cs.z + fabs(u.x) * cs.z : fabs(u.z) * cs.z + fabs(u.y) * cs.y;
        const double qS = f.q * S;
        loads.add((horizontal ? f.side : f.lift) * (qS * cl) + f.drag * (qS * cd), af.ref);
        // A positive moment coefficient pitches the nose up (vertical airfoil) or turns it left
        // (horizontal); the moment takes the airfoil's own area.
        const double moment = f.q * af.S * af.c * cm;
        if (horizontal)
            loads.torque.y -= moment;
        else
            loads.torque.x -= moment;
    }
}

// At a positive level XPOS pushes against the lift direction, XNEG along it, YPOS against the side
// direction, YNEG along it; every deflection also drags with a coefficient of one.
void addControlSurfaces(const ::Vessel &v, const Flow &f, BodyLoads &loads)
{
    for (const host::ControlSurface &cs : v.controlSurfaces) {
        if ((unsigned)cs.type >= (unsigned)host::SURFACE_TYPES) continue;
        const double level = v.surfaceLevels[cs.type].level;
        if (level == 0 || !std::isfinite(level)) continue;
        const double lift = f.q * cs.area * cs.dCl * level;
        VECTOR3 force;
        switch (cs.axis) {
        case AIRCTRL_AXIS_XNEG:
            force = f.lift * lift;
            break;
        case AIRCTRL_AXIS_YPOS:
            force = f.side * -lift;
            break;
        case AIRCTRL_AXIS_YNEG:
            force = f.side * lift;
            break;
        default:
            force = f.lift * -lift;
            break;
        }
        loads.add(force + f.drag * (fabs(level) * f.q * cs.area), cs.ref);
    }
}

void addDragElements(const ::Vessel &v, const Flow &f, BodyLoads &loads)
{
    for (const host::DragElement &de : v.dragElements) {
        if (!de.drag) continue;
        const double d = *de.drag; // the module's member, read where it is every time
        if (!(d != 0) || !std::isfinite(d)) continue;
        loads.add(f.drag * (f.q * d * de.factor), de.ref);
    }
}

// A vessel without airfoils flies on its body constants, as the simulator's older model has it: drag
// from each axis' cw and cross section by the share of the flow along the axis (the forward cw
// whichever way it flies), a weathercock moment in pitch and yaw from the moment scales, and damping
// by size, mass and density.
void addBodyAir(const ::Vessel &v, const BodyState &s, const Flow &f, BodyLoads &loads)
{
    const VECTOR3 u = -f.drag;
    const VECTOR3 &cs = v.crossSections;
    const double area =
        0.5 * (cs.x * v.cw[2] * fabs(u.x) + cs.y * v.cw[3] * fabs(u.y) + cs.z * v.cw[0] * fabs(u.z));
    loads.add(f.drag * (f.q * area), _V(0, 0, 0));
    const double size = v.size, mass = v.totalMass();
    const double k = size * mass * f.density;
    // Nose down against a positive angle of attack, towards the flow from the side.
    loads.torque.x += k * f.speed * cs.y * std::sin(angleOfAttack(f.v)) * v.pitchMomentScale;
    loads.torque.y += k * f.speed * cs.x * std::sin(std::atan2(f.v.x, f.v.z)) * v.bankMomentScale;
    for (int i = 0; i < 3; i++)
        loads.torque.data[i] -= k * s.omega.data[i] * v.rotDrag.data[i];
}

// Rotational drag of a vessel with airfoils: on each axis a damping moment that grows with (V + 30)²
// and the vertical cross section, never more than would stop the turn within the step.
void addRotationalDrag(const ::Vessel &v, const BodyState &s, const Flow &f, const VECTOR3 &inertia,
                       double dt, BodyLoads &loads)
{
    const double w = f.speed + 30;
    const double k = 0.5 * f.density * w * w * v.crossSections.y;
    for (int i = 0; i < 3; i++) {
        double d = k * v.rotDrag.data[i];
        const double cap = inertia.data[i] / dt;
        if (d > cap) d = cap;
        loads.torque.data[i] -= d * s.omega.data[i];
    }
}

} // namespace

void addAirLoads(::Vessel &v, const BodyState &s, const AirState &air, const VECTOR3 &inertia, double dt,
                 BodyLoads &loads)
{
    if (!(air.density > 0)) return;
    Flow f;
    f.v = tmul(s.R, s.vel); // the air is at rest
    // The simulator computes no air loads in a step that starts with no forward airspeed at all.
    if (f.v.z == 0) return;
    f.speed = length(f.v);
    f.density = air.density;
    f.q = 0.5 * air.density * f.speed * f.speed;
    f.drag = f.v * (-1 / f.speed);
    f.lift = unit(_V(0, f.v.z, -f.v.y));
    f.side = unit(_V(f.v.z, 0, -f.v.x));
    if (v.airfoils.empty()) {
        addBodyAir(v, s, f, loads);
    } else {
        addAirfoils(v, f, air, loads);
        addRotationalDrag(v, s, f, inertia, dt, loads);
    }
    addControlSurfaces(v, f, loads);
    addDragElements(v, f, loads);
}

} // namespace flight
} // namespace host
