// VesselSummary.cpp: fixed-format text of a vessel's state (no addresses, fixed decimals), so that
// runs compare line by line across platforms.
#include "VesselSummary.h"

#include <cstdarg>
#include <cstdio>

#include "host/Simulation.h"

namespace headless
{

// Text beyond 511 characters is cut off without notice, so lines of open length are built by
// appending short pieces.
static std::string fmt(const char *f, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, f);
    vsnprintf(buf, sizeof(buf), f, ap);
    va_end(ap);
    return buf;
}

static std::string vec(const VECTOR3 &v)
{
    return fmt("(%.4f, %.4f, %.4f)", v.x, v.y, v.z);
}

static void status(::Vessel &v, std::vector<std::string> &out)
{
    const host::VesselState &s = v.state;
    // A landed vessel is given by its place on the body, with angles turned from radians to
    // degrees; otherwise position and velocity vectors are printed.
    if (s.landed) {
        const host::Place place = s.place();
        out.push_back(fmt("landed on %s at %.6f %.6f, heading %.2f", s.body.c_str(), place.longitude * DEG,
                          place.latitude * DEG, place.heading * DEG));
    } else
        out.push_back("flying near " + s.body + ", position " + vec(s.rpos) + ", velocity " + vec(s.rvel));
    // Summed over all propellant entries; zero when there are none. The total printed beside it
    // comes from totalMass(), not from this sum.
    double propellant = 0;
    for (const host::Propellant &p : v.propellants)
        propellant += p.mass;
    out.push_back(
        fmt("mass %.2f kg (empty %.2f kg, propellant %.2f kg)", v.totalMass(), v.emptyMass, propellant));
}

static void animations(::Vessel &v, std::vector<std::string> &out)
{
    std::string line = "animations:";
    // The number before the colon is the position in the list, as in "animations: 0:0.0000
    // 1:1.0000". Without animations the bare label is still printed.
    for (size_t i = 0; i < v.animations.size(); i++)
        line += fmt(" %d:%.4f", (int)i, v.animations[i].state);
    out.push_back(line);
}

static void thrusters(::Vessel &v, std::vector<std::string> &out)
{
    std::string line = "thrusters:";
    for (size_t i = 0; i < v.thrusters.size(); i++)
        line += fmt(" %d:%.4f", (int)i, v.thrusters[i].level);
    out.push_back(line);
    line = "groups:";
    // Here the number is the group's type, not its position. The first thruster's level stands for
    // the whole group, so differing levels show only in the line above; an empty group prints 0.
    for (const host::ThrusterGroup &g : v.thrusterGroups)
        line += fmt(" %d:%.4f", (int)g.type, g.thrusters.empty() ? 0.0 : g.thrusters.front()->level);
    out.push_back(line);
}

static void camera(::Vessel &v, std::vector<std::string> &out)
{
    out.push_back("camera offset " + vec(v.cameraOffset) + ", direction " + vec(v.cameraDefaultDirection));
}

// Keep these words in step with the ones describe() compares against.
const char *describeParts()
{
    return "summary|status|lines|animations|thrusters|camera";
}

// Appends to out without clearing it. An unknown word returns false and adds nothing.
bool describe(host::Simulation &sim, ::Vessel &v, const std::string &what, std::vector<std::string> &out)
{
    if (what == "status")
        status(v, out);
    else if (what == "animations")
        animations(v, out);
    else if (what == "thrusters")
        thrusters(v, out);
    else if (what == "camera")
        camera(v, out);
    else if (what == "lines")
        for (const std::string &l : sim.vesselLines(v))
            out.push_back(l);
    else if (what == "summary") {
        // The summary holds every part except "lines", which must be asked for by itself.
        out.push_back(v.name + " (" + v.className + ")");
        status(v, out);
        animations(v, out);
        thrusters(v, out);
        camera(v, out);
    } else
        return false;
    return true;
}

} // namespace headless
