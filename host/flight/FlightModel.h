// FlightModel.h: the host's per-step state update of each vessel, between clbkPreStep and clbkPostStep.
#ifndef HOST_FLIGHT_FLIGHTMODEL_H
#define HOST_FLIGHT_FLIGHTMODEL_H

class Vessel;

namespace host
{
namespace flight
{

// Advances the vessel's state over one step of dt seconds.
void update(::Vessel &vessel, double dt);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_FLIGHTMODEL_H
