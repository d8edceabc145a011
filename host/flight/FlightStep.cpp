// FlightStep.cpp: the flight model's step: forces and moments, the integrator, landing and lift-off.
#include "FlightStep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// What stays fixed through one host step: the air's and the thrusters' loads are found once from
// the state at its start and held, as the simulator holds them; gravity and the ground are found
// anew at every stage of the integrator.
struct StepContext {
    ::Vessel *v;
    double mass;
    VECTOR3 inertia; // principal moments [kg m^2]
    double brakes;
    double dt;      // the host step
    BodyLoads held; // vessel frame
};

// Gravity and the held loads at state s (the held force turns with the attitude).
Loads externalLoads(const StepContext &c, const BodyState &s)
{
    Loads l;
    l.force = gravityAt(s.pos) * c.mass + mul(s.R, c.held.force);
    l.torque = c.held.torque;
    return l;
}

struct Acceleration {
    VECTOR3 linear, angular;
    int contacts;
};

Acceleration accelerationAt(const StepContext &c, const BodyState &s)
{
    Loads l = externalLoads(c, s);
    addGroundLoads(*c.v, s, GroundStep{c.mass, c.inertia, c.brakes, c.dt}, l);
    // The body turns against the fixed frame at its rate against the ground plus the Earth's; seen
    // from the turning ground, the Earth's part turns with the attitude.
    const VECTOR3 &I = c.inertia, earth = earthTurnIn(s.R);
    VECTOR3 w = s.omega + earth;
    VECTOR3 gyro = crossp(w, _V(I.x * w.x, I.y * w.y, I.z * w.z));
    VECTOR3 t = l.torque - gyro;
    return Acceleration{l.force / c.mass + turningFrameAcceleration(s.pos, s.vel),
                        _V(t.x / I.x, t.y / I.y, t.z / I.z) - crossp(earth, s.omega), l.contacts};
}

// Principal moments from the mass-normalised ones the module gave; the simulator takes a missing one
// as 2 size, 2 size and size [m^2] about x, y and z.
VECTOR3 inertiaOf(const ::Vessel &v, double mass)
{
    double size = v.size > 0 ? v.size : 1.0;
    const double fallback[3] = {2 * size, 2 * size, size};
    const double *p = v.pmi.data;
    VECTOR3 I;
    for (int i = 0; i < 3; i++)
        I.data[i] = mass * (p[i] > 0 && std::isfinite(p[i]) ? p[i] : fallback[i]);
    return I;
}

BodyState stateOf(const ::Vessel &v)
{
    return BodyState{v.state.rpos, v.state.rvel, v.state.rotation, simulatorSign(v.state.vrot)};
}

void store(::Vessel &v, const BodyState &s)
{
    VesselState &st = v.state;
    st.landed = false;
    st.rpos = s.pos;
    st.rvel = s.vel;
    st.vrot = simulatorSign(s.omega);
    v.setRotation(orthonormalised(s.R));
    // The heading is that of the nose before the attitude was orthonormalised.
    st.placeAfterFlight(s.pos, mul(s.R, _V(0, 0, 1)));
}

bool sameBits(const VECTOR3 &a, const VECTOR3 &b)
{
    return std::memcmp(a.data, b.data, sizeof(a.data)) == 0;
}

// The accelerations a step starts from: those the last step ended with, while the state is still the
// one it left; else found now.
Acceleration startAcceleration(const StepContext &c, const ::Vessel &v, const BodyState &s)
{
    const host::StepEndAcceleration &e = v.stepEnd;
    if (e.valid && sameBits(e.pos, v.state.rpos) && sameBits(e.vel, v.state.rvel))
        return Acceleration{e.linear, e.angular, 0};
    return accelerationAt(c, s);
}

void keepEnd(::Vessel &v, const Acceleration &a)
{
    host::StepEndAcceleration &e = v.stepEnd;
    e.valid = true;
    e.pos = v.state.rpos;
    e.vel = v.state.rvel;
    e.linear = a.linear;
    e.angular = a.angular;
}

// s moved on by h at the rates of r and the accelerations a (a stage of the integrator).
BodyState advanced(const BodyState &s, const BodyState &r, const Acceleration &a, double h)
{
    return BodyState{s.pos + r.vel * h, s.vel + a.linear * h, mul(s.R, rotationAbout(r.omega * h)),
                     s.omega + a.angular * h};
}

