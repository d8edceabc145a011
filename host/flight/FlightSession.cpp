// FlightSession.cpp: the sessions flying simulations, found by the host's step through its seam.
#include "FlightSession.h"

#include <algorithm>
#include <vector>

#include "FlightRecorder.h"
#include "TextUtil.h"
#include "host/Simulation.h"

namespace host
{
namespace flight
{

namespace
{

// The live sessions. Made on first use and never destroyed, so that a session ending during the
// program's exit still finds it.
std::vector<FlightSession *> &sessions()
{
    static std::vector<FlightSession *> *list = new std::vector<FlightSession *>;
    return *list;
}

} // namespace

FlightSession::FlightSession(Simulation &sim) : sim_(sim)
{
    // A second session for the same simulation takes over from the first.
    sessions().push_back(this);
}

FlightSession::~FlightSession()
{
    std::vector<FlightSession *> &list = sessions();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

FlightSession *FlightSession::of(const Simulation &sim)
{
    const std::vector<FlightSession *> &list = sessions();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (&(*it)->sim_ == &sim) return *it;
    return nullptr;
}

PilotState &FlightSession::pilot(const ::Vessel &vessel)
{
    return pilots_[upper(vessel.name)];
}

const PilotState *FlightSession::findPilot(const ::Vessel &vessel) const
{
    if (pilots_.empty()) return nullptr;
    auto it = pilots_.find(upper(vessel.name));
    return it == pilots_.end() ? nullptr : &it->second;
}

void FlightSession::addRecorder(FlightRecorder *recorder)
{
    recorders_.push_back(recorder);
}

void FlightSession::removeRecorder(FlightRecorder *recorder)
{
    recorders_.erase(std::remove(recorders_.begin(), recorders_.end(), recorder), recorders_.end());
}

void FlightSession::afterFlight(::Vessel &vessel)
{
    for (FlightRecorder *r : recorders_)
        r->sample(vessel);
}

} // namespace flight
} // namespace host
