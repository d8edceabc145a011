// OapiVessels.cpp: the oapi functions on vessels: creation, deletion, lookup, focus, names, positions,
// heading, mass.
#include <cstring>

#include "SimulationImpl.h"
#include "SimulatorFrame.h"
#include "TextUtil.h"
#include "VesselAPI.h"
#include "flight/Earth.h"

using host::Simulation;

// Turns the handles, names and indices a module passes in into vessels of the current simulation,
// then reads or changes those vessels. The common path logs the call, asks liveVessel for the
// vessel behind the handle and answers null, zero, false or empty text when there is none. The
// lookups by index and of a vessel's interface go straight to the live list and handle set in
// Simulation::Impl instead. No state is kept here between calls: it all belongs to the simulation
// that is current at the time of the call.
static Simulation *sim()
{
    return Simulation::current();
}

// Null when no simulation is current as well as when the simulation knows no such vessel, so
// callers need only one check.
static ::Vessel *liveVessel(const void *h)
{
    return sim() ? sim()->vesselFromHandle(h) : nullptr;
}

// The logging of the two calls a crew scan makes for every vessel, kept off their common path
// (logging off): each logs and hands back what the call gives, so that the call ends in a jump to
// it and its common path needs no stack frame.
[[gnu::noinline, gnu::cold]] static OBJHANDLE loggedByIndex(int index, OBJHANDLE result)
{
    host::logContext("oapiGetVesselByIndex", {(double)index});
    return result;
}
// v may be null: the log then gets an empty name and the caller gets null, just as on the path
// without logging.
[[gnu::noinline, gnu::cold]] static VESSEL *loggedInterface(const ::Vessel *v)
{
    host::logContext("oapiGetVesselInterface", {}, v ? v->name : std::string());
    return v ? v->iface : nullptr;
}

// The pointer leads into the vessel's own string, so use it at once, as the log calls do, and do
// not keep it past a rename or the vessel's end.
static const char *nameOf(const void *h)
{
    ::Vessel *v = liveVessel(h);
    return v ? v->name.c_str() : "";
}

// The handle given back is the vessel's address, which the other functions here take to find it
// again.
OBJHANDLE oapiCreateVessel(const char *name, const char *classname, const VESSELSTATUS &status)
{
    if (host::contextLogging())
        host::logContext("oapiCreateVessel",
                         {(double)status.status, status.rpos.x, status.rpos.y, status.rpos.z},
                         std::string(name ? name : "") + ":" + (classname ? classname : ""));
    if (!sim() || !name || !classname) return nullptr;
    host::Result err;
    ::Vessel *v = sim()->createVessel(name, classname, status, &err);
    // The module learns of a failure only through the null handle; the reason goes to the
    // simulation's messages.
    if (!v) sim()->addMessage("oapiCreateVessel: " + err.message);
    return (OBJHANDLE)v;
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget)
{
    if (host::contextLogging()) host::logContext("oapiDeleteVessel", {}, nameOf(hVessel));
    if (!sim()) return false;
    ::Vessel *v = liveVessel(hVessel);
    // Tested before the mark is set, so a vessel that refuses stays unmarked and the module gets
    // false, with a message that names the vessel.
    if (v && v->refusesDeletion) {
        sim()->addMessage("oapiDeleteVessel: " + v->name + " was not deleted");
        return false;
    }
    (void)hAlternativeCameraTarget; // the simulator moves only its camera there
    // An unknown handle also gives false, but leaves no message.
    if (!v) return false;
    // Marked only: the vessel leaves the list after every clbkPostStep of the frame (the next one,
    // when asked between frames).
    v->deleted = true;
    return true;
}

OBJHANDLE oapiGetObjectByName(char *name)
{
    if (host::contextLogging()) host::logContext("oapiGetObjectByName", {}, name ? name : "");
    if (!sim() || !name) return nullptr;
    // Vessels are searched first, so a vessel that bears the earth's name hides the earth.
    if (::Vessel *v = sim()->findVessel(name)) return (OBJHANDLE)v;
    host::Simulation::Impl &impl = sim()->impl();
    // The earth's handle is the address of impl.earth, which is not a ::Vessel and must not be
    // cast to one; oapiGetObjectName recognises it by comparing with this same address.
    if (host::equalsNoCase(name, impl.earth.name)) return (OBJHANDLE)&impl.earth;
    return nullptr;
}

OBJHANDLE oapiGetVesselByName(char *name)
{
    if (host::contextLogging()) host::logContext("oapiGetVesselByName", {}, name ? name : "");
    if (!sim() || !name) return nullptr;
    return (OBJHANDLE)sim()->findVessel(name);
}

OBJHANDLE oapiGetFocusObject()
{
    if (host::contextLogging()) host::logContext("oapiGetFocusObject");
    return sim() ? (OBJHANDLE)sim()->focus() : nullptr;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hObj)
{
    if (host::contextLogging()) host::logContext("oapiSetFocusObject", {}, nameOf(hObj));
    if (!sim()) return nullptr;
    ::Vessel *v = liveVessel(hObj);
    if (!v) return nullptr; // not a vessel: the focus stays, and nothing was given up
    return (OBJHANDLE)sim()->setFocus(v);
}

