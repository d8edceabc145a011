// GroundContact.cpp: the simulator's spring-damper touchdown points with friction, and the pose at rest.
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

// The unit part of d along the ground plane with normal n; fallback when d stands on the plane.
VECTOR3 alongGround(const VECTOR3 &d, const VECTOR3 &n, const VECTOR3 &fallback)
{
    VECTOR3 t = d - n * dotp(d, n);
    double l = length(t);
    return l > 1e-9 ? t / l : fallback;
}

// Friction against a slip along one direction: full above FRICTION_FULL_SPEED, eased below it.
double friction(double mu, double limit, double slip)
{
    double speed = fabs(slip);
    double ease = speed < FRICTION_FULL_SPEED ? sqrt(speed / FRICTION_FULL_SPEED) : 1.0;
    return slip > 0 ? -mu * limit * ease : mu * limit * ease;
}

// The direction the simulator rolls along, in the vessel frame: from the main points' midpoint to
// the nose point.
VECTOR3 rollingAxis(const ::Vessel &v)
{
    const VECTOR3 *tp = v.touchdownPoints;
    VECTOR3 d = tp[0] - (tp[1] + tp[2]) * 0.5;
    double l = length(d);
    return l > 1e-9 ? d / l : _V(0, 0, 1);
}

// The plane through three points in the vessel frame: its unit normal towards the centre of
// gravity (the ground's up at rest) and the centre's height over it.
void planeOf(const VECTOR3 &a, const VECTOR3 &b, const VECTOR3 &c, VECTOR3 &up, double &height)
{
    VECTOR3 n = crossp(b - a, c - a);
    double nl = length(n);
    n = nl > 1e-12 ? n / nl : _V(0, 1, 0);
    if (dotp(n, a) > 0) n = -n;
    up = n;
    height = -dotp(n, a);
}

double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

} // namespace

void addGroundLoads(const ::Vessel &v, const BodyState &s, const GroundStep &g, Loads &loads)
{
    if (!(g.mass > 0)) return;
    VECTOR3 centre = earthCentre();
    // High above the ground no point can touch it: the points lie within `reach` of the centre of
    // gravity. The metre of margin keeps rounding from ever skipping a point that touches.
    double reach2 = 0;
    for (const VECTOR3 &tp : v.touchdownPoints)
        reach2 = std::max(reach2, dotp(tp, tp));
    if (length(s.pos - centre) - sqrt(reach2) > EARTH_RADIUS + 1.0) return;
    const double k = v.touchdownStiffness, c = v.touchdownDamping;
    const double muLat = v.frictionLateral, muLng = v.frictionLongitudinal;
    const double brakes = std::min(1.0, std::max(0.0, g.brakes));
    const VECTOR3 forward = mul(s.R, rollingAxis(v)), right = mul(s.R, _V(1, 0, 0));
    VECTOR3 normalSum = _V(0, 0, 0), frictionSum = _V(0, 0, 0);
    VECTOR3 normalTorque = _V(0, 0, 0), frictionTorque = _V(0, 0, 0);
    for (int i = 0; i < 3; i++) {
        const VECTOR3 &tp = v.touchdownPoints[i];
        VECTOR3 d = s.pos + mul(s.R, tp) - centre;
        double r = length(d);
        double depth = EARTH_RADIUS - r;
        if (!(depth > 0)) continue;
        loads.contacts++;
        VECTOR3 n = d / r;
        VECTOR3 pv = s.vel + mul(s.R, crossp(s.omega, tp));
        double normal = std::max(0.0, depth * k - dotp(pv, n) * c); // the ground pushes, never pulls
        VECTOR3 ahead = alongGround(forward, n, alongGround(right, n, _V(1, 0, 0)));
        VECTOR3 across = crossp(n, ahead);
        // The brakes work on the two main points only, raising their rolling friction towards the
        // sideways one; the nose point rolls free.
        double mu = muLng + (i > 0 ? (muLat - muLng) * brakes : 0.0);
        double limit = std::min(depth, FRICTION_DEPTH) * k;
        VECTOR3 fn = n * normal;
        VECTOR3 ff =
            ahead * friction(mu, limit, dotp(pv, ahead)) + across * friction(muLat, limit, dotp(pv, across));
        normalSum += fn;
        frictionSum += ff;
        normalTorque += crossp(tp, tmul(s.R, fn));
        frictionTorque += crossp(tp, tmul(s.R, ff));
    }
    if (!loads.contacts) return;
    // Friction never reverses the vessel's ground speed within a step.
    VECTOR3 up = unit(s.pos - centre);
    double groundSpeed = length(s.vel - up * dotp(s.vel, up));
    double f = length(frictionSum), most = g.mass / g.dt * groundSpeed;
    double share = f > most ? (f > 0 ? most / f : 0.0) : 1.0;
    VECTOR3 torque = normalTorque + frictionTorque * share;
    // Nor does the ground's torque turn it by more than MAX_IMPACT_TURN in a step.
    double turn = 0;
    for (int a = 0; a < 3; a++)
        turn = std::max(turn, fabs(torque.data[a]) / g.inertia.data[a] * g.dt * g.dt);
    if (turn > MAX_IMPACT_TURN) torque *= MAX_IMPACT_TURN / turn;
    loads.force += normalSum + frictionSum * share;
    loads.torque += torque;
}

