// Earth.cpp: the planet's geometry and gravity.
#include "Earth.h"

#include <cmath>

namespace host
{
namespace flight
{

VECTOR3 gravityAt(const VECTOR3 &pos)
{
    VECTOR3 d = pos - earthCentre();
    double r = length(d);
    if (r < 1.0) return _V(0, 0, 0); // at the centre gravity has no direction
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
