// FlightStep.h: one host step of the flight model for one vessel.
#ifndef HOST_FLIGHT_FLIGHTSTEP_H
#define HOST_FLIGHT_FLIGHTSTEP_H

class Vessel;

namespace host
{
namespace flight
{

class FlightSession;

// Moves the control surfaces with the pilot's inputs, fires the thrusters, and then either keeps
// the vessel at rest on the ground (while the ground holds it) or integrates its motion over dt.
void flyVessel(FlightSession &session, ::Vessel &v, double dt);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_FLIGHTSTEP_H
