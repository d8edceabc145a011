// FlightModel.cpp: the per-step state update. The host only keeps books for now: vessels stay where
// they are until a flight model takes this place.
#include "FlightModel.h"

namespace host
{
namespace flight
{

void update(::Vessel &, double) {}

} // namespace flight
} // namespace host
