// Earth.cpp: the planet's geometry and gravity.
#include "Earth.h"

#include <cmath>

namespace host
{
namespace flight
{

namespace
{

// The simulator's Earth: the tilt of its axis, the node's longitude and its precession, and the
// rotation angle at the epoch.
constexpr double OBLIQUITY = 0.4090928023;       // [rad]
constexpr double NODE_LONGITUDE = 0.0;           // [rad] at NODE_MJD
constexpr double NODE_MJD = 51544.5;             // also the epoch of the rotation angle
constexpr double PRECESSION_PERIOD = -9413040.4; // [days]
constexpr double ROTATION_OFFSET = 4.88948754;   // [rad]

} // namespace

// E = P S: the axis tilted by the obliquity towards the precessing node, then the turn about it.
MATRIX3 earthAxes(double mjd)
{
    const double L = NODE_LONGITUDE + 2 * PI * (mjd - NODE_MJD) / PRECESSION_PERIOD;
    const double ce = std::cos(OBLIQUITY), se = std::sin(OBLIQUITY), cl = std::cos(L), sl = std::sin(L);
    const MATRIX3 tilt = _M(cl, -sl * se, -sl * ce, 0, ce, -se, sl, cl * se, cl * ce);
    const double theta = ROTATION_OFFSET + NODE_LONGITUDE * ce +
                         2 * PI * 86400.0 * (mjd - NODE_MJD) / EARTH_SIDEREAL_DAY - L * ce;
    const double ct = std::cos(theta), st = std::sin(theta);
    return mul(tilt, _M(ct, 0, -st, 0, 1, 0, st, 0, ct));
}

VECTOR3 gravityAt(const VECTOR3 &pos)
{
    VECTOR3 d = pos - earthCentre();
    double r = length(d);
    if (r < 1.0) return _V(0, 0, 0); // at the centre gravity has no direction
    // d has length r, so dividing by r cubed leaves GM / r^2 pointing at the centre, about 9.82
    // m/s^2 at the surface.
    return d * (-EARTH_GM / (r * r * r));
}

Horizon horizonAt(double lon, double lat)
{
    const double sl = std::sin(lat), cl = std::cos(lat), so = std::sin(lon), co = std::cos(lon);
    Horizon h;
    h.up = _V(cl * so, cl * co, sl);
    h.east = _V(co, -so, 0);
    h.north = _V(-sl * so, -sl * co, cl);
    return h;
}

Horizon horizonAt(const VECTOR3 &pos)
{
    double lon, lat, alt;
    globalToGeographic(pos, lon, lat, alt);
    return horizonAt(lon, lat);
}

VECTOR3 geographicToGlobal(double lon, double lat, double alt)
{
    return earthCentre() + horizonAt(lon, lat).up * (EARTH_RADIUS + alt);
}

void globalToGeographic(const VECTOR3 &pos, double &lon, double &lat, double &alt)
{
    VECTOR3 d = pos - earthCentre();
    double r = length(d);
    if (r < 1.0) {
        lon = lat = 0;
        alt = -EARTH_RADIUS;
        return;
    }
    double s = d.z / r;
    lat = std::asin(s > 1 ? 1 : (s < -1 ? -1 : s));
    lon = std::atan2(d.x, d.y);
    alt = r - EARTH_RADIUS;
}

double headingOf(const VECTOR3 &pos, const VECTOR3 &direction)
{
    double lon, lat, alt;
    globalToGeographic(pos, lon, lat, alt);
    return headingAt(lon, lat, direction);
}

double headingAt(double lon, double lat, const VECTOR3 &direction)
{
    Horizon h = horizonAt(lon, lat);
    double e = dotp(direction, h.east), n = dotp(direction, h.north);
    if (e == 0 && n == 0) return 0;
    double hdg = std::atan2(e, n);
    return hdg < 0 ? hdg + 2 * PI : hdg;
}

} // namespace flight
} // namespace host