// The handle is looked up in liveHandles by its value and cast only when found there, so the
// handle of a vessel no longer in the set gives null without its memory being read.
VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel)
{
    host::Simulation::Impl *m = host::currentImpl();
    if (!m) return nullptr;
    ::Vessel *v = m->liveHandles.count(hVessel) ? static_cast<::Vessel *>(hVessel) : nullptr;
    if (m->callLogging && !m->active.empty()) return loggedInterface(v);
    return v ? v->iface : nullptr;
}

VESSEL *oapiGetFocusInterface()
{
    if (host::contextLogging()) host::logContext("oapiGetFocusInterface");
    ::Vessel *v = sim() ? sim()->focus() : nullptr;
    return v ? v->iface : nullptr;
}

DWORD oapiGetVesselCount()
{
    if (host::contextLogging()) host::logContext("oapiGetVesselCount");
    return sim() ? (DWORD)sim()->vessels().size() : 0;
}

OBJHANDLE oapiGetVesselByIndex(int index)
{
    // A crew scan asks for every vessel every quarter second: straight to the list.
    host::Simulation::Impl *m = host::currentImpl();
    if (!m) return nullptr;
    const std::vector<::Vessel *> &live = m->live;
    // A negative index turns into a huge one: one compare refuses both.
    const size_t i = (size_t)(ptrdiff_t)index;
    // With three vessels, 0 to 2 give a handle; 3 fails the compare, and so does -1, which has
    // become the largest size_t.
    OBJHANDLE h = i < live.size() ? (OBJHANDLE)live[i] : nullptr;
    if (m->callLogging && !m->active.empty()) return loggedByIndex(index, h);
    return h;
}

bool oapiIsVessel(OBJHANDLE hVessel)
{
    if (host::contextLogging()) host::logContext("oapiIsVessel", {}, nameOf(hVessel));
    return liveVessel(hVessel) != nullptr;
}

// Copies the name of a vessel or of the earth into a buffer of n characters, closing zero
// included; an unknown object gives an empty string.
void oapiGetObjectName(OBJHANDLE hObj, char *name, int n)
{
    const std::string *s = nullptr;
    if (::Vessel *v = liveVessel(hObj))
        s = &v->name;
    else if (sim() && hObj == (OBJHANDLE)&sim()->impl().earth)
        s = &sim()->impl().earth.name;
    if (host::contextLogging()) host::logContext("oapiGetObjectName", {(double)n}, s ? *s : std::string());
    // Must come before the length is worked out: with n at 0, n - 1 would turn into a huge size_t
    // and the copy would run past the buffer.
    if (!name || n <= 0) return;
    size_t size = s ? s->size() : 0;
    // With n at 5, the seven letters of "Shuttle" are cut to 4: "Shut" is copied and the zero goes
    // to name[4]. With n at 1 only the zero is written.
    size_t len = size < (size_t)(n - 1) ? size : (size_t)(n - 1);
    if (len) memcpy(name, s->data(), len);
    name[len] = 0;
}

// Rotates the vessel's own z axis (0, 0, 1) by its attitude and takes the heading of that
// direction at the vessel's position. On FALSE, *heading is left as it was.
BOOL oapiGetHeading(OBJHANDLE hVessel, double *heading)
{
    ::Vessel *v = liveVessel(hVessel);
    if (host::contextLogging()) host::logContext("oapiGetHeading", {}, v ? v->name : std::string());
    if (!v || !heading) return FALSE;
    *heading = host::flight::headingOf(v->state.rpos, mul(v->state.rotation, _V(0, 0, 1)));
    return TRUE;
}

// An unknown handle sets *pos to the zero vector rather than leaving it alone. The frame is built
// anew for each call from the date of the vessel's own simulation, so the result follows the
// clock.
void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3 *pos)
{
    if (host::contextLogging()) host::logContext("oapiGetGlobalPos", {}, nameOf(hObj));
    if (!pos) return;
    ::Vessel *v = liveVessel(hObj);
    *pos = v ? host::SimulatorFrame(v->sim.impl().mjd).position(v->state.rpos) : _V(0, 0, 0);
}

// Works like oapiGetGlobalPos, but the conversion needs the position as well as the velocity.
void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3 *vel)
{
    if (host::contextLogging()) host::logContext("oapiGetGlobalVel", {}, nameOf(hObj));
    if (!vel) return;
    ::Vessel *v = liveVessel(hObj);
    *vel = v ? host::SimulatorFrame(v->sim.impl().mjd).velocity(v->state.rpos, v->state.rvel) : _V(0, 0, 0);
}

double oapiGetEmptyMass(OBJHANDLE hVessel)
{
    if (host::contextLogging()) host::logContext("oapiGetEmptyMass", {}, nameOf(hVessel));
    ::Vessel *v = liveVessel(hVessel);
    return v ? v->emptyMass : 0.0;
}

// An unknown handle is ignored without a message; the call returns nothing, so the module cannot
// tell.
void oapiSetEmptyMass(OBJHANDLE hVessel, double mass)
{
    if (host::contextLogging()) host::logContext("oapiSetEmptyMass", {mass}, nameOf(hVessel));
    if (::Vessel *v = liveVessel(hVessel)) v->emptyMass = mass;
}

double oapiGetMass(OBJHANDLE hObj)
{
    if (host::contextLogging()) host::logContext("oapiGetMass", {}, nameOf(hObj));
    ::Vessel *v = liveVessel(hObj);
    return v ? v->totalMass() : 0.0;
}
