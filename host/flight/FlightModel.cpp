// FlightModel.cpp: the per-step state update. Without a flight session the host only keeps books:
// vessels stay where they are. With one, the flight model moves them.
#include "FlightModel.h"

#include "FlightSession.h"
#include "FlightStep.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

void update(::Vessel &vessel, double dt)
{
    FlightSession *session = FlightSession::of(vessel.sim);
    if (!session) return;
    flyVessel(*session, vessel, dt);
    session->afterFlight(vessel);
}

} // namespace flight
} // namespace host
