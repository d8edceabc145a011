// FlyingState.h: a flying vessel's scenario lines from its place, motion and attitude against the ground.
#ifndef HOST_FLYINGSTATE_H
#define HOST_FLYINGSTATE_H

#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "host/HostApi.h"

namespace host
{

// A vessel over the Earth: longitude (east positive) and latitude [deg], altitude above the mean
// radius [m], velocity against the ground in the local north, east and up [m/s], heading (from
// north towards east), pitch (nose up) and bank (left wing down) [deg], and the angular velocity
// against the ground in vessel axes [deg/s] with the simulator's signs (+x nose up, +y nose left,
// +z right wing down).
struct FlyingState {
    double longitude = 0, latitude = 0, altitude = 0;
    double north = 0, east = 0, up = 0;
    double heading = 0, pitch = 0, bank = 0;
    VECTOR3 rates = {{0, 0, 0}};
};

// STATUS Orbiting Earth, RPOS, RVEL, AROT and VROT as the simulator reads them at the date [MJD]
// (relative to the Earth's centre, the Earth's turn included), through the conversion the host
// reads them with; to more decimals than a save writes, so that the state reads back as given.
HOSTAPI std::vector<std::string> flyingStateLines(const FlyingState &state, double mjd);

} // namespace host

#endif // HOST_FLYINGSTATE_H
