// AttitudeHold.h: the scripts' autopilot: it works the pitch and bank inputs to hold the angles
// the pilot set, as a steady hand on the stick would.
#ifndef HOST_FLIGHT_ATTITUDEHOLD_H
#define HOST_FLIGHT_ATTITUDEHOLD_H

class Vessel;

namespace host
{
namespace flight
{

struct AttitudeHold;

void applyAttitudeHold(::Vessel &v, const AttitudeHold &hold);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_ATTITUDEHOLD_H
