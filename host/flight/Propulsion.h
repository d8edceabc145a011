// Propulsion.h: the thrust of a vessel's thrusters over one step and the propellant it burns.
#ifndef HOST_FLIGHT_PROPULSION_H
#define HOST_FLIGHT_PROPULSION_H

#include <vector>

#include "OrbiterAPI.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// The thrust of one firing thruster, in the vessel frame, at its position.
struct ThrustForce {
    VECTOR3 pos;
    VECTOR3 force;
};

// Specific impulse [m/s] at ambient pressure p [Pa]. Only a thruster that names an Isp at a reference
// pressure loses Isp in the air; the Isp never falls below 0.
HOSTAPI double ispAt(const host::Thruster &th, double pressure);

// Thrust [N] of a thruster at its level and ambient pressure, before any shortage of propellant.
// The engine's mass flow is fixed by its level and vacuum rating, so its thrust follows the Isp.
HOSTAPI double thrustAt(const host::Thruster &th, double pressure);

// Mass flow [kg/s] a thruster draws at its level.
HOSTAPI double massFlowOf(const host::Thruster &th);

// Fires every thruster for dt seconds: takes their propellant and returns the thrust forces.
// Thrusters with no propellant resource, no Isp or an empty tank give no thrust; when a tank holds
// less than its thrusters want in the step, all of them get the same share of what is left.
void fireThrusters(::Vessel &v, double dt, double pressure, std::vector<ThrustForce> &out);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_PROPULSION_H
