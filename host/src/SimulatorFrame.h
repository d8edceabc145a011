// SimulatorFrame.h: attitudes as the simulator writes them, and the host's frame in the Earth's axes.
//
// The host flies over a still Earth in a frame fixed to the surface (host/flight/Earth.h): x east,
// y up, z north at longitude 0, latitude 0. The simulator's Earth has its own axes: y to the north
// pole, x to longitude 0 and z to longitude 90 east on the equator; the two differ by a turn of
// the axes' order.
#ifndef HOST_SIMULATORFRAME_H
#define HOST_SIMULATORFRAME_H

#include "OrbiterAPI.h"

namespace host
{

// The attitude of a vessel fixed on the turning Earth, in the Earth's own axes: what a landed
// vessel's AROT holds.
MATRIX3 planetRotation(const MATRIX3 &hostR);
MATRIX3 hostRotationFromPlanet(const MATRIX3 &R);

// AROT's angles [rad] of an attitude and back: R = Rx(a) Ry(b) Rz(c) with the simulator's
// elementary rotations.
VECTOR3 simulatorAngles(const MATRIX3 &R);
MATRIX3 simulatorRotation(const VECTOR3 &angles);

} // namespace host

#endif // HOST_SIMULATORFRAME_H
