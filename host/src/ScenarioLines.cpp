// ScenarioLines.cpp: the default lines of a vessel's scenario block (STATUS, POS, RPOS, PRPLEVEL, ...).
#include "ScenarioLines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "AttachLines.h"
#include "DockLines.h"
#include "SimulatorFrame.h"
#include "TextUtil.h"
#include "flight/Earth.h"

namespace host
{

static const double EARTH_RADIUS = 6371010.0; // [m]

// A point of the sphere the flight model flies over (host/flight/Earth.h): its centre lies one radius
// below the origin, where x points east, y up and z north; near the origin x ~ east, y ~ altitude.
VECTOR3 surfacePosition(double longitude, double latitude, double altitude)
{
    double r = EARTH_RADIUS + altitude, cl = cos(latitude);
    return _V(r * cl * sin(longitude), r * cl * cos(longitude) - EARTH_RADIUS, r * sin(latitude));
}

static bool readNumbers(std::istringstream &in, double *out, int n)
{
    for (int i = 0; i < n; i++) {
        std::string tok;
        if (!(in >> tok)) return false;
        char *end = nullptr;
        out[i] = strtod(tok.c_str(), &end);
        if (end == tok.c_str() || *end || !std::isfinite(out[i])) return false;
    }
    return true;
}

// "0:0.5 1:1.0": index and level pairs; a malformed pair ends the list.
static bool readIndexedLevels(std::istringstream &in, std::vector<std::pair<int, double>> &out)
{
    std::string tok;
    bool any = false;
    while (in >> tok) {
        size_t colon = tok.find(':');
        if (colon == std::string::npos) return any;
        char *end = nullptr;
        long idx = strtol(tok.c_str(), &end, 10);
        if (end != tok.c_str() + colon || idx < 0 || idx > 100000) return any;
        double level = strtod(tok.c_str() + colon + 1, &end);
        if (*end || !std::isfinite(level)) return any;
        out.push_back(std::make_pair((int)idx, level));
        any = true;
    }
    return any;
}

// The simulator matches a line's key by its first letters, without regard to case: "ALTITUDE 3" is
// an ALT line. rest: what follows the key.
bool keyed(const std::string &line, const char *key, std::istringstream &rest)
{
    const size_t n = strlen(key);
    if (line.size() < n || upper(line.substr(0, n)) != key) return false;
    rest.str(line.substr(n));
    rest.clear();
    return true;
}

bool parseDefaultLine(const std::string &text, LoadStatus &status)
{
    const std::string line = trim(text);
    std::istringstream in;
    VesselState &s = status.state;
    double v[3];
    if (keyed(line, "STATUS", in)) {
        std::string mode, body;
        if (!(in >> mode)) return false;
        mode = upper(mode);
        if (mode == "LANDED")
            s.landed = true;
        else if (mode == "ORBITING" || mode == "FLYING")
            s.landed = false;
        else
            return false;
        if (in >> body) s.body = body;
        return true;
    }
    // Each line sets part of the place and keeps the rest.
    if (keyed(line, "POS", in) && readNumbers(in, v, 2)) {
        Place p = s.place();
        p.longitude = v[0] * RAD;
        p.latitude = v[1] * RAD;
        s.setPlace(p);
        return true;
    }
    if (keyed(line, "HEADING", in) && readNumbers(in, v, 1)) {
        Place p = s.place();
        p.heading = v[0] * RAD;
        s.setPlace(p);
        return true;
    }
    // ALT and VROT fill one field: a landed vessel's altitude is VROT's x, a flying one's rate ALT.
    if (keyed(line, "ALT", in) && readNumbers(in, v, 1)) {
        s.altitude = v[0];
        status.vrot.x = v[0] * RAD;
        return true;
    }
    if (keyed(line, "VROT", in) && readNumbers(in, v, 3)) {
        status.vrot = _V(v[0] * RAD, v[1] * RAD, v[2] * RAD);
        s.altitude = v[0];
        return true;
    }
    if (keyed(line, "RPOS", in) && readNumbers(in, v, 3)) {
        status.rpos = _V(v[0], v[1], v[2]);
        status.hasRpos = true;
        return true;
    }
    if (keyed(line, "RVEL", in) && readNumbers(in, v, 3)) {
        status.rvel = _V(v[0], v[1], v[2]);
        return true;
    }
    if (keyed(line, "AROT", in) && readNumbers(in, v, 3)) {
        status.arot = _V(v[0] * RAD, v[1] * RAD, v[2] * RAD);
        status.hasArot = true;
        return true;
    }
    if (keyed(line, "FUEL", in) && readNumbers(in, v, 1)) {
        status.hasFuel = true;
        status.fuel = v[0];
        return true;
    }
    if (keyed(line, "RCSMODE", in) || keyed(line, "AFCMODE", in)) {
        int mode = 0;
        if (!(in >> mode)) return false;
        (upper(line.substr(0, 3)) == "RCS" ? s.rcsMode : s.afcMode) = mode;
        return true;
    }
    if (keyed(line, "PRPLEVEL", in)) return readIndexedLevels(in, status.propellantLevels);
    if (keyed(line, "THLEVEL", in)) return readIndexedLevels(in, status.thrusterLevels);
    if (keyed(line, "DOCKINFO", in)) return parseDockLine(line, status);
    if (keyed(line, "ATTACHED", in)) return parseAttachLine(line, status);
    // The receivers the vessel has take the steps in turn; more steps than receivers are passed over.
    if (keyed(line, "NAVFREQ", in)) {
        int step = 0;
        for (int &f : s.navFreq)
            if (in >> step) f = step;
        return true;
    }
    if (keyed(line, "XPDR", in)) {
        int step = 0;
        if (!(in >> step)) return false;
        s.xpdrStep = step;
        return true;
    }
    if (keyed(line, "FLIGHTDATA", in)) {
        s.flightData = true;
        return true;
    }
    // The transmitters of ports: none of the host's ports has one, so the line has nothing to set.
    if (keyed(line, "IDS", in)) return true;
    return false;
}

static double proportion(double x)
{
    if (!(x > 0)) return 0;
    return x > 1 ? 1 : x;
}

// The simulator reads a block with every tank empty and every thruster off, then sets what the
// lines list (FUEL: every tank).
void emptyTanksWithoutPropellantLine(::Vessel &v, const LoadStatus &status)
{
    for (Propellant &p : v.propellants)
        p.mass = 0;
    for (Thruster &t : v.thrusters)
        t.level = 0;
    if (status.hasFuel)
        for (Propellant &p : v.propellants)
            p.mass = status.fuel * p.maxMass;
    for (const auto &pl : status.propellantLevels)
        if (pl.first < (int)v.propellants.size())
            v.propellants[pl.first].mass = pl.second * v.propellants[pl.first].maxMass;
    for (const auto &tl : status.thrusterLevels)
        if (tl.first < (int)v.thrusters.size()) v.thrusters[tl.first].level = proportion(tl.second);
}

// Level with the horizon at the place, the nose along the heading: columns right, up, forward.
static MATRIX3 levelRotation(const Place &p)
{
    const flight::Horizon h = flight::horizonAt(p.longitude, p.latitude);
    const double c = cos(p.heading), sn = sin(p.heading);
    const VECTOR3 f = h.east * sn + h.north * c, r = h.east * c - h.north * sn;
    return _M(r.x, h.up.x, f.x, r.y, h.up.y, f.y, r.z, h.up.z, f.z);
}

void applyLoadStatus(::Vessel &v, const LoadStatus &status)
{
    v.state = status.state;
    VesselState &s = v.state;
    if (s.landed) {
        const Place place = s.place();
        s.rpos = surfacePosition(place.longitude, place.latitude, s.altitude);
        s.rvel = _V(0, 0, 0);
        s.vrot = _V(0, 0, 0);
        // A landed AROT is the attitude against the Earth's own axes. It holds the heading to more
        // decimals than the HEADING line: the ship stands as it was saved, and saves the same again.
        v.setRotation(status.hasArot ? hostRotationFromPlanet(simulatorRotation(status.arot))
                                     : levelRotation(place));
        if (status.hasArot) {
            Place p = place;
            const double heading = flight::headingAt(p.longitude, p.latitude,
                                                     _V(s.rotation.m13, s.rotation.m23, s.rotation.m33));
            p.heading = heading < 0 ? heading + PI2 : heading;
            s.setPlace(p);
        }
    } else {
        // RPOS, RVEL, AROT and VROT hold the state in the simulator's frame at the scenario's date.
        const SimulatorFrame frame(v.sim.impl().mjd);
        s.rpos = frame.hostPosition(status.rpos);
        s.rvel = frame.hostVelocity(status.rpos, status.rvel);
        v.setRotation(frame.hostRotation(simulatorRotation(status.arot)));
        s.vrot = frame.hostAngularVelocity(s.rotation, status.vrot);
    }
    applyDockLines(v, status);
    applyAttachLine(v, status);
}

void applyStatus(::Vessel &v, const VESSELSTATUS &status)
{
    VesselState &s = v.state;
    const SimulatorFrame frame(v.sim.impl().mjd);
    s.landed = status.status == 1;
    s.rpos = frame.hostPosition(status.rpos); // the caller's global position, also when landed
    if (s.landed) {
        s.setPlace(Place{status.vdata[0].x, status.vdata[0].y, status.vdata[0].z});
        s.altitude = status.vrot.x;
        s.rvel = _V(0, 0, 0);
        s.vrot = _V(0, 0, 0);
        v.setRotation(levelRotation(s.place()));
    } else {
        s.rvel = frame.hostVelocity(status.rpos, status.rvel);
        v.setRotation(frame.hostRotation(simulatorRotation(status.arot)));
        s.vrot = frame.hostAngularVelocity(s.rotation, status.vrot);
    }
    if (!v.propellants.empty() && status.fuel >= 0 && status.fuel <= 1)
        v.propellants[0].mass = status.fuel * v.propellants[0].maxMass;
}

namespace
{

// "<key> x y z" with the given decimals. A value written as zero is written without a sign: on which
// side of zero a rounding residue lies (a rate that should be nought, say) differs between the
// platforms' math libraries and tells nothing.
std::string vectorLine(const char *key, const VECTOR3 &v, int decimals, double scale = 1.0)
{
    const double half = 0.5 * pow(10.0, -decimals);
    double x[3] = {v.x * scale, v.y * scale, v.z * scale};
    for (double &c : x)
        if (fabs(c) < half) c = 0.0;
    return format("%s %0.*f %0.*f %0.*f", key, decimals, x[0], decimals, x[1], decimals, x[2]);
}

// The simulator leaves VROT out below this |w|^2 [rad^2/s^2].
constexpr double VROT_THRESHOLD = 1e-8;

} // namespace

std::vector<std::string> defaultStateLines(const ::Vessel &v)
{
    std::vector<std::string> lines;
    const VesselState &s = v.state;
    // THLEVEL is written with the decimals of the number written before it, as the simulator's
    // stream keeps them.
    int decimals = 3;
    if (s.landed) {
        const Place place = s.place();
        lines.push_back("STATUS Landed " + s.body);
        lines.push_back(format("POS %0.7f %0.7f", place.longitude * DEG, place.latitude * DEG));
        // 0 to 360 degrees, one that rounds up to 360 written as 0.
        double heading = std::fmod(place.heading * DEG, 360.0);
        if (heading < 0) heading += 360.0;
        if (heading >= 359.995) heading = 0.0;
        lines.push_back(format("HEADING %0.2f", heading));
        lines.push_back(format("ALT %0.3f", s.altitude));
        lines.push_back(vectorLine("AROT", simulatorAngles(planetRotation(s.rotation)), 3, DEG));
    } else {
        const SimulatorFrame frame(v.sim.impl().mjd);
        lines.push_back("STATUS Orbiting " + s.body);
        lines.push_back(vectorLine("RPOS", frame.position(s.rpos), 3));
        lines.push_back(vectorLine("RVEL", frame.velocity(s.rpos, s.rvel), 4));
        lines.push_back(vectorLine("AROT", simulatorAngles(frame.rotation(s.rotation)), 3, DEG));
        const VECTOR3 w = frame.angularVelocity(s.rotation, s.vrot);
        if (dotp(w, w) > VROT_THRESHOLD) {
            lines.push_back(vectorLine("VROT", w, 4, DEG));
            decimals = 4;
        }
    }
    appendAttachLine(v, lines);
    if (s.rcsMode != 1) lines.push_back(format("RCSMODE %d", s.rcsMode));
    if (s.afcMode != 0) lines.push_back(format("AFCMODE %d", s.afcMode));
    // Only the tanks that hold something: the simulator reads a block with every tank empty.
    std::string prp;
    for (size_t i = 0; i < v.propellants.size(); i++) {
        const Propellant &p = v.propellants[i];
        if (p.maxMass > 0 && p.mass != 0) prp += format(" %d:%0.6f", (int)i, p.mass / p.maxMass);
    }
    if (!prp.empty()) {
        lines.push_back("PRPLEVEL" + prp);
        decimals = 6;
    }
    std::string thl;
    for (size_t i = 0; i < v.thrusters.size(); i++)
        if (v.thrusters[i].level != 0) thl += format(" %d:%0.*f", (int)i, decimals, v.thrusters[i].level);
    if (!thl.empty()) lines.push_back("THLEVEL" + thl);
    appendDockLines(v, lines);
    if (v.navRadios > 0) lines.push_back(format("NAVFREQ %d %d", s.navFreq[0], s.navFreq[1]));
    if (v.transponder) lines.push_back(format("XPDR %d", s.xpdrStep));
    if (s.flightData) lines.push_back("FLIGHTDATA");
    return lines;
}

} // namespace host
