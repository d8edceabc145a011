// SimulatorFrame.h: the simulator's global frame at a date, attitudes as the simulator writes them,
// and the host's frame in the Earth's axes.
//
// The host flies over the turning Earth in a frame fixed to its surface (host/flight/Earth.h): x east,
// y up, z north at longitude 0, latitude 0. The simulator's Earth has its own axes: y to the north
// pole, x to longitude 0 and z to longitude 90 east on the equator; the two differ by a turn of
// the axes' order. The simulator's flying states are relative to the Earth's centre in the fixed
// ecliptic frame (flight::earthAxes), the Earth turning in it: a host state is a state against the
// turning ground, and these conversions add the Earth's turn at the date.
#ifndef HOST_SIMULATORFRAME_H
#define HOST_SIMULATORFRAME_H

#include "OrbiterAPI.h"
#include "host/HostApi.h"

namespace host
{

class HOSTAPI SimulatorFrame
{
public:
    explicit SimulatorFrame(double mjd);

    // Positions [m]: global, relative to the Earth's centre.
    VECTOR3 position(const VECTOR3 &hostPos) const;
    VECTOR3 hostPosition(const VECTOR3 &rpos) const;
    // Velocities [m/s]: the global one includes the turning surface's own motion.
    VECTOR3 velocity(const VECTOR3 &hostPos, const VECTOR3 &hostVel) const;
    VECTOR3 hostVelocity(const VECTOR3 &rpos, const VECTOR3 &rvel) const;
    // Directions and attitudes (vessel axes into the frame).
    VECTOR3 direction(const VECTOR3 &hostDir) const;
    VECTOR3 hostDirection(const VECTOR3 &dir) const;
    MATRIX3 rotation(const MATRIX3 &hostR) const;
    MATRIX3 hostRotation(const MATRIX3 &R) const;
    // Angular velocity in vessel axes [rad/s], the simulator's signs (+x nose up, +y nose left, +z
    // right wing down): the global one against the fixed frame, the host's against the ground.
    VECTOR3 angularVelocity(const MATRIX3 &hostR, const VECTOR3 &hostOmega) const;
    VECTOR3 hostAngularVelocity(const MATRIX3 &hostR, const VECTOR3 &omega) const;

private:
    MATRIX3 earth_; // the Earth's own axes into the global frame
};

// The attitude of a vessel fixed on the turning Earth, in the Earth's own axes: what a landed
// vessel's AROT holds.
HOSTAPI MATRIX3 planetRotation(const MATRIX3 &hostR);
HOSTAPI MATRIX3 hostRotationFromPlanet(const MATRIX3 &R);

// AROT's angles [rad] of an attitude and back: R = Rx(a) Ry(b) Rz(c) with the simulator's
// elementary rotations.
HOSTAPI VECTOR3 simulatorAngles(const MATRIX3 &R);
HOSTAPI MATRIX3 simulatorRotation(const VECTOR3 &angles);

} // namespace host

#endif // HOST_SIMULATORFRAME_H
