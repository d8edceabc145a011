// PilotInputs.cpp: throttle, attitude, trim and brakes; the attitude inputs move the control surfaces.
#include "PilotInputs.h"

#include "FlightSession.h"
#include "SimulationImpl.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

namespace
{

double clamp(double x, double lo, double hi)
{
    if (!(x > lo)) return lo; // NaN falls to the low end
    return x > hi ? hi : x;
}

struct AxisGroups {
    THGROUP_TYPE positive, negative;
};
constexpr AxisGroups AXIS_GROUPS[] = {
    {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN},  // AXIS_PITCH
    {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT}, // AXIS_BANK
    {THGROUP_ATT_YAWRIGHT, THGROUP_ATT_YAWLEFT},   // AXIS_YAW
};

// [s] for a full travel: the simulator's delay for surfaces made by CreateControlSurface, the only
// way the SDK has to make one.
constexpr double SURFACE_DELAY = 1.0;

// The surface type an attitude axis moves, and the aerodynamic control mode's bit for it.
struct AxisSurface {
    AIRCTRL_TYPE type;
    int modeBit;
};
constexpr AxisSurface AXIS_SURFACES[] = {
    {AIRCTRL_ELEVATOR, AFC_ELEVATOR}, // AXIS_PITCH
    {AIRCTRL_AILERON, AFC_AILERONS},  // AXIS_BANK
    {AIRCTRL_RUDDER, AFC_RUDDER},     // AXIS_YAW
};

// The pilot's input on an axis, kept with the surface type it moves; the mode decides each step
// whether it counts, as the simulator reads the controls every frame.
void setSurfaceInput(::Vessel &v, AttitudeAxis axis, double level)
{
    v.surfaceLevels[AXIS_SURFACES[axis].type].transient = level;
}

} // namespace

bool setThrottle(::Vessel &v, double level)
{
    return v.setGroupLevel(THGROUP_MAIN, clamp(level, 0, 1));
}

bool setAttitude(::Vessel &v, AttitudeAxis axis, double level)
{
    const AxisGroups &g = AXIS_GROUPS[axis];
    level = clamp(level, -1, 1);
    bool a = v.setGroupLevel(g.positive, level > 0 ? level : 0);
    bool b = v.setGroupLevel(g.negative, level < 0 ? -level : 0);
    setSurfaceInput(v, axis, level);
    return a || b;
}

double attitudeInput(::Vessel &v, AttitudeAxis axis)
{
    const AxisGroups &g = AXIS_GROUPS[axis];
    return clamp(v.groupLevel(g.positive) - v.groupLevel(g.negative), -1, 1);
}

AttitudeGroups attitudeGroups(::Vessel &v)
{
    AttitudeGroups found = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    // Where each rotation group goes, by its type from THGROUP_ATT_PITCHUP on.
    host::ThrusterGroup **slot[] = {&found.positive[AXIS_PITCH], &found.negative[AXIS_PITCH],
                                    &found.negative[AXIS_YAW],   &found.positive[AXIS_YAW],
                                    &found.negative[AXIS_BANK],  &found.positive[AXIS_BANK]};
    const unsigned slots = sizeof(slot) / sizeof(slot[0]);
    unsigned left = slots;
    // The first group of a type counts, as Vessel::group finds it.
    for (host::ThrusterGroup &g : v.thrusterGroups) {
        const unsigned k = (unsigned)g.type - (unsigned)THGROUP_ATT_PITCHUP;
        if (k >= slots || *slot[k]) continue;
        *slot[k] = &g;
        if (--left == 0) break;
    }
    return found;
}

namespace
{

// Vessel::setGroupLevel on a group found already.
void setLevel(host::ThrusterGroup *g, double level)
{
    if (!g) return;
    for (host::Thruster *th : g->thrusters)
        th->level = level;
}

} // namespace

void setAttitude(::Vessel &v, const AttitudeGroups &groups, AttitudeAxis axis, double level)
{
    level = clamp(level, -1, 1);
    setLevel(groups.positive[axis], level > 0 ? level : 0);
    setLevel(groups.negative[axis], level < 0 ? -level : 0);
    setSurfaceInput(v, axis, level);
}

bool setTrim(::Vessel &v, double level)
{
    bool any = false;
    for (const host::ControlSurface &cs : v.controlSurfaces)
        any = any || cs.type == AIRCTRL_ELEVATORTRIM;
    if (any) v.surfaceLevels[AIRCTRL_ELEVATORTRIM].permanent = clamp(level, -1, 1);
    return any;
}

void setAeroControlMode(::Vessel &v, int mode)
{
    mode &= AFC_ELEVATOR | AFC_RUDDER | AFC_AILERONS;
    if (mode == v.state.afcMode) return;
    v.state.afcMode = mode;
    if (v.callbacks) {
        host::CallbackScope scope(v.sim.impl(), &v);
        v.callbacks->clbkADCtrlMode((DWORD)mode);
    }
}

void setBrakes(FlightSession &session, ::Vessel &v, double level)
{
    session.pilot(v).brakes = clamp(level, 0, 1);
}

void moveControlSurfaces(::Vessel &v, double dt)
{
    if (v.controlSurfaces.empty()) return;
    int transient[host::SURFACE_TYPES] = {0, 0, 0, 0, 0, 0};
    for (const AxisSurface &a : AXIS_SURFACES)
        transient[a.type] = v.state.afcMode & a.modeBit;
    for (int t = 0; t < host::SURFACE_TYPES; t++) {
        host::SurfaceLevel &s = v.surfaceLevels[t];
        const double target = clamp(s.permanent + (transient[t] ? s.transient : 0.0), -1, 1);
        const double travel = dt / SURFACE_DELAY;
        if (target > s.level)
            s.level = target - s.level > travel ? s.level + travel : target;
        else if (target < s.level)
            s.level = s.level - target > travel ? s.level - travel : target;
    }
    // A surface's animation shows its level: 0.5 is neutral, 0 and 1 the full deflections.
    for (const host::ControlSurface &cs : v.controlSurfaces)
        if (cs.anim < v.animations.size() && (unsigned)cs.type < (unsigned)host::SURFACE_TYPES)
            v.animations[cs.anim].state = 0.5 * (v.surfaceLevels[cs.type].level + 1);
}

} // namespace flight
} // namespace host
