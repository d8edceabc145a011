// FlightStep.cpp: the flight model's step: forces and moments, the integrator, landing and lift-off.
#include "FlightStep.h"

#include <cmath>
#include <vector>

#include "AirLoads.h"
#include "AttitudeHold.h"
#include "Earth.h"
#include "FlightSession.h"
#include "GroundContact.h"
#include "Landing.h"
#include "PilotInputs.h"
#include "Propulsion.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

namespace
{

// What stays fixed through one host step.
struct StepContext {
    ::Vessel *v;
    double mass;
    VECTOR3 inertia; // principal moments [kg m^2]
    double brakes;
    const std::vector<ThrustForce> *thrust;
    double dt; // the host step
};

// air: at s.pos.
Loads externalLoads(const StepContext &c, const BodyState &s, const AirState &air)
{
    Loads l;
    l.force = gravityAt(s.pos) * c.mass;
    addAirLoads(*c.v, s, air, l);
    for (const ThrustForce &t : *c.thrust)
        l.addBodyForce(s, t.force, t.pos);
    return l;
}

struct Acceleration {
    VECTOR3 linear, angular;
    int contacts;
};

Acceleration accelerationAt(const StepContext &c, const BodyState &s, const AirState &air)
{
    Loads l = externalLoads(c, s, air);
    addGroundLoads(*c.v, s, GroundStep{c.mass, c.inertia, c.brakes, c.dt}, l);
    const VECTOR3 &I = c.inertia;
    VECTOR3 w = s.omega;
    VECTOR3 gyro = crossp(w, _V(I.x * w.x, I.y * w.y, I.z * w.z));
    VECTOR3 t = l.torque - gyro;
    return Acceleration{l.force / c.mass, _V(t.x / I.x, t.y / I.y, t.z / I.z), l.contacts};
}

// Principal moments from the mass-normalised ones the module gave; a missing one is taken as that
// of a ball of the vessel's size, so that a turn can never divide by zero.
VECTOR3 inertiaOf(const ::Vessel &v, double mass)
{
    double size = v.size > 0 ? v.size : 1.0;
    double fallback = 0.4 * size * size;
    const double *p = v.pmi.data;
    VECTOR3 I;
    for (int i = 0; i < 3; i++)
        I.data[i] = mass * (p[i] > 0 && std::isfinite(p[i]) ? p[i] : fallback);
    return I;
}

BodyState stateOf(const ::Vessel &v)
{
    return BodyState{v.state.rpos, v.state.rvel, v.state.rotation, v.state.vrot};
}

void store(::Vessel &v, const BodyState &s)
{
    VesselState &st = v.state;
    st.landed = false;
    st.rpos = s.pos;
    st.rvel = s.vel;
    st.vrot = s.omega;
    v.setRotation(orthonormalised(s.R));
    // The heading is that of the nose before the attitude was orthonormalised.
    st.placeAfterFlight(s.pos, mul(s.R, _V(0, 0, 1)));
}

// Kick-drift-kick: half a velocity step with the loads at the start, the full position step, half a
// velocity step with the loads at the end. It keeps energy over long runs, is exact under constant
// loads and stays stable on stiff springs while the step is short against their period. air: at s.pos.
Acceleration integrate(const StepContext &c, BodyState &s, const AirState &air, double dt, int parts)
{
    double h = dt / parts;
    Acceleration a = accelerationAt(c, s, air);
    for (int k = 0; k < parts; k++) {
        s.vel += a.linear * (0.5 * h);
        s.omega += a.angular * (0.5 * h);
        s.pos += s.vel * h;
        s.R = mul(s.R, rotationAbout(s.omega * h));
        a = accelerationAt(c, s, airAt(altitudeOf(s.pos)));
        s.vel += a.linear * (0.5 * h);
        s.omega += a.angular * (0.5 * h);
    }
    return a;
}

// A vessel attached to a parent rides with it; the host does not move it on its own.
bool ridesOnParent(const ::Vessel &v)
{
    for (const host::Attachment &a : v.attachments)
        if (a.toParent && a.attached) return true;
    return false;
}

} // namespace

void flyVessel(FlightSession &session, ::Vessel &v, double dt)
{
    if (ridesOnParent(v)) return;
    // The air where the step starts serves the hold, the thrusters and the first evaluation.
    AirState air = airAt(altitudeOf(v.state.rpos));
    const PilotState *pilot = session.findPilot(v);
    const AttitudeGroups groups = attitudeGroups(v);
    if (pilot) applyAttitudeHold(v, pilot->hold, air.density, groups);
    driveControlSurfaces(v, groups);
    if (!(dt > 0)) return;
    double mass = v.totalMass();
    if (!(mass > 0) || !std::isfinite(mass)) return; // nothing to move

    static std::vector<ThrustForce> thrust; // reused: the host steps on one thread
    fireThrusters(v, dt, air.pressure, thrust);
    StepContext c{&v, mass, inertiaOf(v, mass), pilot ? pilot->brakes : 0.0, &thrust, dt};

    if (v.state.landed) {
        // The ground carries a landed vessel on its points until a force frees it; the simulator
        // frees it at the end of that step, so that it flies from where it stands from the next.
        const bool freed = freedFromGround(v, thrust);
        v.touchdownMoved = false;
        standOnGround(v);
        if (freed) v.state.landed = false;
        return;
    }
    v.touchdownMoved = false;
    BodyState s = stateOf(v);

    int parts = (int)ceil(dt / session.options().maxSubstep - 1e-9);
    if (parts < 1) parts = 1;
    const VECTOR3 pos0 = s.pos;
    const MATRIX3 R0 = s.R;
    Acceleration end = integrate(c, s, air, dt, parts);
    store(v, s);
    if (countsAsLanded(v, end.contacts > 0, thrusting(thrust), pos0, R0, dt)) standOnGround(v);
}

} // namespace flight
} // namespace host
