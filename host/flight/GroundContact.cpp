// GroundContact.cpp: spring-damper touchdown points with friction, and the pose at rest.
#include "GroundContact.h"

#include <algorithm>
#include <cmath>

#include "Earth.h"

namespace host
{
namespace flight
{

namespace
{

constexpr double STANDARD_GRAVITY = 9.80665; // [m/s^2]

// Friction that grows linearly through zero slip, so that a vessel at rest does not chatter.
double friction(double mu, double normal, double slip)
{
    double r = slip / FRICTION_SLIP_SPEED;
    if (r > 1) r = 1;
    if (r < -1) r = -1;
    return -mu * normal * r;
}

// The unit part of d along the ground plane with normal n; fallback when d stands on the plane.
VECTOR3 alongGround(const VECTOR3 &d, const VECTOR3 &n, const VECTOR3 &fallback)
{
    VECTOR3 t = d - n * dotp(d, n);
    double l = length(t);
    return l > 1e-9 ? t / l : fallback;
}

} // namespace

void addGroundLoads(const ::Vessel &v, const BodyState &s, double mass, double brakes, Loads &loads)
{
    if (!(mass > 0)) return;
    VECTOR3 centre = earthCentre();
    // High above the ground no point can touch it: the points lie within `reach` of the centre of
    // gravity. The metre of margin keeps rounding from ever skipping a point that touches.
    double reach2 = 0;
    for (const VECTOR3 &tp : v.touchdownPoints)
        reach2 = std::max(reach2, dotp(tp, tp));
    if (length(s.pos - centre) - sqrt(reach2) > EARTH_RADIUS + 1.0) return;
    double load = mass * STANDARD_GRAVITY / 3; // one point's share of the weight
    double stiffness = load / STATIC_SINK;
    double damping = 2 * CONTACT_DAMPING * sqrt(stiffness * mass / 3);
    double mu = ROLLING_FRICTION + BRAKING_FRICTION * (brakes > 0 ? (brakes < 1 ? brakes : 1) : 0);
    VECTOR3 forward = mul(s.R, _V(0, 0, 1)), right = mul(s.R, _V(1, 0, 0));
    for (const VECTOR3 &tp : v.touchdownPoints) {
        VECTOR3 p = s.pos + mul(s.R, tp);
        VECTOR3 d = p - centre;
        double r = length(d);
        double depth = EARTH_RADIUS - r;
        if (!(depth > 0)) continue;
        VECTOR3 n = d / r;
        VECTOR3 pv = s.vel + mul(s.R, crossp(s.omega, tp));
        double sinkRate = -dotp(pv, n);
        double normal = stiffness * depth + damping * sinkRate;
        if (!(normal > 0)) continue; // the ground pushes, it never pulls
        loads.contacts++;
        VECTOR3 ahead = alongGround(forward, n, alongGround(right, n, _V(1, 0, 0)));
        VECTOR3 across = crossp(n, ahead);
        double fAhead = friction(mu, normal, dotp(pv, ahead));
        double fAcross = friction(LATERAL_FRICTION, normal, dotp(pv, across));
        VECTOR3 f = n * normal + ahead * fAhead + across * fAcross;
        loads.addBodyForce(s, tmul(s.R, f), tp);
    }
}

bool touchesGround(const ::Vessel &v)
{
    // A vessel at rest stands on its points; a moving one touches where a point sinks in, as the
    // ground's loads see it.
    if (v.state.landed) return true;
    const VECTOR3 centre = earthCentre();
    for (const VECTOR3 &tp : v.touchdownPoints)
        if (length(v.state.rpos + mul(v.state.rotation, tp) - centre) < EARTH_RADIUS) return true;
    return false;
}

RestingPose restingPose(const ::Vessel &v, double lon, double lat, double heading)
{
    // In the vessel frame: the plane through the points, its normal towards the centre of gravity.
    const VECTOR3 *tp = v.touchdownPoints;
    VECTOR3 n = crossp(tp[1] - tp[0], tp[2] - tp[0]);
    double nl = length(n);
    n = nl > 1e-12 ? n / nl : _V(0, 1, 0);
    if (dotp(n, tp[0]) > 0) n = -n;
    double height = -dotp(n, tp[0]);
    // Vessel axes expressed in a ground frame (x right, y up, z ahead along the heading).
    VECTOR3 ahead = alongGround(_V(0, 0, 1), n, _V(0, 0, 1));
    VECTOR3 side = crossp(n, ahead);
    Horizon h = horizonAt(lon, lat);
    double c = cos(heading), sn = sin(heading);
    VECTOR3 gRight = h.east * c - h.north * sn, gAhead = h.east * sn + h.north * c;
    // R = G * B: B takes vessel vectors into the ground frame, G the ground frame into the global one.
    MATRIX3 B = _M(side.x, side.y, side.z, n.x, n.y, n.z, ahead.x, ahead.y, ahead.z);
    MATRIX3 G = _M(gRight.x, h.up.x, gAhead.x, gRight.y, h.up.y, gAhead.y, gRight.z, h.up.z, gAhead.z);
    RestingPose pose;
    pose.R = mul(G, B);
    pose.cgHeight = height;
    pose.pos = geographicToGlobal(lon, lat, height);
    return pose;
}

bool groundHolds(const RestingPose &pose, const VECTOR3 &force, double brakes)
{
    VECTOR3 up = unit(pose.pos - earthCentre());
    double pressing = -dotp(force, up);
    if (!(pressing > 0)) return false;
    VECTOR3 forward = mul(pose.R, _V(0, 0, 1));
    VECTOR3 ahead = alongGround(forward, up, _V(0, 0, 1));
    VECTOR3 across = crossp(up, ahead);
    double mu = ROLLING_FRICTION + BRAKING_FRICTION * (brakes > 0 ? (brakes < 1 ? brakes : 1) : 0);
    return fabs(dotp(force, ahead)) <= mu * pressing &&
           fabs(dotp(force, across)) <= LATERAL_FRICTION * pressing;
}

} // namespace flight
} // namespace host
