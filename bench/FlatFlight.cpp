// FlatFlight.cpp: the flight model of the host written flat: the same formulas in the same order,
// so that it gives the host's results to the bit, over arrays copied once from the vessel record.
#include "FlatFlight.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/Vessel.h"
#include "RigidBody.h"
#include "host/flight/FlightSession.h"

namespace flat
{

// The attitude steps use the host's own small rotation helpers: inline, they cost the yardstick no call.
using host::flight::orthonormalised;
using host::flight::rotationAbout;

namespace
{

// The planet: a sphere, its centre one radius below the origin, turning about +z through the centre
// once a sidereal day; the frame turns with it.
constexpr double EARTH_RADIUS = 6371010.0;
// About 9.82 m/s^2 at the surface: 3.986e14 over 6371010 squared. Contact stiffness uses
// STANDARD_GRAVITY instead.
constexpr double EARTH_GM = 3.986004418e14;
constexpr double EARTH_TURN = 2 * 3.14159265358979323846 / 86164.10132; // [rad/s]
const VECTOR3 CENTRE = {{0, -EARTH_RADIUS, 0}};

// The standard atmosphere up to 86 km.
constexpr double GAS_CONSTANT = 287.053;
constexpr double HEAT_RATIO = 1.4;
constexpr double STANDARD_GRAVITY = 9.80665;
constexpr double GEOPOTENTIAL_RADIUS = 6356766.0;
constexpr double ATMOSPHERE_TOP = 86000.0;
constexpr int LAYERS = 7;
constexpr double LAYER_BASE[LAYERS] = {0.0, 11000.0, 20000.0, 32000.0, 47000.0, 51000.0, 71000.0};
constexpr double LAYER_LAPSE[LAYERS] = {-0.0065, 0.0, 0.001, 0.0028, 0.0, -0.0028, -0.002};

// The ground under the touchdown points.
constexpr double STATIC_SINK = 0.05;
// A fraction of critical damping: addGround turns it into a damper for the third of the mass each
// touchdown point carries.
constexpr double CONTACT_DAMPING = 0.8;
constexpr double ROLLING_FRICTION = 0.02;
constexpr double BRAKING_FRICTION = 0.8;
constexpr double LATERAL_FRICTION = 0.6;
constexpr double FRICTION_SLIP_SPEED = 0.2;
// Half the slip speed, so a vessel counted as at rest lies within the band where friction still
// grows linearly with slip.
constexpr double REST_SPEED = 0.5 * FRICTION_SLIP_SPEED;
constexpr double REST_TURN_RATE = 0.005;

// The attitude hold.
constexpr double REFERENCE_PRESSURE = 6000.0;
constexpr double MAX_GAIN_SCALE = 4.0;
constexpr double PITCH_GAIN = 4.0, PITCH_RATE_GAIN = 3.0;
constexpr double BANK_GAIN = 0.5, BANK_RATE_GAIN = 0.3;

// Pressure at geopotential height h in layer i, from the temperature and pressure at its base. A
// layer of constant temperature needs the exponential form, as the power form would divide by its
// zero lapse rate.
double layerPressure(int i, double baseT, double baseP, double h)
{
    double dh = h - LAYER_BASE[i];
    if (LAYER_LAPSE[i] == 0) return baseP * exp(-STANDARD_GRAVITY * dh / (GAS_CONSTANT * baseT));
    double t = baseT + LAYER_LAPSE[i] * dh;
    return baseP * pow(t / baseT, -STANDARD_GRAVITY / (GAS_CONSTANT * LAYER_LAPSE[i]));
}

struct Bases {
    double temperature[LAYERS], pressure[LAYERS];
    // Works upwards, since each base follows from the layer below: temperature[1] is 288.15 -
    // 0.0065 * 11000 = 216.65 K, and with no lapse in layer 1 temperature[2] is the same. The
    // pressure of a base needs both values of the one before it.
    Bases()
    {
        temperature[0] = 288.15;
        pressure[0] = 101325.0;
        for (int i = 1; i < LAYERS; i++) {
            temperature[i] = temperature[i - 1] + LAYER_LAPSE[i - 1] * (LAYER_BASE[i] - LAYER_BASE[i - 1]);
            pressure[i] = layerPressure(i - 1, temperature[i - 1], pressure[i - 1], LAYER_BASE[i]);
        }
    }
};
const Bases bases;

struct Air {
    double density, pressure, temperature, speedOfSound, viscosity;
};

// Air at a geometric altitude in metres. Below sea level it is that of sea level; from
// ATMOSPHERE_TOP up, temperature and speed of sound stay at their values for the top while
// pressure and density are zero.
Air airAt(double altitude)
{
    double z = altitude < 0 ? 0 : altitude;
    double zc = z < ATMOSPHERE_TOP ? z : ATMOSPHERE_TOP;
    // The layer tables are in geopotential height, which lags behind the geometric one: 86000 m
    // becomes about 84852 m, still inside the last layer.
    double h = GEOPOTENTIAL_RADIUS * zc / (GEOPOTENTIAL_RADIUS + zc);
    int i = LAYERS - 1;
    while (i > 0 && h < LAYER_BASE[i])
        i--;
    double t = bases.temperature[i] + LAYER_LAPSE[i] * (h - LAYER_BASE[i]);
    Air a;
    a.temperature = t;
    a.speedOfSound = sqrt(HEAT_RATIO * GAS_CONSTANT * t);
    a.viscosity = 1.458e-6 * t * sqrt(t) / (t + 110.4);
    if (z >= ATMOSPHERE_TOP) {
        a.pressure = a.density = 0;
    } else {
        a.pressure = layerPressure(i, bases.temperature[i], bases.pressure[i], h);
        a.density = a.pressure / (GAS_CONSTANT * t);
    }
    return a;
}

// Longitude, latitude and distance from the centre.
struct Geographic {
    double longitude, latitude, radius;
};
// The origin is at longitude 0 and latitude 0. Longitude grows from +y towards +x, and latitude
// towards +z.
Geographic geographic(const VECTOR3 &pos)
{
    VECTOR3 d = pos - CENTRE;
    Geographic g;
    g.radius = length(d);
    double s = d.z / g.radius;
    // Rounding can carry the ratio just past 1 over a pole, where asin would give NaN.
    g.latitude = asin(s > 1 ? 1 : (s < -1 ? -1 : s));
    g.longitude = atan2(d.x, d.y);
    return g;
}

// The state that is integrated. R turns vessel axes into the ground frame; pos and vel are in the
// ground frame, omega in vessel axes with the opposite sign to the host's vrot.
struct Body {
    VECTOR3 pos, vel;
    MATRIX3 R;
    VECTOR3 omega;
};

// Sums in two frames: force in the ground frame, torque in vessel axes. add() takes both the force
// and its point in vessel axes and turns only the force.
struct Loads {
    VECTOR3 force, torque;
    int contacts;
    void add(const Body &s, const VECTOR3 &f, const VECTOR3 &at)
    {
        force += mul(s.R, f);
        torque += crossp(at, f);
    }
};

// Vessel-frame loads held over a step.
struct Held {
    // Gathered once from the state at the start of the step; accelerationAt turns the force by the
    // attitude of whichever state it is given, so thrust and air loads follow the vessel as it
    // rotates.
    VECTOR3 force, torque;
    void add(const VECTOR3 &f, const VECTOR3 &at)
    {
        force += f;
        torque += crossp(at, f);
    }
};

// The negated comparison sends NaN to lo as well.
double clamp(double x, double lo, double hi)
{
    if (!(x > lo)) return lo;
    return x > hi ? hi : x;
}

double level01(double level)
{
    if (!(level > 0)) return 0;
    return level > 1 ? 1 : level;
}

double wrapAngle(double a)
{
    while (a > PI)
        a -= 2 * PI;
    while (a < -PI)
        a += 2 * PI;
    return a;
}

// The surface type of each attitude input and its aerodynamic control mode bit.
constexpr int INPUT_SURFACE[3] = {AIRCTRL_ELEVATOR, AIRCTRL_AILERON, AIRCTRL_RUDDER};
// Indexed by axis in the order pitch, bank, yaw, the same order as Vessel::axes; hence the aileron
// bit 4 stands before the rudder bit 2.
constexpr int INPUT_MODE_BIT[3] = {1, 4, 2};

// Drives thrusters and surfaces from one signed input: -0.3 puts the negative group at 0.3 and the
// positive one at 0, and leaves -0.3 as the transient level that moveSurfaces follows.
void setAxis(Vessel &v, int axis, double level)
{
    level = clamp(level, -1, 1);
    for (int i : v.axes[axis].positive)
        v.thrusters[i].level = level > 0 ? level : 0;
    for (int i : v.axes[axis].negative)
        v.thrusters[i].level = level < 0 ? -level : 0;
    v.levels[INPUT_SURFACE[axis]].transient = level;
}

// The hold works the pitch and bank inputs from the attitude against the local horizon.
void holdAttitude(Vessel &v, const Geographic &g, const Air &air)
{
    if (!v.holdPitch && !v.holdBank) return;
    double cl = cos(g.latitude), sl = sin(g.latitude), co = cos(g.longitude), so = sin(g.longitude);
    VECTOR3 up = _V(cl * so, cl * co, sl);
    // The frame turns with the planet and no wind is modelled, so the velocity in it is the
    // airspeed.
    double airspeed = length(v.vel);
    double q = 0.5 * air.density * airspeed * airspeed;
    VECTOR3 forward = mul(v.R, _V(0, 0, 1)), bodyUp = mul(v.R, _V(0, 1, 0)), right = mul(v.R, _V(1, 0, 0));
    double f = dotp(forward, up);
    double pitch = asin(f > 1 ? 1 : (f < -1 ? -1 : f));
    double bank = atan2(-dotp(right, up), dotp(bodyUp, up));
    // Control surfaces push harder as dynamic pressure rises, so the gains fall with it: 0.5 at
    // 12000 Pa, 1 at 6000 Pa. Below 1500 Pa the scale stays at 4, which also keeps q = 0 out of
    // the division.
    double scale = q > REFERENCE_PRESSURE / MAX_GAIN_SCALE ? REFERENCE_PRESSURE / q : MAX_GAIN_SCALE;
    // v.omega has the opposite sign to the host's rates, hence the minus on it. At scale 1 and no
    // turn rate, a pitch 0.05 rad below the target gives an input of 0.2, and 0.25 rad gives full
    // input.
    if (v.holdPitch)
        setAxis(v, PITCH, scale * (PITCH_GAIN * (v.holdPitchTarget - pitch) - PITCH_RATE_GAIN * -v.omega.x));
    // The bank error is wrapped so that the vessel rolls the short way: a target of 170 degrees
    // from a bank of -170 gives -20, not 340.
    if (v.holdBank)
        setAxis(v, BANK,
                scale * (BANK_GAIN * wrapAngle(v.holdBankTarget - bank) - BANK_RATE_GAIN * -v.omega.z));
}

// Each type's level follows its target by at most dt over its delay; the animations show it.
void moveSurfaces(Vessel &v, double dt)
{
    if (v.surfaces.empty()) return;
    int transient[6] = {0, 0, 0, 0, 0, 0};
    // An input reaches its surface type only while its mode bit is set; otherwise that type goes
    // back to its permanent level, as do the types no input drives.
    for (int a = 0; a < 3; a++)
        transient[INPUT_SURFACE[a]] = v.afcMode & INPUT_MODE_BIT[a];
    for (int t = 0; t < 6; t++) {
        SurfaceLevel &s = v.levels[t];
        const double target = clamp(s.permanent + (transient[t] ? s.transient : 0.0), -1, 1);
        const double travel = dt / 1.0; // a full travel a second
        // The last part of the travel lands on the target exactly, so the level neither overshoots
        // nor jitters around it.
        if (target > s.level)
            s.level = target - s.level > travel ? s.level + travel : target;
        else if (target < s.level)
            s.level = s.level - target > travel ? s.level - travel : target;
    }
    // Levels run from -1 to 1 and animation states from 0 to 1, so a centred surface shows at 0.5.
    for (const Surface &cs : v.surfaces)
        if (cs.anim >= 0) v.animState[(size_t)cs.anim] = 0.5 * (v.levels[cs.type].level + 1);
}

// Thrust of every thruster for the step; tanks short of what they are asked share it out.
void fireThrusters(Vessel &v, double dt, double pressure, int &count)
{
    // Demand is summed over all thrusters before any thrust is worked out, because a thruster's
    // share depends on what the others on its tank ask for.
    for (double &d : v.tankDemand)
        d = 0;
    for (const Thruster &th : v.thrusters) {
        if (th.tank < 0 || !(th.isp0 > 0) || !(th.maxThrust > 0)) continue;
        // Mass flow is thrust over exhaust speed: half of 30000 N at 3000 m/s and efficiency 1
        // burns 5 kg/s. It is taken from the vacuum figures, so outside pressure lowers the thrust
        // but not the flow.
        double flow = level01(th.level) * th.maxThrust / (th.isp0 * th.efficiency);
        if (flow > 0) v.tankDemand[(size_t)th.tank] += flow * dt;
    }
    count = 0;
    for (const Thruster &th : v.thrusters) {
        if (th.tank < 0 || !(th.isp0 > 0) || !(th.maxThrust > 0)) continue;
        double level = level01(th.level);
        if (!(level * th.maxThrust / (th.isp0 * th.efficiency) > 0)) continue;
        double mass = v.tankMass[(size_t)th.tank], demand = v.tankDemand[(size_t)th.tank];
        // A tank holding 4 kg and asked for 10 gives each of its thrusters 0.4 of its thrust for
        // the whole step.
        double share = demand > mass ? (mass > 0 ? mass / demand : 0.0) : 1.0;
        double isp = th.isp0;
        // The specific impulse runs linearly from isp0 in vacuum to ispRef at pRef, and on past
        // it; the check below stops it at zero in denser air.
        if (th.ispRef > 0 && th.pRef > 0) {
            isp = th.isp0 + (th.ispRef - th.isp0) * pressure / th.pRef;
            if (!(isp > 0)) isp = 0;
        }
        double f = level * th.maxThrust * isp / th.isp0 * share;
        if (!(f > 0) || !(th.dirLength > 0)) continue;
        // Dividing by the length of dir makes the force exactly f whatever that length is.
        // copyVessel sized v.thrust to one entry per thruster, so count stays within it.
        v.thrust[(size_t)count++] = ThrustForce{th.pos, th.dir * (f / th.dirLength)};
    }
    // Tanks are drained only now, after the shares were taken from their full mass. The step
    // itself flies with the mass flyVessel summed before the burn.
    for (size_t t = 0; t < v.tankMass.size(); t++)
        v.tankMass[t] = v.tankDemand[t] > v.tankMass[t] ? 0.0 : v.tankMass[t] - v.tankDemand[t];
}

// The air's loads from the airspeed at the centre of gravity, once a step.
void addAir(const Vessel &v, const Body &s, const Air &air, const VECTOR3 &I, double dt, Held &l)
{
    if (!(air.density > 0)) return;
    const VECTOR3 vb = tmul(s.R, s.vel);
    // With vb.z nonzero, the speed and the lift and side vectors below all have a length to divide
    // by; a vessel at rest leaves here too.
    if (vb.z == 0) return;
    const double speed = length(vb);
    const double q = 0.5 * air.density * speed * speed;
    const VECTOR3 drag = vb * (-1 / speed);
    // Both are perpendicular to the airflow, lift in the vessel's y-z plane and side in its x-z
    // plane. In straight forward flight they are +y and +x.
    const VECTOR3 lift = unit(_V(0, vb.z, -vb.y)), side = unit(_V(vb.z, 0, -vb.x));
    if (v.airfoils.empty()) {
        const VECTOR3 u = -drag;
        const VECTOR3 &cs = v.crossSections;
        const double area =
            0.5 * (cs.x * v.cw[2] * fabs(u.x) + cs.y * v.cw[3] * fabs(u.y) + cs.z * v.cw[0] * fabs(u.z));
        l.add(drag * (q * area), _V(0, 0, 0));
        // v.mass must already hold this step's mass; flyVessel sets it before calling here.
        const double k = v.size * v.mass * air.density;
        l.torque.x += k * speed * cs.y * sin(atan2(-vb.y, vb.z)) * v.pitchMomentScale;
        l.torque.y += k * speed * cs.x * sin(atan2(vb.x, vb.z)) * v.bankMomentScale;
        for (int i = 0; i < 3; i++)
            l.torque.data[i] -= k * s.omega.data[i] * v.rotDrag.data[i];
    } else {
        // The angle of attack is positive when the air comes from below: moving 100 m/s forward
        // and 10 m/s down gives about 5.7 degrees.
        const double aoa = atan2(-vb.y, vb.z), beta = atan2(-vb.x, vb.z);
        // These constants differ slightly from those in airAt, so putting air.speedOfSound here
        // would change the Mach number and lose the match to the bit.
        const double mach = speed / sqrt(1.4 * 286.91 * air.temperature);
        const double rePerChord = air.density * speed / 1.7894e-5;
        const VECTOR3 u = -drag;
        for (const Airfoil &af : v.airfoils) {
            if (!af.coefficients) continue;
            double cl = 0, cm = 0, cd = 0;
            af.coefficients(v.iface, af.horizontal ? beta : aoa, mach, rePerChord * af.c, af.context, &cl,
                            &cm, &cd);
            // One NaN or infinity from a coefficient function would spread to the whole state, so
            // that airfoil adds nothing this step.
            if (!std::isfinite(cl) || !std::isfinite(cm) || !std::isfinite(cd)) continue;
            const VECTOR3 &cs = v.crossSections;
            double S = af.S;
            // Without a wing area of its own, the airfoil takes the vessel's cross sections as the
            // airflow sees them.
            if (S == 0)
                S = af.horizontal ? fabs(u.z) * cs.z + fabs(u.x) * cs.z : fabs(u.z) * cs.z + fabs(u.y) * cs.y;
            const double qS = q * S;
            l.add((af.horizontal ? side : lift) * (qS * cl) + drag * (qS * cd), af.ref);
            const double moment = q * af.S * af.c * cm;
            if (af.horizontal)
                l.torque.y -= moment;
            else
                l.torque.x -= moment;
        }
        // The added 30 m/s keeps some rotational damping at low airspeed.
        const double w = speed + 30;
        const double k = 0.5 * air.density * w * w * v.crossSections.y;
        for (int i = 0; i < 3; i++) {
            double d = k * v.rotDrag.data[i];
            // At I / dt the damping alone would just stop the rotation within one step; anything
            // stronger would reverse it and could make the vessel oscillate.
            const double cap = I.data[i] / dt;
            if (d > cap) d = cap;
            l.torque.data[i] -= d * s.omega.data[i];
        }
    }
    for (const Surface &cs : v.surfaces) {
        const double level = v.levels[cs.type].level;
        if (level == 0 || !std::isfinite(level)) continue;
        const double f = q * cs.area * cs.dCl * level;
        VECTOR3 force;
        switch (cs.axis) {
        case AIRCTRL_AXIS_XNEG:
            force = lift * f;
            break;
        case AIRCTRL_AXIS_YPOS:
            force = side * -f;
            break;
        case AIRCTRL_AXIS_YNEG:
            force = side * f;
            break;
        // The remaining axis, where a positive level pushes against the lift direction.
        default:
            force = lift * -f;
            break;
        }
        l.add(force + drag * (fabs(level) * q * cs.area), cs.ref);
    }
    for (const DragElement &de : v.dragElements) {
        // The value is read through the pointer each step, so changes made by its owner take
        // effect. It has to stay valid as long as this vessel flies.
        const double d = *de.drag;
        if (!(d != 0) || !std::isfinite(d)) continue;
        l.add(drag * (q * d * de.factor), de.ref);
    }
}

// Unit vector of d's part along the ground, or the fallback when d is almost parallel to the
// normal n.
VECTOR3 alongGround(const VECTOR3 &d, const VECTOR3 &n, const VECTOR3 &fallback)
{
    VECTOR3 t = d - n * dotp(d, n);
    double l = length(t);
    return l > 1e-9 ? t / l : fallback;
}

// Friction against the slip, growing linearly up to FRICTION_SLIP_SPEED so that it doesn't jump in
// sign around zero: mu 0.6, 1000 N and a slip of 0.1 m/s give -300 N.
double friction(double mu, double normal, double slip)
{
    double r = slip / FRICTION_SLIP_SPEED;
    if (r > 1) r = 1;
    if (r < -1) r = -1;
    return -mu * normal * r;
}

void addGround(const Vessel &v, const Body &s, double mass, Loads &l)
{
    if (length(s.pos - CENTRE) - v.touchdownReach > EARTH_RADIUS + 1.0) return; // no point can touch
    // Each of the three points is sprung to carry a third of the weight at STATIC_SINK: for 3000
    // kg, about 9807 N at 0.05 m, so 196133 N/m.
    double load = mass * STANDARD_GRAVITY / 3;
    double stiffness = load / STATIC_SINK;
    double damping = 2 * CONTACT_DAMPING * sqrt(stiffness * mass / 3);
    double mu = ROLLING_FRICTION + BRAKING_FRICTION * (v.brakes > 0 ? (v.brakes < 1 ? v.brakes : 1) : 0);
    VECTOR3 forward = mul(s.R, _V(0, 0, 1)), right = mul(s.R, _V(1, 0, 0));
    for (const VECTOR3 &tp : v.touchdown) {
        VECTOR3 d = s.pos + mul(s.R, tp) - CENTRE;
        double r = length(d);
        double depth = EARTH_RADIUS - r;
        if (!(depth > 0)) continue;
        VECTOR3 n = d / r;
        VECTOR3 pv = s.vel + mul(s.R, crossp(s.omega, tp));
        double normal = stiffness * depth + damping * -dotp(pv, n);
        // A point moving out fast enough makes the damper outweigh the spring; the ground can't
        // pull, so such a point counts as no contact.
        if (!(normal > 0)) continue;
        l.contacts++;
        // With the nose straight up or down the right wing gives the direction instead, and the x
        // axis if that fails too.
        VECTOR3 ahead = alongGround(forward, n, alongGround(right, n, _V(1, 0, 0)));
        VECTOR3 across = crossp(n, ahead);
        VECTOR3 f = n * normal + ahead * friction(mu, normal, dotp(pv, ahead)) +
                    across * friction(LATERAL_FRICTION, normal, dotp(pv, across));
        // f is in the ground frame, but add() expects vessel axes for the torque, so it is turned
        // back first.
        l.add(s, tmul(s.R, f), tp);
    }
}

struct Acceleration {
    VECTOR3 linear, angular;
    int contacts;
};

// Both accelerations of a state under the held loads. Gravity, ground contact and the effects of
// the turning frame are worked out afresh for each state given.
Acceleration accelerationAt(const Vessel &v, const Body &s, const Held &held, double mass, const VECTOR3 &I)
{
    Loads l{_V(0, 0, 0), _V(0, 0, 0), 0};
    VECTOR3 d = s.pos - CENTRE;
    double r = length(d);
    l.force = (r < 1.0 ? _V(0, 0, 0) : d * (-EARTH_GM / (r * r * r))) * mass + mul(s.R, held.force);
    l.torque = held.torque;
    addGround(v, s, mass, l);
    // The rates against the fixed frame: the ground's plus the Earth's turn in the vessel frame.
    const VECTOR3 earth = _V(s.R.m31, s.R.m32, s.R.m33) * -EARTH_TURN;
    const VECTOR3 w = s.omega + earth;
    // Euler's equations hold for rates against the fixed frame, so the gyroscopic term uses w and
    // not s.omega.
    VECTOR3 t = l.torque - crossp(w, _V(I.x * w.x, I.y * w.y, I.z * w.z));
    // The turning frame's Coriolis and centrifugal accelerations (the frame is left-handed).
    constexpr double w2 = EARTH_TURN * EARTH_TURN;
    // Nothing acts along z, the turning axis. The radius is added to y because the axis passes
    // through the centre, not the origin.
    const VECTOR3 turn = _V(w2 * s.pos.x - 2 * EARTH_TURN * s.vel.y,
                            w2 * (s.pos.y + EARTH_RADIUS) + 2 * EARTH_TURN * s.vel.x, 0);
    // The Earth's turn is a fixed vector that seems to rotate in vessel axes; taking off
    // crossp(earth, s.omega) leaves the change of the rate against the ground.
    return Acceleration{l.force / mass + turn, _V(t.x / I.x, t.y / I.y, t.z / I.z) - crossp(earth, s.omega),
                        l.contacts};
}

// Steps from s with the velocities of r, which lets the midpoint's rates carry the starting state.
// The rotation multiplies on the right because omega is in vessel axes.
Body advanced(const Body &s, const Body &r, const Acceleration &a, double h)
{
    return Body{s.pos + r.vel * h, s.vel + a.linear * h, mul(s.R, rotationAbout(r.omega * h)),
                s.omega + a.angular * h};
}

} // namespace

// Fills out from the host's vessel, replacing whatever it held. Both refusals come before the
// first write, so on false out is untouched and error says why.
bool copyVessel(const ::Vessel &v, const host::flight::FlightSession &session, Vessel &out,
                std::string &error)
{
    if (v.state.landed) {
        error = v.name + " is landed: the yardstick flies vessels in the air";
        return false;
    }
    for (const host::Attachment &a : v.attachments)
        if (a.toParent && a.attached) {
            error = v.name + " rides on a parent";
            return false;
        }
    out.iface = v.iface;
    out.emptyMass = v.emptyMass;
    out.size = v.size;
    out.pmi = v.pmi;
    out.rotDrag = v.rotDrag;
    out.crossSections = v.crossSections;
    for (int i = 0; i < 4; i++)
        out.cw[i] = v.cw[i];
    // The farthest touchdown point from the centre of gravity; addGround uses it to leave early
    // while the vessel is high.
    double reach2 = 0;
    for (int i = 0; i < 3; i++) {
        out.touchdown[i] = v.touchdownPoints[i];
        reach2 = std::max(reach2, dotp(out.touchdown[i], out.touchdown[i]));
    }
    out.touchdownReach = sqrt(reach2);
    out.airfoils.clear();
    for (const host::Airfoil &af : v.airfoils)
        out.airfoils.push_back(
            Airfoil{af.orientation == LIFT_HORIZONTAL, af.ref, af.coeffFunc, af.context, af.c, af.S});
    out.animState.clear();
    for (const host::Animation &a : v.animations)
        out.animState.push_back(a.state);
    out.surfaces.clear();
    for (const host::ControlSurface &cs : v.controlSurfaces) {
        // The type indexes levels[6]; the unsigned comparison drops negative values too.
        if ((unsigned)cs.type >= 6u) continue;
        Surface s;
        s.ref = cs.ref;
        s.area = cs.area;
        s.dCl = cs.dCl;
        s.axis = cs.axis;
        s.type = (int)cs.type;
        s.anim = cs.anim < v.animations.size() ? (int)cs.anim : -1;
        out.surfaces.push_back(s);
    }
    for (int t = 0; t < 6; t++) {
        const host::SurfaceLevel &l = v.surfaceLevels[t];
        out.levels[t] = SurfaceLevel{l.level, l.permanent, l.transient};
    }
    out.afcMode = v.state.afcMode;
    out.pitchMomentScale = v.pitchMomentScale;
    out.bankMomentScale = v.bankMomentScale;
    out.dragElements.clear();
    for (const host::DragElement &de : v.dragElements)
        if (de.drag) out.dragElements.push_back(DragElement{de.drag, de.factor, de.ref});
    out.tankMass.clear();
    for (const host::Propellant &p : v.propellants)
        out.tankMass.push_back(p.mass);
    out.tankDemand.assign(out.tankMass.size(), 0.0);
    out.thrusters.clear();
    // Every thruster is copied, even one without a tank, so the host's indices stored in the axis
    // groups below also fit this list. Tank -1 makes fireThrusters pass over it.
    for (const host::Thruster &th : v.thrusters) {
        Thruster t;
        t.pos = th.pos;
        t.dir = th.dir;
        t.dirLength = length(th.dir);
        t.maxThrust = th.maxThrust;
        t.isp0 = th.isp0;
        t.ispRef = th.ispRef;
        t.pRef = th.pRef;
        t.tank = th.propellant ? v.propellantIndex(th.propellant) : -1;
        t.efficiency = th.propellant && th.propellant->efficiency > 0 ? th.propellant->efficiency : 1.0;
        t.level = th.level;
        out.thrusters.push_back(t);
    }
    out.thrust.resize(out.thrusters.size());
    // Rows in the order of INPUT_SURFACE, with the group for positive input first.
    const THGROUP_TYPE groups[3][2] = {{THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN},
                                       {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT},
                                       {THGROUP_ATT_YAWRIGHT, THGROUP_ATT_YAWLEFT}};
    for (int axis = 0; axis < 3; axis++) {
        out.axes[axis] = AxisGroups();
        for (int side = 0; side < 2; side++) {
            // The first group of the type counts, as the host looks them up.
            for (const host::ThrusterGroup &g : v.thrusterGroups) {
                if (g.type != groups[axis][side]) continue;
                std::vector<int> &to = side == 0 ? out.axes[axis].positive : out.axes[axis].negative;
                for (const host::Thruster *th : g.thrusters)
                    to.push_back(v.thrusterIndex(th));
                break;
            }
        }
    }
    const host::flight::PilotState *pilot = session.findPilot(v);
    out.holdPitch = pilot && pilot->hold.pitchOn;
    out.holdBank = pilot && pilot->hold.bankOn;
    out.holdPitchTarget = pilot ? pilot->hold.pitch : 0;
    out.holdBankTarget = pilot ? pilot->hold.bank : 0;
    out.brakes = pilot ? pilot->brakes : 0;
    out.pos = v.state.rpos;
    out.vel = v.state.rvel;
    out.omega = -v.state.vrot;
    const host::StepEndAcceleration &e = v.stepEnd;
    // The stored end acceleration serves only for exactly the state it was worked out for. If
    // position or velocity has changed by a bit since, flyVessel evaluates the start of the step
    // anew.
    out.endValid = e.valid && memcmp(e.pos.data, v.state.rpos.data, sizeof(e.pos.data)) == 0 &&
                   memcmp(e.vel.data, v.state.rvel.data, sizeof(e.vel.data)) == 0;
    out.endLinear = e.linear;
    out.endAngular = e.angular;
    out.R = v.state.rotation;
    const host::Place place = v.state.place();
    out.longitude = place.longitude;
    out.latitude = place.latitude;
    out.heading = place.heading;
    out.placeFromFlight = false;
    out.cameToRest = false;
    return true;
}

void flyVessel(Vessel &v, double dt)
{
    // The air where the step starts serves the hold, the thrusters and the air's loads.
    Geographic g = geographic(v.pos);
    Air air = airAt(g.radius - EARTH_RADIUS);
    // The hold comes first because it sets the levels that the surfaces and thrusters use in this
    // same step.
    holdAttitude(v, g, air);
    moveSurfaces(v, dt);
    double mass = v.emptyMass;
    for (double m : v.tankMass)
        mass += m;
    // Without a usable mass the position and velocity stay as they are, since the mass divides the
    // loads below.
    if (!(mass > 0) || !std::isfinite(mass)) return;
    v.mass = mass;
    int thrusts = 0;
    fireThrusters(v, dt, air.pressure, thrusts);
    // Stands in for principal moments that are missing or not positive; both are per unit mass, so
    // the mass multiplies either.
    const double size = v.size > 0 ? v.size : 1.0;
    const double fallback[3] = {2 * size, 2 * size, size};
    VECTOR3 I;
    for (int i = 0; i < 3; i++)
        I.data[i] = mass * (v.pmi.data[i] > 0 && std::isfinite(v.pmi.data[i]) ? v.pmi.data[i] : fallback[i]);

    Body s{v.pos, v.vel, v.R, v.omega};
    Held held{_V(0, 0, 0), _V(0, 0, 0)};
    addAir(v, s, air, I, dt, held);
    for (int i = 0; i < thrusts; i++)
        held.add(v.thrust[(size_t)i].force, v.thrust[(size_t)i].pos);

    // The second-order Runge-Kutta method from the accelerations the last step ended with: one
    // part at the yardstick's steps and turn rates (below 0.1 s and 0.2 degrees a step).
    Acceleration a =
        v.endValid ? Acceleration{v.endLinear, v.endAngular, 0} : accelerationAt(v, s, held, mass, I);
    const Body mid = advanced(s, s, a, 0.5 * dt);
    const Acceleration a1 = accelerationAt(v, mid, held, mass, I);
    s = advanced(s, mid, a1, dt);
    // Evaluated at the end state for the contact count and kept as the start of the next step, so
    // a step costs two evaluations, or three when no valid one was carried over.
    a = accelerationAt(v, s, held, mass, I);

    v.pos = s.pos;
    v.vel = s.vel;
    v.omega = s.omega;
    // Repeated products of rotations drift away from a pure rotation through rounding, so the
    // matrix is put right once a step.
    v.R = orthonormalised(s.R);
    v.endValid = true;
    v.endLinear = a.linear;
    v.endAngular = a.angular;
    // The place is worked out when asked, from the nose of the state before orthonormalising.
    v.flightPos = s.pos;
    v.flightNose = mul(s.R, _V(0, 0, 1));
    v.placeFromFlight = true;
    if (a.contacts == 3 && length(s.vel) < REST_SPEED && length(s.omega) < REST_TURN_RATE)
        v.cameToRest = true;
}

Place placeOf(const Vessel &v)
{
    // Until the first step is flown, the place is the one the host gave.
    if (!v.placeFromFlight) return Place{v.longitude, v.latitude, v.heading};
    const Geographic g = geographic(v.flightPos);
    // Heading of the nose over the local horizon.
    const VECTOR3 &nose = v.flightNose;
    const double cl = cos(g.latitude), sl = sin(g.latitude), co = cos(g.longitude), so = sin(g.longitude);
    // Parts of the nose along east and north on the local horizon. The heading grows from north
    // towards east, and a negative angle gets a full turn: -90 degrees becomes 270.
    const double e = dotp(nose, _V(co, -so, 0)), n = dotp(nose, _V(-sl * so, -sl * co, cl));
    const double hdg = e == 0 && n == 0 ? 0 : atan2(e, n);
    return Place{g.longitude, g.latitude, hdg < 0 ? hdg + 2 * PI : hdg};
}

} // namespace flat
