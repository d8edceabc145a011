// AirLoads.h: the aerodynamic forces and moments on a vessel, from what its module registered:
// airfoils through their coefficient functions, control surfaces, drag elements, rotational drag,
// and the body's own drag and moments for a vessel without airfoils.
#ifndef HOST_FLIGHT_AIRLOADS_H
#define HOST_FLIGHT_AIRLOADS_H

#include "Atmosphere.h"
#include "RigidBody.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// The simulator's constants for the air data it hands to the coefficient functions: the speed of
// sound from the heat ratio and gas constant, the Reynolds number with a fixed viscosity.
constexpr double AIR_DATA_HEAT_RATIO = 1.4;
constexpr double AIR_DATA_GAS_CONSTANT = 286.91; // [J/(kg K)]
constexpr double AIR_DATA_VISCOSITY = 1.7894e-5; // [Pa s]

// Angle of attack and sideslip [rad] of the whole vessel, from its airspeed in the vessel frame.
double angleOfAttack(const VECTOR3 &velocityBody);
double sideslip(const VECTOR3 &velocityBody);

// Adds the air's loads for a step, from the state at its start, as the simulator finds them once a
// step and holds them over it. Calls the module's coefficient functions. inertia: the principal
// moments [kg m^2] and dt the step, which cap the rotational damping. The body's cw and cross sections
// give drag and moments only to a vessel that defines no airfoil.
HOSTAPI void addAirLoads(::Vessel &v, const BodyState &s, const AirState &a, const VECTOR3 &inertia,
                         double dt, BodyLoads &loads);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_AIRLOADS_H
