// Vessel.cpp: lookups and bookkeeping of the host's vessel record.
#include "host/Vessel.h"

#include <cmath>

#include "SimulationImpl.h"
#include "flight/Earth.h"

// Finds a vessel's parts by handle, type or direction, and keeps its attitude and place in the
// form last written. A flag in the state tells which form holds: setEulerAngles and setPlace store
// numbers that are given back unchanged, while setRotation and placeAfterFlight store flight data
// from which eulerAngles and place work out the answer when asked. Read through those two, since
// the stored angles and coordinates are out of date while their flag is set.
Vessel::Vessel(host::Simulation &s, const std::string &n, const std::string &c)
    : sim(s), name(n), className(c), loggingFlag_(&s.impl().callLogging)
{
}

host::ThrusterGroup *Vessel::group(THGROUP_TYPE type)
{
    for (host::ThrusterGroup &g : thrusterGroups)
        if (g.type == type) return &g;
    return nullptr;
}

int Vessel::thrusterIndex(const void *th) const
{
    return host::indexOf(thrusters, th);
}
int Vessel::propellantIndex(const void *ph) const
{
    return host::indexOf(propellants, ph);
}
int Vessel::animationComponentIndex(const void *ac) const
{
    return host::indexOf(animationComponents, ac);
}

host::Attachment *Vessel::attachment(const void *ah)
{
    int i = host::indexOf(attachments, ah);
    return i < 0 ? nullptr : &attachments[i];
}

host::Dock *Vessel::dock(const void *dh)
{
    int i = host::indexOf(docks, dh);
    return i < 0 ? nullptr : &docks[i];
}

std::vector<host::Attachment *> Vessel::attachmentsOf(bool toParent)
{
    std::vector<host::Attachment *> list;
    for (host::Attachment &a : attachments)
        if (a.toParent == toParent) list.push_back(&a);
    return list;
}

int Vessel::attachmentCount(bool toParent) const
{
    int n = 0;
    for (const host::Attachment &a : attachments)
        n += a.toParent == toParent;
    return n;
}

host::Attachment *Vessel::attachmentAt(bool toParent, std::size_t i)
{
    // The && skips i-- for entries of the other direction, so i counts matches alone: with
    // directions true, false, true, asking for true and i = 1 gives the third entry.
    for (host::Attachment &a : attachments)
        if (a.toParent == toParent && i-- == 0) return &a;
    return nullptr;
}

// False means that no group has this type; a group without thrusters still gives true. The level
// is stored without clamping.
bool Vessel::setGroupLevel(THGROUP_TYPE type, double level)
{
    host::ThrusterGroup *g = group(type);
    if (!g) return false;
    for (host::Thruster *th : g->thrusters)
        th->level = level;
    return true;
}

// The first thruster speaks for the whole group, even if the others were set to different levels
// one by one.
double Vessel::groupLevel(THGROUP_TYPE type)
{
    host::ThrusterGroup *g = group(type);
    return (g && !g->thrusters.empty()) ? g->thrusters.front()->level : 0.0;
}

double Vessel::totalMass() const
{
    double m = emptyMass;
    for (const host::Propellant &p : propellants)
        m += p.mass;
    return m;
}

// R = Rx(a.x) · Ry(a.y) · Rz(a.z); the inverse below recovers the angles.
void Vessel::setEulerAngles(const VECTOR3 &a)
{
    double cx = cos(a.x), sx = sin(a.x), cy = cos(a.y), sy = sin(a.y), cz = cos(a.z), sz = sin(a.z);
    MATRIX3 rx = _M(1, 0, 0, 0, cx, -sx, 0, sx, cx);
    MATRIX3 ry = _M(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    MATRIX3 rz = _M(cz, -sz, 0, sz, cz, 0, 0, 0, 1);
    state.rotation = mul(mul(rx, ry), rz);
    // Kept beside the matrix so that eulerAngles returns these very angles, not an equivalent set.
    state.arot = a;
    state.arotFromRotation = false;
}

void Vessel::setRotation(const MATRIX3 &R)
{
    state.rotation = R;
    state.arotFromRotation = true;
}

VECTOR3 host::VesselState::eulerAngles() const
{
    if (!arotFromRotation) return arot;
    const MATRIX3 &R = rotation;
    // From R = Rx·Ry·Rz: m13 = sin(b), m23 = -sin(a)cos(b), m33 = cos(a)cos(b), m12 = -cos(b)sin(c), m11 =
    // cos(b)cos(c)
    double b = asin(R.m13 > 1 ? 1 : (R.m13 < -1 ? -1 : R.m13));
    // The asin keeps b within ±90 degrees, so cos(b) is not negative and cancels in both
    // quotients. Angles given with b = 120 would come back from the matrix as b = 60, with a and c
    // half a turn on.
    double a = atan2(-R.m23, R.m33);
    double c = atan2(-R.m12, R.m11);
    return _V(a, b, c);
}

host::Place host::VesselState::place() const
{
    if (!placeFromFlight) return Place{longitude, latitude, heading};
    Place p;
    double alt;
    flight::globalToGeographic(flightPos, p.longitude, p.latitude, alt);
    // The heading needs the longitude and latitude found just above; the altitude is dropped.
    p.heading = flight::headingAt(p.longitude, p.latitude, flightNose);
    return p;
}

void host::VesselState::setPlace(const Place &p)
{
    longitude = p.longitude;
    latitude = p.latitude;
    heading = p.heading;
    placeFromFlight = false;
}

void host::VesselState::placeAfterFlight(const VECTOR3 &pos, const VECTOR3 &nose)
{
    flightPos = pos;
    flightNose = nose;
    placeFromFlight = true;
}

void Vessel::record(const char *callName, const double *args, std::size_t count, const char *text)
{
    calls.push_back(host::CallRecord{callName, std::vector<double>(args, args + count), text});
}
