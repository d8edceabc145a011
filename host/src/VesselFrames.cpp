// VesselFrames.cpp: VESSEL's identity, status and frame conversions.
#include <cmath>
#include <cstring>

#include "ScenarioLines.h"
#include "SimulatorFrame.h"
#include "VesselAPI.h"

using host::VesselState;

// What a module sees is in the simulator's frame at the simulation's date (SimulatorFrame.h).
static host::SimulatorFrame frameOf(const ::Vessel &v)
{
    return host::SimulatorFrame(v.sim.impl().mjd);
}

// Gives a module its vessel's identity, status and orientation, and converts vectors between the
// vessel's frame and the global one. The constructor looks up the record for a handle and ties the
// two together; without a record the methods fall back to neutral results such as zeros or an
// unchanged vector. The conversions share the state's rotation and rpos, and rpos also serves as
// the global position. This one-character buffer is the empty name for such an interface, writable
// because the getters return char *.
static char noName[1] = {0};

VESSEL::VESSEL(OBJHANDLE hVessel, int fmodel) : vessel(nullptr), flightmodel((short)fmodel), version(0)
{
    host::Simulation::Impl *impl = host::currentImpl();
    ::Vessel *v = impl ? impl->anyRecord(hVessel) : nullptr;
    if (!v) return; // not a handle the host gave out: the interface stays inert
    vessel = v;
    // The record points back to the interface built last for it; a second VESSEL on the same
    // handle replaces the first here.
    v->iface = this;
}

const OBJHANDLE VESSEL::GetHandle() const
{
    if (vessel) vessel->log("GetHandle");
    return (OBJHANDLE)vessel;
}

// Logs a name call and hands back the name: a crew scan asks every vessel's class name, and with
// logging off the call then ends without a stack frame.
[[gnu::noinline, gnu::cold]] static char *loggedName(::Vessel *v, const char *call, std::string &name)
{
    v->log(call);
    return &name[0];
}

char *VESSEL::GetName() const
{
    if (!vessel) return noName;
    if (vessel->logging()) return loggedName(vessel, "GetName", vessel->name);
    return &vessel->name[0];
}

char *VESSEL::GetClassName() const
{
    if (!vessel) return noName;
    if (vessel->logging()) return loggedName(vessel, "GetClassName", vessel->className);
    return &vessel->className[0];
}

int VESSEL::GetFlightModel() const
{
    if (vessel) vessel->log("GetFlightModel", {(double)flightmodel});
    return flightmodel;
}

int VESSEL::Version() const
{
    if (vessel) vessel->log("Version", {(double)version});
    return version;
}

void VESSEL::GetStatus(VESSELSTATUS &status) const
{
    memset(&status, 0, sizeof(status));
    if (!vessel) return;
    vessel->log("GetStatus");
    const VesselState &s = vessel->state;
    const host::SimulatorFrame frame = frameOf(*vessel);
    status.rpos = frame.position(s.rpos);
    status.rvel = frame.velocity(s.rpos, s.rvel);
    status.arot = host::simulatorAngles(frame.rotation(s.rotation));
    status.vrot = s.landed ? _V(s.altitude, 0, 0) : frame.angularVelocity(s.rotation, s.vrot);
    status.fuel = vessel->propellants.empty() || vessel->propellants[0].maxMass <= 0
                      ? 0.0
                      : vessel->propellants[0].mass / vessel->propellants[0].maxMass;
    status.eng_main = vessel->groupLevel(THGROUP_MAIN);
    status.eng_hovr = vessel->groupLevel(THGROUP_HOVER);
    host::Simulation::Impl &impl = vessel->sim.impl();
    status.rbody = (OBJHANDLE)&impl.earth;
    status.base = nullptr;
    status.port = 0;
    status.status = s.landed ? 1 : 0;
    const host::Place place = s.place();
    status.vdata[0] = _V(place.longitude, place.latitude, place.heading);
}

void VESSEL::DefSetState(const VESSELSTATUS *status) const
{
    if (!vessel || !status) return;
    vessel->log("DefSetState", {(double)status->status});
    host::applyStatus(*vessel, *status);
}

void VESSEL::GetAngularVel(VECTOR3 &avel) const
{
    avel = _V(0, 0, 0);
    if (!vessel) return;
    vessel->log("GetAngularVel");
    // Against the fixed frame, as the simulator integrates it: the Earth's turn is in it.
    const host::VesselState &s = vessel->state;
    avel = s.landed ? _V(0, 0, 0) : frameOf(*vessel).angularVelocity(s.rotation, s.vrot);
}

void VESSEL::GetRotationMatrix(MATRIX3 &R) const
{
    R = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
    if (!vessel) return;
    vessel->log("GetRotationMatrix");
    R = frameOf(*vessel).rotation(vessel->state.rotation);
}

void VESSEL::SetRotationMatrix(const MATRIX3 &R) const
{
    if (!vessel) return;
    vessel->log("SetRotationMatrix", {R.m11, R.m12, R.m13, R.m21, R.m22, R.m23, R.m31, R.m32, R.m33});
    vessel->setRotation(frameOf(*vessel).hostRotation(R));
}

void VESSEL::GlobalRot(const VECTOR3 &rloc, VECTOR3 &rglob) const
{
    rglob = rloc;
    if (!vessel) return;
    vessel->log("GlobalRot", {rloc.x, rloc.y, rloc.z});
    rglob = frameOf(*vessel).direction(mul(vessel->state.rotation, rloc));
}

void VESSEL::Local2Rel(const VECTOR3 &local, VECTOR3 &rel) const
{
    rel = local;
    if (!vessel) return;
    vessel->log("Local2Rel", {local.x, local.y, local.z});
    // Added in the global frame, so that a small offset keeps its digits beside the large position.
    const host::SimulatorFrame frame = frameOf(*vessel);
    rel = frame.position(vessel->state.rpos) + frame.direction(mul(vessel->state.rotation, local));
}

void VESSEL::Global2Local(const VECTOR3 &global, VECTOR3 &local) const
{
    local = global;
    if (!vessel) return;
    vessel->log("Global2Local", {global.x, global.y, global.z});
    const host::SimulatorFrame frame = frameOf(*vessel);
    local = tmul(vessel->state.rotation, frame.hostDirection(global - frame.position(vessel->state.rpos)));
}

void VESSEL::GetGlobalPos(VECTOR3 &pos) const
{
    pos = _V(0, 0, 0);
    if (!vessel) return;
    vessel->log("GetGlobalPos");
    pos = frameOf(*vessel).position(vessel->state.rpos);
}
