// PlaybackEvent.cpp: a playback event handed to one vessel, inside a callback like any other.
#include "host/PlaybackEvent.h"

#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{

bool playbackEvent(Simulation &sim, ::Vessel &vessel, const std::string &type, const std::string &event)
{
    ::Vessel *v = sim.vesselFromHandle(&vessel);
    if (!v || !v->callbacks) return false;
    // Calls the vessel makes are its own, and a deletion it asks for waits until it returns.
    CallbackScope scope(sim.impl(), v);
    return v->callbacks->clbkPlaybackEvent(sim.simTime(), sim.simTime(), type.c_str(), event.c_str());
}

} // namespace host
