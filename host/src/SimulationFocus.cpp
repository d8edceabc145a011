// SimulationFocus.cpp: finding live vessels and moving the focus between them.
#include "SimulationImpl.h"
#include "TextUtil.h"
#include "VesselAPI.h"

namespace host
{

// The first in list order: two vessels may share a name.
::Vessel *Simulation::findVessel(const std::string &name) const
{
    for (::Vessel *v : impl_->live)
        if (equalsNoCase(v->name, name)) return v;
    return nullptr;
}

::Vessel *Simulation::vesselFromHandle(const void *handle) const
{
    // Compares the address without reading through it, so a handle to a destroyed vessel can be
    // tested too.
    if (!handle || !impl_->liveHandles.count(handle)) return nullptr;
    return static_cast<::Vessel *>(const_cast<void *>(handle));
}

const std::vector<::Vessel *> &Simulation::vessels() const
{
    // The live list itself, not a copy: a removal moves the last vessel into the gap, so indices
    // do not outlast a step.
    return impl_->live;
}
::Vessel *Simulation::focus() const
{
    return impl_->focus;
}

::Vessel *Simulation::setFocus(::Vessel *v)
{
    Impl &m = *impl_;
    ::Vessel *previous = m.focus;
    // A refused handle and an unchanged focus both return the current focus, with no event or
    // callback.
    if (!vesselFromHandle(v) || v == previous) return previous;
    // Moved before the callbacks run, so both already find v in focus.
    m.focus = v;
    m.events.push_back(SimEvent{SimEvent::FOCUS, v->name, m.simt});
    if (previous && previous->callbacks) {
        CallbackScope s(m, previous);
        previous->callbacks->clbkFocusChanged(false, (OBJHANDLE)v, (OBJHANDLE)previous);
    }
    // A deletion asked for in the callback above only marks v, so the pointer still holds here.
    if (v->callbacks) {
        CallbackScope s(m, v);
        v->callbacks->clbkFocusChanged(true, (OBJHANDLE)v, (OBJHANDLE)previous);
    }
    return previous;
}

} // namespace host
