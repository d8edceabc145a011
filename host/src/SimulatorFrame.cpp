// SimulatorFrame.cpp: the simulator's attitude angles and the Earth's own axes.
#include "SimulatorFrame.h"

#include <cmath>

namespace host
{

namespace
{

// The host's axes (east, up, north at longitude 0) are the Earth's z, x and y.
const MATRIX3 HOST_TO_PLANET = {{0, 1, 0, 0, 0, 1, 1, 0, 0}};
const MATRIX3 PLANET_TO_HOST = {{0, 0, 1, 1, 0, 0, 0, 1, 0}};

} // namespace

MATRIX3 planetRotation(const MATRIX3 &hostR)
{
    return mul(HOST_TO_PLANET, hostR);
}

MATRIX3 hostRotationFromPlanet(const MATRIX3 &R)
{
    return mul(PLANET_TO_HOST, R);
}

VECTOR3 simulatorAngles(const MATRIX3 &R)
{
    const double s = R.m13 > 1 ? 1 : (R.m13 < -1 ? -1 : R.m13);
    return _V(atan2(R.m23, R.m33), -asin(s), atan2(R.m12, R.m11));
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
