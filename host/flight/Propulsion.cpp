// Propulsion.cpp: thrust from level, Isp and pressure; propellant taken from the tanks.
#include "Propulsion.h"

namespace host
{
namespace flight
{

static double level01(double level)
{
    if (!(level > 0)) return 0;
    return level > 1 ? 1 : level;
}

double ispAt(const host::Thruster &th, double pressure)
{
    if (!(th.ispRef > 0) || !(th.pRef > 0)) return th.isp0;
    double isp = th.isp0 + (th.ispRef - th.isp0) * pressure / th.pRef;
    return isp > 0 ? isp : 0;
}

double massFlowOf(const host::Thruster &th)
{
    if (!th.propellant || !(th.isp0 > 0) || !(th.maxThrust > 0)) return 0;
    double efficiency = th.propellant->efficiency > 0 ? th.propellant->efficiency : 1.0;
    return level01(th.level) * th.maxThrust / (th.isp0 * efficiency);
}

double thrustAt(const host::Thruster &th, double pressure)
{
    if (!th.propellant || !(th.isp0 > 0) || !(th.maxThrust > 0)) return 0;
    return level01(th.level) * th.maxThrust * ispAt(th, pressure) / th.isp0;
}

// Index of a thruster's tank among the vessel's propellants, -1 for none.
static int tankOf(const ::Vessel &v, const host::Propellant *p)
{
    return v.propellantIndex(p);
}

void fireThrusters(::Vessel &v, double dt, double pressure, std::vector<ThrustForce> &out)
{
    out.clear();
    // What each tank is asked for in this step, so that a short tank is shared fairly; and the
    // thrusters that burn, since most burn nothing in a step (the attitude ones, say) and are passed
    // over once. Both kept between calls: the host steps on one thread.
    static std::vector<double> demand;
    struct Burning {
        const host::Thruster *thruster;
        int tank;
    };
    static std::vector<Burning> burning;
    demand.assign(v.propellants.size(), 0.0);
    burning.clear();
    for (const host::Thruster &th : v.thrusters) {
        double flow = massFlowOf(th);
        if (!(flow > 0)) continue;
        int t = tankOf(v, th.propellant);
        if (t < 0) continue;
        demand[t] += flow * dt;
        burning.push_back(Burning{&th, t});
    }
    for (const Burning &b : burning) {
        const host::Thruster &th = *b.thruster;
        double mass = v.propellants[b.tank].mass;
        double share = demand[b.tank] > mass ? (mass > 0 ? mass / demand[b.tank] : 0.0) : 1.0;
        double f = thrustAt(th, pressure) * share;
        double n = length(th.dir);
        if (!(f > 0) || !(n > 0)) continue;
        out.push_back(ThrustForce{th.pos, th.dir * (f / n)});
    }
    for (size_t t = 0; t < v.propellants.size(); t++) {
        host::Propellant &p = v.propellants[t];
        p.mass = demand[t] > p.mass ? 0.0 : p.mass - demand[t];
    }
}

} // namespace flight
} // namespace host
