// HostFrame.h: a flying vessel's status for tests, given in the host's own frame (x east, y up, z north
// at the surface point of longitude 0, latitude 0), as the simulator's frame holds it for a module.
#ifndef TESTS_SUPPORT_HOSTFRAME_H
#define TESTS_SUPPORT_HOSTFRAME_H

#include <cstring>

#include "host/Simulation.h"
#include "host/src/SimulatorFrame.h"

namespace testsupport
{

// What survives a trip through the simulator's frame: there a position lies some 6.4e6 m from the
// Earth's centre, where a double resolves about 1e-9 m, and a velocity carries the ground's 400 m/s.
constexpr double POSITION_RESOLUTION = 1e-8;  // [m]
constexpr double VELOCITY_RESOLUTION = 1e-11; // [m/s]

// At pos with velocity vel against the ground, level with its nose to the north (the host's axes),
// not turning against the ground, at the current simulation's date.
inline VESSELSTATUS flyingStatusAt(const VECTOR3 &pos, const VECTOR3 &vel = _V(0, 0, 0))
{
    const host::SimulatorFrame frame(host::Simulation::current()->mjd());
    const MATRIX3 level = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
    VESSELSTATUS s;
    std::memset(&s, 0, sizeof s);
    s.rpos = frame.position(pos);
    s.rvel = frame.velocity(pos, vel);
    s.arot = host::simulatorAngles(frame.rotation(level));
    s.vrot = frame.angularVelocity(level, _V(0, 0, 0));
    s.status = 0;
    return s;
}

} // namespace testsupport

#endif // TESTS_SUPPORT_HOSTFRAME_H
