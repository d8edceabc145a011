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
struct AttitudeGroups;

// density: of the air where the vessel is [kg/m^3], which the caller has at hand; groups: the
// vessel's attitude groups.
void applyAttitudeHold(::Vessel &v, const AttitudeHold &hold, double density, const AttitudeGroups &groups);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_ATTITUDEHOLD_H