// The simulator picks its integrator by the step and by the angle the vessel turns in it: below 0.5 s
// and 1 degree the second-order Runge-Kutta method, below 10 s and 4 degrees the fourth-order one
// (beyond that its higher orders, which the host leaves to the fourth-order one), and cuts the step
// into parts of at most 0.1 s and 0.2 degrees (2 s and 2 degrees), ten at most.
struct Propagator {
    bool fourthOrder;
    int parts;
};
// The SDK's RAD is a const, not a constexpr, which clang will not fold here.
constexpr double DEGREE = 3.14159265358979323846 / 180;                              // [rad]
constexpr double ORDER_STEP_LIMIT[] = {0.5, 10, 100};                                // [s]
constexpr double ORDER_ANGLE_LIMIT[] = {1 * DEGREE, 4 * DEGREE, 10 * DEGREE};        // [rad]
constexpr double PART_STEP[] = {0.1, 2, 20, 200};                                    // [s]
constexpr double PART_ANGLE[] = {0.2 * DEGREE, 2 * DEGREE, 5 * DEGREE, 20 * DEGREE}; // [rad]
constexpr int MAX_PARTS = 10;

Propagator propagatorFor(double dt, double angle)
{
    int m = 0;
    while (m < 3 && !(dt < ORDER_STEP_LIMIT[m] && angle < ORDER_ANGLE_LIMIT[m]))
        m++;
    const double need = std::max(dt / PART_STEP[m], angle / PART_ANGLE[m]);
    int parts = (int)std::ceil(need - 1e-9);
    return Propagator{m > 0, parts < 1 ? 1 : (parts > MAX_PARTS ? MAX_PARTS : parts)};
}

// The second-order stage: the half step from the accelerations at its start, the accelerations
// there, the full step with them.
Acceleration secondOrder(const StepContext &c, BodyState &s, const Acceleration &a0, double h)
{
    const BodyState mid = advanced(s, s, a0, 0.5 * h);
    const Acceleration a1 = accelerationAt(c, mid);
    s = advanced(s, mid, a1, h);
    return accelerationAt(c, s);
}

Acceleration fourthOrder(const StepContext &c, BodyState &s, const Acceleration &a0, double h)
{
    const BodyState s2 = advanced(s, s, a0, 0.5 * h);
    const Acceleration a2 = accelerationAt(c, s2);
    const BodyState s3 = advanced(s, s2, a2, 0.5 * h);
    const Acceleration a3 = accelerationAt(c, s3);
    const BodyState s4 = advanced(s, s3, a3, h);
    const Acceleration a4 = accelerationAt(c, s4);
    BodyState rate{s.pos, (s.vel + (s2.vel + s3.vel) * 2 + s4.vel) / 6, s.R,
                   (s.omega + (s2.omega + s3.omega) * 2 + s4.omega) / 6};
    Acceleration a{(a0.linear + (a2.linear + a3.linear) * 2 + a4.linear) / 6,
                   (a0.angular + (a2.angular + a3.angular) * 2 + a4.angular) / 6, 0};
    s = advanced(s, rate, a, h);
    return accelerationAt(c, s);
}

Acceleration integrate(const StepContext &c, BodyState &s, Acceleration a, double dt)
{
    const Propagator p = propagatorFor(dt, length(s.omega) * dt);
    const double h = dt / p.parts;
    for (int k = 0; k < p.parts; k++)
        a = p.fourthOrder ? fourthOrder(c, s, a, h) : secondOrder(c, s, a, h);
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
    // The air where the step starts serves the hold, the thrusters and the air's loads.
    AirState air = airAt(altitudeOf(v.state.rpos));
    const PilotState *pilot = session.findPilot(v);
    const AttitudeGroups groups = attitudeGroups(v);
    if (pilot) applyAttitudeHold(v, pilot->hold, air.density, groups);
    moveControlSurfaces(v, dt > 0 ? dt : 0);
    if (!(dt > 0)) return;
    double mass = v.totalMass();
    if (!(mass > 0) || !std::isfinite(mass)) return; // nothing to move

    static std::vector<ThrustForce> thrust; // reused: the host steps on one thread
    fireThrusters(v, dt, air.pressure, thrust);
    StepContext c{&v, mass, inertiaOf(v, mass), pilot ? pilot->brakes : 0.0, dt, BodyLoads()};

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
    addAirLoads(v, s, air, c.inertia, dt, c.held);
    for (const ThrustForce &t : thrust)
        c.held.add(t.force, t.pos);

    const VECTOR3 pos0 = s.pos;
    const MATRIX3 R0 = s.R;
    const BodyState s0 = s;
    Acceleration end = integrate(c, s, startAcceleration(c, v, s), dt);
    const double share = impactShare(v, s0, s);
    if (share < 1) {
        s = s0;
        s.vel *= share;
        end = integrate(c, s, accelerationAt(c, s), dt);
    }
    store(v, s);
    keepEnd(v, end);
    if (countsAsLanded(v, end.contacts > 0, thrusting(thrust), pos0, R0, dt)) standOnGround(v);
}

} // namespace flight
} // namespace host
