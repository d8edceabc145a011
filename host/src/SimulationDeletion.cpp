// SimulationDeletion.cpp: deleting vessels, and destroying their records once no callback runs.
#include <algorithm>

#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{

::Vessel *Simulation::Impl::anyRecord(const void *handle) const
{
    if (!handle) return nullptr;
    for (const auto &r : records)
        if (r.get() == handle) return r.get();
    return nullptr;
}

void Simulation::Impl::destroy(::Vessel *v)
{
    // ovcExit runs as a callback of the vessel: what it does is logged, deletions it asks for wait.
    if (v->iface && v->module && v->module->exit) {
        CallbackScope scope(*this, v);
        trace(v, "ovcExit");
        v->module->exit(v->iface);
    }
    if (v->module) v->module->vessels--;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->get() == v) {
            records.erase(it);
            break;
        }
    }
}

void Simulation::Impl::reap()
{
    if (callbackDepth > 0 || inStep) return;
    for (;;) {
        ::Vessel *victim = nullptr;
        for (const auto &r : records)
            if (r->deleted) {
                victim = r.get();
                break;
            }
        if (!victim) return;
        // Keep depth above zero so that deletions asked for inside ovcExit are reaped by this loop.
        callbackDepth++;
        destroy(victim);
        callbackDepth--;
    }
}

bool Simulation::deleteVessel(::Vessel *v, ::Vessel *newFocus)
{
    Impl &m = *impl_;
    auto it = std::find(m.live.begin(), m.live.end(), v);
    if (!v || it == m.live.end()) return false;
    v->deleted = true;
    m.live.erase(it);
    m.liveHandles.erase(v);
    m.events.push_back(SimEvent{SimEvent::DELETED, v->name, m.simt});
    // Nobody may be left pointing at it.
    for (auto &r : m.records) {
        for (Dock &d : r->docks)
            if (d.docked == v) d.docked = nullptr;
        for (Attachment &a : r->attachments)
            if (a.attached == v) a.attached = nullptr;
    }
    if (m.inputBox.owner == v) m.inputBox.owner = nullptr;
    if (m.focus == v) {
        ::Vessel *next = std::find(m.live.begin(), m.live.end(), newFocus) != m.live.end()
                             ? newFocus
                             : (m.live.empty() ? nullptr : m.live.front());
        m.focus = nullptr;
        if (next)
            setFocus(next);
        else
            m.events.push_back(SimEvent{SimEvent::FOCUS, "", m.simt});
    }
    m.reap(); // at once unless a callback is running
    return true;
}

} // namespace host
