// PilotInputs.cpp: throttle, attitude, trim and brakes; the attitude inputs move the control surfaces.
#include "PilotInputs.h"

#include "FlightSession.h"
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

// A surface's animation shows its level: 0.5 is neutral, 0 and 1 the full deflections.
void moveSurface(::Vessel &v, host::ControlSurface &cs, double level)
{
    cs.level = level;
    if (cs.anim < v.animations.size()) v.animations[cs.anim].state = 0.5 * (level + 1);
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

// Vessel::setGroupLevel and Vessel::groupLevel on a group found already.
void setLevel(host::ThrusterGroup *g, double level)
{
    if (!g) return;
    for (host::Thruster *th : g->thrusters)
        th->level = level;
}

double levelOf(const host::ThrusterGroup *g)
{
    return (g && !g->thrusters.empty()) ? g->thrusters.front()->level : 0.0;
}

double attitudeInput(const AttitudeGroups &groups, AttitudeAxis axis)
{
    return clamp(levelOf(groups.positive[axis]) - levelOf(groups.negative[axis]), -1, 1);
}

} // namespace

void setAttitude(const AttitudeGroups &groups, AttitudeAxis axis, double level)
{
    level = clamp(level, -1, 1);
    setLevel(groups.positive[axis], level > 0 ? level : 0);
    setLevel(groups.negative[axis], level < 0 ? -level : 0);
}

bool setTrim(::Vessel &v, double level)
{
    bool any = false;
    for (host::ControlSurface &cs : v.controlSurfaces)
        if (cs.type == AIRCTRL_ELEVATORTRIM) {
            moveSurface(v, cs, clamp(level, -1, 1));
            any = true;
        }
    return any;
}

void setBrakes(FlightSession &session, ::Vessel &v, double level)
{
    session.pilot(v).brakes = clamp(level, 0, 1);
}

void driveControlSurfaces(::Vessel &v, const AttitudeGroups &groups)
{
    if (v.controlSurfaces.empty()) return;
    double pitch = attitudeInput(groups, AXIS_PITCH), bank = attitudeInput(groups, AXIS_BANK),
           yaw = attitudeInput(groups, AXIS_YAW);
    for (host::ControlSurface &cs : v.controlSurfaces) {
        switch (cs.type) {
        case AIRCTRL_ELEVATOR:
            moveSurface(v, cs, pitch);
            break;
        case AIRCTRL_AILERON:
            moveSurface(v, cs, bank);
            break;
        case AIRCTRL_RUDDER:
            moveSurface(v, cs, yaw);
            break;
        default:
            break; // trim and flaps stay where they were set
        }
    }
}

} // namespace flight
} // namespace host
