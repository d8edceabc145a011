// Earth.h: the planet the host flies over: a sphere with a central gravity field, turning once a
// sidereal day.
//
// The host's global frame is the one its scenario lines map surface positions into: x east,
// y up, z north at longitude 0, latitude 0, where the origin lies on the surface. The centre of
// the sphere is therefore one radius below the origin. The frame turns with the ground, so that a
// landed vessel keeps its place and a state's velocity is the one against the ground and the air.
#ifndef HOST_FLIGHT_EARTH_H
#define HOST_FLIGHT_EARTH_H

#include "host/HostApi.h"

#include "OrbiterAPI.h"

namespace host
{
namespace flight
{

constexpr double EARTH_RADIUS = 6371010.0;  // [m], the radius the scenario lines map positions with
constexpr double EARTH_GM = 3.986004418e14; // [m^3/s^2]

// The local horizon at a point: unit vectors in the global frame.
struct Horizon {
    VECTOR3 up, east, north;
};

// Inline, so that a 32-bit build does not pass it back through memory written as halves of constants.
inline VECTOR3 earthCentre()
{
    return _V(0, -EARTH_RADIUS, 0);
}

// [m] above the sphere; inline as well, as it is found several times a step.
inline double altitudeOf(const VECTOR3 &pos)
{
    return length(pos - earthCentre()) - EARTH_RADIUS;
}

// The Earth turns once a sidereal day [rad/s] about its own y axis (to the north pole).
constexpr double EARTH_SIDEREAL_DAY = 86164.10132; // [s]
constexpr double EARTH_TURN_RATE = 2 * 3.14159265358979323846 / EARTH_SIDEREAL_DAY;

// What the frame's turn adds to a body's acceleration at pos moving at vel against the ground
// [m/s^2]: the Coriolis one and the centrifugal one, as a fixed frame's flight looks from the
// turning ground. The spin axis runs through the centre along +z (north at the origin); the frame
// is left-handed, so the Coriolis term 2 w x v takes the cross product's sign the other way round.
// Inline and written out: it is found at every stage of the integrator.
inline VECTOR3 turningFrameAcceleration(const VECTOR3 &pos, const VECTOR3 &vel)
{
    constexpr double w = EARTH_TURN_RATE, w2 = EARTH_TURN_RATE * EARTH_TURN_RATE;
    return _V(w2 * pos.x - 2 * w * vel.y, w2 * (pos.y + EARTH_RADIUS) + 2 * w * vel.x, 0);
}

// The Earth's own axes (y to the north pole, x to longitude 0 and z to longitude 90 east on the
// equator) in the simulator's global frame at a date [MJD]: global = E * local. The global frame is
// the fixed ecliptic and equinox of J2000, x to the equinox, y to the ecliptic's north, left-handed.
HOSTAPI MATRIX3 earthAxes(double mjd);

HOSTAPI VECTOR3 gravityAt(const VECTOR3 &pos); // acceleration [m/s^2]
HOSTAPI Horizon horizonAt(const VECTOR3 &pos); // at the point straight below pos
HOSTAPI Horizon horizonAt(double longitude, double latitude);

// Global position of a point at the given longitude and latitude [rad] and altitude [m].
HOSTAPI VECTOR3 geographicToGlobal(double longitude, double latitude, double altitude);
HOSTAPI void globalToGeographic(const VECTOR3 &pos, double &longitude, double &latitude, double &altitude);

// The Earth's turn in the vessel frame of attitude R, in the flight model's sign for angular
// velocities (host/flight/RigidBody.h): what a body not turning against the fixed frame turns at
// against the ground.
inline VECTOR3 earthTurnIn(const MATRIX3 &R)
{
    return _V(R.m31, R.m32, R.m33) * -EARTH_TURN_RATE;
}

// Heading [rad, 0 north, pi/2 east] of a direction given in the global frame, seen from pos.
double headingOf(const VECTOR3 &pos, const VECTOR3 &direction);
// The same seen from the point at the given longitude and latitude, for a caller that has them.
double headingAt(double longitude, double latitude, const VECTOR3 &direction);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_EARTH_H
