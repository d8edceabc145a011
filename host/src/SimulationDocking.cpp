// SimulationDocking.cpp: docking ports, docking and undocking, attachments.
#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{

// Links between vessels are stored on both sides, and the methods here change the two sides
// together. Docking and undocking first check the handles and ports, then update both vessels, and
// only then call clbkDockEvent on each, so a callback sees the finished state. Attaching and
// detaching work the same way on attachment points but call no module. A refused request returns
// false and changes nothing.
DOCKHANDLE Simulation::addDockPort(::Vessel &v, const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot)
{
    v.docks.push_back(Dock{pos, dir, rot, nullptr});
    return &v.docks.back();
}

bool Simulation::dock(::Vessel &a, UINT portA, ::Vessel &b, UINT portB)
{
    if (&a == &b || !vesselFromHandle(&a) || !vesselFromHandle(&b)) return false;
    if (portA >= a.docks.size() || portB >= b.docks.size()) return false;
    if (a.docks[portA].docked || b.docks[portB].docked) return false;
    // Docking port 0 of a to port 2 of b stores mate port 2 on a and 0 on b; a is then told (0, b)
    // and b (2, a).
    a.docks[portA].docked = &b;
    a.docks[portA].matePort = portB;
    b.docks[portB].docked = &a;
    b.docks[portB].matePort = portA;
    for (::Vessel *v : {&a, &b}) {
        if (!v->callbacks) continue;
        CallbackScope s(*impl_, v);
        v->callbacks->clbkDockEvent((int)(v == &a ? portA : portB), (OBJHANDLE)(v == &a ? &b : &a));
    }
    return true;
}

bool Simulation::undock(::Vessel &v, UINT port)
{
    if (!vesselFromHandle(&v) || port >= v.docks.size() || !v.docks[port].docked) return false;
    ::Vessel *mate = v.docks[port].docked;
    // Copied now because the first callback may dock this port again and overwrite matePort, while
    // the mate must still hear which of its own ports came free.
    const UINT matePort = v.docks[port].matePort;
    v.docks[port].docked = nullptr;
    if (matePort < mate->docks.size() && mate->docks[matePort].docked == &v)
        mate->docks[matePort].docked = nullptr;
    for (::Vessel *w : {&v, mate}) {
        if (!w->callbacks) continue;
        CallbackScope s(*impl_, w);
        w->callbacks->clbkDockEvent(w == &v ? (int)port : (int)matePort, nullptr);
    }
    return true;
}

bool Simulation::attach(::Vessel &parent, ATTACHMENTHANDLE parentPoint, ::Vessel &child,
                        ATTACHMENTHANDLE childPoint)
{
    if (&parent == &child || !vesselFromHandle(&parent) || !vesselFromHandle(&child)) return false;
    Attachment *p = parent.attachment(parentPoint), *c = child.attachment(childPoint);
    // The parent's point must be one that faces a child and the child's one that faces a parent,
    // both unoccupied.
    if (!p || !c || p->toParent || !c->toParent || p->attached || c->attached) return false;
    p->attached = &child;
    c->attached = &parent;
    return true;
}

bool Simulation::detach(::Vessel &parent, ATTACHMENTHANDLE parentPoint)
{
    Attachment *p = parent.attachment(parentPoint);
    if (!p || !p->attached) return false;
    for (Attachment &c : p->attached->attachments)
        if (c.attached == &parent) c.attached = nullptr;
    p->attached = nullptr;
    return true;
}

} // namespace host
