// SimulatorFrame.cpp: the simulator's global frame at a date, its attitude angles and the Earth's own axes.
#include "SimulatorFrame.h"

#include <cmath>

#include "flight/Earth.h"

namespace host
{

namespace
{

// The host's axes (east, up, north at longitude 0) are the Earth's z, x and y.
const MATRIX3 HOST_TO_PLANET = {{0, 1, 0, 0, 0, 1, 1, 0, 0}};
const MATRIX3 PLANET_TO_HOST = {{0, 0, 1, 1, 0, 0, 0, 1, 0}};

VECTOR3 hostToPlanet(const VECTOR3 &d)
{
    return _V(d.y, d.z, d.x);
}

VECTOR3 planetToHost(const VECTOR3 &d)
{
    return _V(d.z, d.x, d.y);
}

MATRIX3 transposed(const MATRIX3 &m)
{
    return _M(m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33);
}

// The ground's own motion at a point given in the Earth's axes [m/s, Earth's axes]: eastward,
// without the precession, as the simulator has it.
VECTOR3 surfaceMotion(const VECTOR3 &p)
{
    return _V(-p.z, 0, p.x) * flight::EARTH_TURN_RATE;
}

// The Earth's turn in vessel axes, the simulator's signs: the north pole's direction times the rate.
VECTOR3 earthTurn(const MATRIX3 &hostR)
{
    return tmul(planetRotation(hostR), _V(0, flight::EARTH_TURN_RATE, 0));
}

} // namespace

SimulatorFrame::SimulatorFrame(double mjd) : earth_(flight::earthAxes(mjd)) {}

VECTOR3 SimulatorFrame::position(const VECTOR3 &hostPos) const
{
    return mul(earth_, hostToPlanet(hostPos - flight::earthCentre()));
}

VECTOR3 SimulatorFrame::hostPosition(const VECTOR3 &rpos) const
{
    return planetToHost(tmul(earth_, rpos)) + flight::earthCentre();
}

VECTOR3 SimulatorFrame::velocity(const VECTOR3 &hostPos, const VECTOR3 &hostVel) const
{
    const VECTOR3 p = hostToPlanet(hostPos - flight::earthCentre());
    return mul(earth_, hostToPlanet(hostVel) + surfaceMotion(p));
}

VECTOR3 SimulatorFrame::hostVelocity(const VECTOR3 &rpos, const VECTOR3 &rvel) const
{
    return planetToHost(tmul(earth_, rvel) - surfaceMotion(tmul(earth_, rpos)));
}

VECTOR3 SimulatorFrame::direction(const VECTOR3 &hostDir) const
{
    return mul(earth_, hostToPlanet(hostDir));
}

VECTOR3 SimulatorFrame::hostDirection(const VECTOR3 &dir) const
{
    return planetToHost(tmul(earth_, dir));
}

MATRIX3 SimulatorFrame::rotation(const MATRIX3 &hostR) const
{
    return mul(earth_, planetRotation(hostR));
}

MATRIX3 SimulatorFrame::hostRotation(const MATRIX3 &R) const
{
    return hostRotationFromPlanet(mul(transposed(earth_), R));
}

VECTOR3 SimulatorFrame::angularVelocity(const MATRIX3 &hostR, const VECTOR3 &hostOmega) const
{
    return hostOmega + earthTurn(hostR);
}

VECTOR3 SimulatorFrame::hostAngularVelocity(const MATRIX3 &hostR, const VECTOR3 &omega) const
{
    return omega - earthTurn(hostR);
}

MATRIX3 planetRotation(const MATRIX3 &hostR)
{
    return mul(HOST_TO_PLANET, hostR);
}

MATRIX3 hostRotationFromPlanet(const MATRIX3 &R)
{
    return mul(PLANET_TO_HOST, R);
}

// Within this of ±90 degrees (below half the last written decimal), the second angle is written as
// ±90 and only the sum or difference of the other two is known.
const double STRAIGHT_UP_COSINE = 1e-5;
const double HALF_LAST_DECIMAL = 0.0005 * PI / 180; // [rad] of the written three decimals of a degree

// Half a turn is written as +180 degrees: an angle that would be written as -180.000 (noise below
// the last decimal) is taken a full turn up.
static double halfTurnUp(double angle)
{
    return angle < -PI + HALF_LAST_DECIMAL ? angle + PI2 : angle;
}

VECTOR3 simulatorAngles(const MATRIX3 &R)
{
    const double s = R.m13 > 1 ? 1 : (R.m13 < -1 ? -1 : R.m13);
    // Pointing straight up or down, the first and third angles turn about one axis: the third is
    // taken as 0, so that an attitude written and read again is written the same.
    if (sqrt(R.m11 * R.m11 + R.m12 * R.m12) < STRAIGHT_UP_COSINE)
        return _V(halfTurnUp(atan2(-R.m32, R.m22)), s < 0 ? PI05 : -PI05, 0);
    return _V(halfTurnUp(atan2(R.m23, R.m33)), -asin(s), halfTurnUp(atan2(R.m12, R.m11)));
}

MATRIX3 simulatorRotation(const VECTOR3 &a)
{
    const double ca = cos(a.x), sa = sin(a.x), cb = cos(a.y), sb = sin(a.y), cc = cos(a.z), sc = sin(a.z);
    const MATRIX3 rx = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    const MATRIX3 ry = _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb);
    const MATRIX3 rz = _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1);
    return mul(mul(rx, ry), rz);
}

} // namespace host
