// Landing.h: when the simulator counts a vessel on the ground as landed, and what frees it again.
#ifndef HOST_FLIGHT_LANDING_H
#define HOST_FLIGHT_LANDING_H

#include <vector>

#include "Propulsion.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// A vessel counts as landed after more than LANDING_CONTACT_TIME of ground contact without thrust,
// once a step moves it by less than LANDING_STILLNESS in position change^2 / dt [m^2/s] and turns
// it by less than LANDING_STILLNESS in angle / dt [rad/s].
constexpr double LANDING_CONTACT_TIME = 5.0; // [s]
constexpr double LANDING_STILLNESS = 1e-4;

// Whether any thruster pushes.
bool thrusting(const std::vector<ThrustForce> &thrust);

// Whether something frees a landed vessel this step: thrust, or the module moving its touchdown
// points. The ground carries it otherwise, and no other force is worked out.
bool freedFromGround(const ::Vessel &v, const std::vector<ThrustForce> &thrust);

// After a step in flight from (pos0, R0): counts the time in ground contact without thrust, and
// whether the vessel now counts as landed.
bool countsAsLanded(::Vessel &v, bool contact, bool pushed, const VECTOR3 &pos0, const MATRIX3 &R0,
                    double dt);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_LANDING_H
