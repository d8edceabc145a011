// OapiVessels.cpp: the oapi functions on vessels: creation, deletion, lookup, focus, names, positions, mass.
#include <cstring>

#include "SimulationImpl.h"
#include "TextUtil.h"
#include "VesselAPI.h"

using host::Simulation;

static Simulation *sim()
{
    return Simulation::current();
}

static ::Vessel *liveVessel(const void *h)
{
    return sim() ? sim()->vesselFromHandle(h) : nullptr;
}

static std::string nameOf(const void *h)
{
    ::Vessel *v = liveVessel(h);
    return v ? v->name : std::string();
}

OBJHANDLE oapiCreateVessel(const char *name, const char *classname, const VESSELSTATUS &status)
{
    host::logContext("oapiCreateVessel", {(double)status.status, status.rpos.x, status.rpos.y, status.rpos.z},
                     std::string(name ? name : "") + ":" + (classname ? classname : ""));
    if (!sim() || !name || !classname) return nullptr;
    host::Result err;
    ::Vessel *v = sim()->createVessel(name, classname, status, &err);
    if (!v) sim()->addMessage("oapiCreateVessel: " + err.message);
    return (OBJHANDLE)v;
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget)
{
    host::logContext("oapiDeleteVessel", {}, nameOf(hVessel));
    if (!sim()) return false;
    return sim()->deleteVessel(liveVessel(hVessel), liveVessel(hAlternativeCameraTarget));
}

OBJHANDLE oapiGetObjectByName(char *name)
{
    host::logContext("oapiGetObjectByName", {}, name ? name : "");
    if (!sim() || !name) return nullptr;
    if (::Vessel *v = sim()->findVessel(name)) return (OBJHANDLE)v;
    host::Simulation::Impl &impl = sim()->impl();
    if (host::equalsNoCase(name, impl.earth.name)) return (OBJHANDLE)&impl.earth;
    return nullptr;
}

OBJHANDLE oapiGetVesselByName(char *name)
{
    host::logContext("oapiGetVesselByName", {}, name ? name : "");
    if (!sim() || !name) return nullptr;
    return (OBJHANDLE)sim()->findVessel(name);
}

OBJHANDLE oapiGetFocusObject()
{
    host::logContext("oapiGetFocusObject");
    return sim() ? (OBJHANDLE)sim()->focus() : nullptr;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hObj)
{
    host::logContext("oapiSetFocusObject", {}, nameOf(hObj));
    if (!sim()) return nullptr;
    ::Vessel *v = liveVessel(hObj);
    if (!v) return nullptr; // not a vessel: the focus stays, and nothing was given up
    return (OBJHANDLE)sim()->setFocus(v);
}

VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel)
{
    host::logContext("oapiGetVesselInterface", {}, nameOf(hVessel));
    ::Vessel *v = liveVessel(hVessel);
    return v ? v->iface : nullptr;
}

VESSEL *oapiGetFocusInterface()
{
    host::logContext("oapiGetFocusInterface");
    ::Vessel *v = sim() ? sim()->focus() : nullptr;
    return v ? v->iface : nullptr;
}

DWORD oapiGetVesselCount()
{
    host::logContext("oapiGetVesselCount");
    return sim() ? (DWORD)sim()->vessels().size() : 0;
}

OBJHANDLE oapiGetVesselByIndex(int index)
{
    host::logContext("oapiGetVesselByIndex", {(double)index});
    if (!sim() || index < 0 || index >= (int)sim()->vessels().size()) return nullptr;
    return (OBJHANDLE)sim()->vessels()[index];
}

bool oapiIsVessel(OBJHANDLE hVessel)
{
    host::logContext("oapiIsVessel", {}, nameOf(hVessel));
    return liveVessel(hVessel) != nullptr;
}

void oapiGetObjectName(OBJHANDLE hObj, char *name, int n)
{
    std::string s = nameOf(hObj);
    if (s.empty() && sim() && hObj == (OBJHANDLE)&sim()->impl().earth) s = sim()->impl().earth.name;
    host::logContext("oapiGetObjectName", {(double)n}, s);
    if (!name || n <= 0) return;
    size_t len = s.size() < (size_t)(n - 1) ? s.size() : (size_t)(n - 1);
    memcpy(name, s.data(), len);
    name[len] = 0;
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3 *pos)
{
    host::logContext("oapiGetGlobalPos", {}, nameOf(hObj));
    if (!pos) return;
    ::Vessel *v = liveVessel(hObj);
    *pos = v ? v->state.rpos : _V(0, 0, 0);
}

void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3 *vel)
{
    host::logContext("oapiGetGlobalVel", {}, nameOf(hObj));
    if (!vel) return;
    ::Vessel *v = liveVessel(hObj);
    *vel = v ? v->state.rvel : _V(0, 0, 0);
}

double oapiGetEmptyMass(OBJHANDLE hVessel)
{
    host::logContext("oapiGetEmptyMass", {}, nameOf(hVessel));
    ::Vessel *v = liveVessel(hVessel);
    return v ? v->emptyMass : 0.0;
}

void oapiSetEmptyMass(OBJHANDLE hVessel, double mass)
{
    host::logContext("oapiSetEmptyMass", {mass}, nameOf(hVessel));
    if (::Vessel *v = liveVessel(hVessel)) v->emptyMass = mass;
}

double oapiGetMass(OBJHANDLE hObj)
{
    host::logContext("oapiGetMass", {}, nameOf(hObj));
    ::Vessel *v = liveVessel(hObj);
    return v ? v->totalMass() : 0.0;
}
