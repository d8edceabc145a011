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

// The last edition any session took: each new one is the next (the host steps on one thread).
std::uint64_t lastEdition = 0;

} // namespace

FlightSession::FlightSession(Simulation &sim) : sim_(sim), edition_(++lastEdition)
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
    auto added = pilots_.emplace(upper(vessel.name), PilotState());
    // A vessel that found no pilot state before may have one now.
    if (added.second) edition_ = ++lastEdition;
    return added.first->second;
}

const PilotState *FlightSession::findPilot(const ::Vessel &vessel) const
{
    // A record's name never changes, and no pilot state goes while the session lasts: the answer
    // stays good until a state is added.
    if (vessel.pilotEdition == edition_) return vessel.pilotFound;
    const PilotState *found = nullptr;
    if (!pilots_.empty()) {
        auto it = pilots_.find(upper(vessel.name));
        if (it != pilots_.end()) found = &it->second;
    }
    vessel.pilotEdition = edition_;
    vessel.pilotFound = found;
    return found;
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
