// SimulationDeletion.cpp: deleting vessels at the end of the frame, and destroying their records.
#include <cmath>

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
    // Only records that never joined the list (a failed start-up) or have left it: a vessel marked
    // for deletion stays in the list until the end of its frame.
    if (callbackDepth > 0 || inStep) return;
    for (;;) {
        ::Vessel *victim = nullptr;
        for (const auto &r : records)
            if (r->deleted && !liveHandles.count(r.get())) {
                victim = r.get();
                break;
            }
        if (!victim) return;
        callbackDepth++; // deletions asked for inside ovcExit are reaped by this loop
        destroy(victim);
        callbackDepth--;
    }
}

// The nearest vessel other than the one going that takes the focus and stays; null for none.
static ::Vessel *nearestFocusTaker(const Simulation::Impl &m, const ::Vessel &going)
{
    ::Vessel *best = nullptr;
    double bestDistance = 0;
    for (::Vessel *v : m.live) {
        if (v == &going || v->deleted || !v->focusEnabled) continue;
        const VECTOR3 d = v->state.rpos - going.state.rpos;
        const double distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (!best || distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

void Simulation::Impl::remove(std::size_t index)
{
    ::Vessel *v = live[index];
    if (focus == v) {
        // The focus goes to the nearest vessel that takes it; with none the session would end.
        ::Vessel *next = nearestFocusTaker(*this, *v);
        if (next)
            owner->setFocus(next);
        else {
            focus = nullptr;
            events.push_back(SimEvent{SimEvent::FOCUS, "", simt});
            messages.push_back("no vessel takes the focus from " + v->name + ": the session ends");
        }
    }
    // The vessel undocks from every mate, with dock events on both sides, and lets go of every
    // attachment, before it leaves the list.
    for (UINT port = 0; port < v->docks.size(); port++)
        owner->undock(*v, port);
    for (auto &r : records) {
        for (Dock &d : r->docks)
            if (d.docked == v) d.docked = nullptr;
        for (Attachment &a : r->attachments)
            if (a.attached == v) a.attached = nullptr;
    }
    for (Attachment &a : v->attachments)
        a.attached = nullptr;
    if (inputBox.owner == v) inputBox.owner = nullptr;
    // The last vessel takes the place of the one that goes.
    live[index] = live.back();
    live.pop_back();
    liveHandles.erase(v);
    events.push_back(SimEvent{SimEvent::DELETED, v->name, simt});
    destroy(v);
}

void Simulation::Impl::removeDeleted()
{
    // Last index first, one pass: a vessel marked while another goes leaves with this pass when it
    // comes earlier in the list, else at the end of the next frame.
    callbackDepth++;
    for (std::size_t i = live.size(); i-- > 0;)
        if (i < live.size() && live[i]->deleted) remove(i);
    callbackDepth--;
    reap();
}

bool Simulation::deleteVessel(::Vessel *v, ::Vessel *newFocus)
{
    Impl &m = *impl_;
    (void)newFocus; // the simulator moves only its camera there
    if (!vesselFromHandle(v)) return false;
    // Marked only: it stays in the list, found by name, flown and called back until the frame ends.
    v->deleted = true;
    // Between frames, the host's own request acts as the end of a frame would.
    if (!m.inStep && m.callbackDepth == 0) m.removeDeleted();
    return true;
}

} // namespace host
