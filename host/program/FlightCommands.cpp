// FlightCommands.cpp: the script command "flight": where a vessel touches the ground, how its engines
// and drag elements stand; the thrusters outside every group (a vessel's own engine pairs) are listed apart.
#include <algorithm>
#include <cstdio>

#include "Report.h"
#include "Script.h"
#include "host/Simulation.h"

namespace headless
{

namespace
{

// A point with four decimals, such as "(0.0000, -1.5000, 7.2500)".
std::string point(const VECTOR3 &v)
{
    char buf[96];
    snprintf(buf, sizeof(buf), "(%.4f, %.4f, %.4f)", v.x, v.y, v.z);
    return buf;
}

// One entry of a list, with its leading space: index 3 at 0.75 gives " 3:0.7500", so entries can
// be appended without a separator.
std::string level(int index, double value)
{
    char buf[48];
    snprintf(buf, sizeof(buf), " %d:%.4f", index, value);
    return buf;
}

// Membership goes by address, since groups hold pointers to thrusters. th must therefore point at
// the vessel's own element, not at a copy.
bool grouped(::Vessel &v, const host::Thruster *th)
{
    for (const host::ThrusterGroup &g : v.thrusterGroups)
        if (std::find(g.thrusters.begin(), g.thrusters.end(), th) != g.thrusters.end()) return true;
    return false;
}

// Prints three lines, for touchdown points, engines and drag elements, and changes nothing in the
// simulation.
bool flightCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = args[0] == "focus" ? ctx.sim.focus() : ctx.sim.findVessel(args[0]);
    if (!v) {
        error = args[0] == "focus" ? std::string("no vessel has the focus")
                                   : "no vessel named \"" + args[0] + "\"";
        return false;
    }
    const std::string who = v->name + ": ";

    std::string touchdown = "touchdown points";
    for (const VECTOR3 &p : v->touchdownPoints)
        touchdown += " " + point(p);
    ctx.report.line(who + touchdown);

    double thrust = 0;
    std::string ungrouped;
    for (size_t i = 0; i < v->thrusters.size(); i++) {
        // Must stay a reference: grouped compares the address, and with a copy each thruster would
        // be listed as outside the groups.
        const host::Thruster &th = v->thrusters[i];
        // Adds up magnitudes without regard to direction, so two opposed engines do not cancel.
        // Half level on 200000 N and full level on 1000 N give 101000 N.
        thrust += th.level * th.maxThrust;
        if (!grouped(*v, &th)) ungrouped += level((int)i, th.level);
    }
    char total[64];
    snprintf(total, sizeof(total), "thrust %.0f N, main group %.4f", thrust, v->groupLevel(THGROUP_MAIN));
    ctx.report.line(who + total + ", thrusters outside groups:" + (ungrouped.empty() ? " none" : ungrouped));

    std::string drag = "drag elements:";
    for (size_t i = 0; i < v->dragElements.size(); i++) {
        const host::DragElement &d = v->dragElements[i];
        // drag points to the level; an element without such a pointer is shown as 0.
        drag += level((int)i, d.drag ? *d.drag : 0.0);
    }
    ctx.report.line(who + drag);
    return true;
}

const CommandRegistration registration({"flight", "<vessel|focus>", 1, 1, false, flightCommand});

} // namespace

} // namespace headless