double impactShare(const ::Vessel &v, const BodyState &start, const BodyState &end)
{
    const VECTOR3 centre = earthCentre();
    const double towards = -dotp(start.vel, unit(start.pos - centre));
    if (!(towards > IMPACT_SPEED)) return 1.0;
    for (const VECTOR3 &tp : v.touchdownPoints)
        if (length(end.pos + mul(end.R, tp) - centre) < EARTH_RADIUS) return IMPACT_SPEED / towards;
    return 1.0;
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
    // In the vessel frame: the plane through the points and the ground frame on it.
    const VECTOR3 *tp = v.touchdownPoints;
    VECTOR3 n;
    double height;
    planeOf(tp[0], tp[1], tp[2], n, height);
    // The simulator shares the weight among the points by their places on the unsprung stand (the
    // three supports' statics), and sinks each by its share over its spring.
    VECTOR3 ahead = alongGround(_V(0, 0, 1), n, _V(0, 0, 1));
    VECTOR3 side = crossp(n, ahead);
    double weight = v.totalMass() * length(gravityAt(geographicToGlobal(lon, lat, height)));
    double x[3], z[3];
    for (int i = 0; i < 3; i++) {
        x[i] = dotp(tp[i], side);
        z[i] = dotp(tp[i], ahead);
    }
    double det = det3(1, 1, 1, x[0], x[1], x[2], z[0], z[1], z[2]);
    if (weight > 0 && fabs(det) > 1e-9 && v.touchdownStiffness > 0) {
        VECTOR3 sunk[3];
        for (int i = 0; i < 3; i++) {
            // Cramer's rule: column i replaced by (weight, 0, 0).
            double a[3] = {1, 1, 1};
            a[i] = weight;
            double xi[3] = {x[0], x[1], x[2]}, zi[3] = {z[0], z[1], z[2]};
            xi[i] = 0;
            zi[i] = 0;
            double load = det3(a[0], a[1], a[2], xi[0], xi[1], xi[2], zi[0], zi[1], zi[2]) / det;
            sunk[i] = tp[i] + n * (std::max(0.0, load) / v.touchdownStiffness);
        }
        planeOf(sunk[0], sunk[1], sunk[2], n, height);
        ahead = alongGround(_V(0, 0, 1), n, _V(0, 0, 1));
        side = crossp(n, ahead);
    }
    // Vessel axes expressed in a ground frame (x right, y up, z ahead along the heading).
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

void standOnGround(::Vessel &v)
{
    VesselState &st = v.state;
    const Place place = st.place();
    RestingPose pose = restingPose(v, place.longitude, place.latitude, place.heading);
    st.landed = true;
    st.setPlace(place);
    st.rpos = pose.pos;
    st.rvel = _V(0, 0, 0);
    st.vrot = _V(0, 0, 0);
    st.altitude = pose.cgHeight;
    v.setRotation(pose.R);
}

} // namespace flight
} // namespace host
