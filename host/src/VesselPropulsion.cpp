// VesselPropulsion.cpp: VESSEL's propellant resources, thrusters, thruster groups and exhaust effects.
#include <cstring>

#include "SimulationImpl.h"
#include "VesselAPI.h"

// Keeps a vessel's propellants, thrusters, groups and exhausts in lists on its record, with their
// addresses as handles. The entries are linked by pointer: a thruster points to its propellant,
// while exhausts, streams and groups point to thrusters, so a module creates them in that order
// and entries must not move afterwards. Incoming propellant and thruster handles are turned into
// list indices, which the log shows; a negative index means the handle is unknown. Levels set
// through this interface are clamped to 0 to 1 first.
static double clampLevel(double level)
{
    // Levels are proportions; NaN falls to 0 so that it cannot spread through the state.
    if (!(level > 0)) return 0;
    return level > 1 ? 1 : level;
}

PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass, double efficiency) const
{
    if (!vessel) return nullptr;
    // Logged before the default is filled in, so the log shows the mass the caller passed, even a
    // negative one.
    vessel->log("CreatePropellantResource", {maxmass, mass, efficiency});
    // Zero is kept as an empty tank; only a negative mass asks for the default.
    if (mass < 0) mass = maxmass; // the default: a full tank
    vessel->propellants.push_back(host::Propellant{maxmass, mass, efficiency});
    return &vessel->propellants.back();
}

double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const
{
    if (!vessel) return 0;
    int i = vessel->propellantIndex(ph);
    vessel->log("GetPropellantMass", {(double)i});
    // An unknown handle reads as 0, the same as an empty tank.
    return i < 0 ? 0.0 : vessel->propellants[i].mass;
}

double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE ph) const
{
    if (!vessel) return 0;
    int i = vessel->propellantIndex(ph);
    vessel->log("GetPropellantMaxMass", {(double)i});
    return i < 0 ? 0.0 : vessel->propellants[i].maxMass;
}

THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3 &pos, const VECTOR3 &dir, double maxth0,
                                       PROPELLANT_HANDLE hp, double isp0, double isp_ref, double p_ref) const
{
    if (!vessel) return nullptr;
    int prop = vessel->propellantIndex(hp);
    vessel->log("CreateThruster",
                {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, maxth0, (double)prop, isp0, isp_ref, p_ref});
    // An unknown propellant handle doesn't stop the creation: the thruster is stored without a
    // propellant.
    host::Propellant *p = prop < 0 ? nullptr : &vessel->propellants[prop];
    vessel->thrusters.push_back(host::Thruster{pos, dir, maxth0, p, isp0, isp_ref, p_ref, 0.0});
    return &vessel->thrusters.back();
}

UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, SURFHANDLE tex) const
{
    if (!vessel) return 0;
    int i = vessel->thrusterIndex(th);
    vessel->log("AddExhaust", {(double)i, lscale, wscale}, vessel->sim.textureName(tex));
    vessel->exhausts.push_back(host::Exhaust{i < 0 ? nullptr : &vessel->thrusters[i], lscale, wscale, tex});
    // The result is an index and not a handle: the third exhaust added gets 2.
    return (UINT)(vessel->exhausts.size() - 1);
}

// Does the work of both AddExhaustStream overloads; pos is null for the one without a position. It
// uses v unchecked, so the callers test their vessel first.
static PSTREAM_HANDLE addStream(::Vessel *v, THRUSTER_HANDLE th, const VECTOR3 *pos, PARTICLESTREAMSPEC *pss)
{
    int i = v->thrusterIndex(th);
    // The logged list varies in length: the thruster index alone, plus 3 numbers for a position
    // and 15 for a spec, so 1, 4, 16 or 19 in all.
    std::vector<double> args{(double)i};
    if (pos) args.insert(args.end(), {pos->x, pos->y, pos->z});
    if (pss)
        args.insert(args.end(),
                    {(double)pss->flags, pss->srcsize, pss->srcrate, pss->v0, pss->srcspread, pss->lifetime,
                     pss->growthrate, pss->atmslowdown, (double)pss->ltype, (double)pss->levelmap, pss->lmin,
                     pss->lmax, (double)pss->atmsmap, pss->amin, pss->amax});
    v->log("AddExhaustStream", args, pss ? v->sim.textureName(pss->tex) : std::string());
    host::ExhaustStream s;
    s.thruster = i < 0 ? nullptr : &v->thrusters[i];
    s.hasPos = pos != nullptr;
    s.pos = pos ? *pos : _V(0, 0, 0);
    // Records whether a spec was given, since the zeros filled in for a missing one could also be
    // a caller's real values.
    s.hasSpec = pss != nullptr;
    if (pss)
        s.spec = *pss;
    else
        memset(&s.spec, 0, sizeof(s.spec));
    v->exhaustStreams.push_back(s);
    return &v->exhaustStreams.back();
}

PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC *pss) const
{
    if (!vessel) return nullptr;
    return addStream(vessel, th, nullptr, pss);
}

PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3 &pos, PARTICLESTREAMSPEC *pss) const
{
    if (!vessel) return nullptr;
    return addStream(vessel, th, &pos, pss);
}

THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt) const
{
    if (!vessel) return nullptr;
    host::ThrusterGroup g;
    g.type = thgt;
    std::vector<double> args{(double)nth, (double)thgt};
    // A null array or a count of zero or less skips the loop, and the group is still created,
    // without thrusters.
    for (int k = 0; th && k < nth; k++) {
        int i = vessel->thrusterIndex(th[k]);
        // Unknown handles are logged but left out of the group: of three handles with one unknown,
        // three indices are logged and two thrusters join.
        args.push_back((double)i);
        if (i >= 0) g.thrusters.push_back(&vessel->thrusters[i]); // a copy: the array may be scratch
    }
    vessel->log("CreateThrusterGroup", args);
    vessel->thrusterGroups.push_back(g);
    // The address must be that of the stored copy, as g ends with this call.
    return &vessel->thrusterGroups.back();
}

double VESSEL::GetThrusterLevel(THRUSTER_HANDLE th) const
{
    if (!vessel) return 0;
    int i = vessel->thrusterIndex(th);
    vessel->log("GetThrusterLevel", {(double)i});
    return i < 0 ? 0.0 : vessel->thrusters[i].level;
}

DWORD VESSEL::GetThrusterCount() const
{
    if (!vessel) return 0;
    vessel->log("GetThrusterCount");
    return (DWORD)vessel->thrusters.size();
}

// In the order the thrusters were made; null past the last.
THRUSTER_HANDLE VESSEL::GetThrusterHandleByIndex(DWORD idx) const
{
    if (!vessel) return nullptr;
    vessel->log("GetThrusterHandleByIndex", {(double)idx});
    return idx < vessel->thrusters.size() ? &vessel->thrusters[idx] : nullptr;
}

void VESSEL::SetThrusterLevel(THRUSTER_HANDLE th, double level) const
{
    if (!vessel) return;
    int i = vessel->thrusterIndex(th);
    vessel->log("SetThrusterLevel", {(double)i, level});
    // The log line above has the level as passed, while the clamped one is stored: 1.7 is logged
    // as 1.7 and kept as 1.
    if (i >= 0) vessel->thrusters[i].level = clampLevel(level);
}

double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE thgt) const
{
    if (!vessel) return 0;
    vessel->log("GetThrusterGroupLevel", {(double)thgt});
    return vessel->groupLevel(thgt);
}

double VESSEL::GetThrusterGroupLevel(THGROUP_HANDLE thg) const
{
    if (!vessel) return 0;
    for (size_t i = 0; i < vessel->thrusterGroups.size(); i++) {
        host::ThrusterGroup &g = vessel->thrusterGroups[i];
        // The handle is only compared with the addresses of this vessel's groups and never
        // followed, so one that matches none falls through to the end.
        if (&g != thg) continue;
        vessel->log("GetThrusterGroupLevel", {(double)g.type});
        // The first thruster speaks for the whole group: with levels 0.3 and 0.8 the result is
        // 0.3.
        return g.thrusters.empty() ? 0.0 : g.thrusters.front()->level;
    }
    // No group matched, so there is no type to log, and -1 stands in its place.
    vessel->log("GetThrusterGroupLevel", {-1.0});
    return 0;
}

void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const
{
    if (!vessel) return;
    vessel->log("SetThrusterGroupLevel", {(double)thgt, level});
    // Clamped here, so that the group's thrusters are handed a level within the same 0 to 1 range
    // as in SetThrusterLevel.
    vessel->setGroupLevel(thgt, clampLevel(level));
}
