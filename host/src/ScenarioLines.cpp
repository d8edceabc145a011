// ScenarioLines.cpp: the default lines of a vessel's scenario block (STATUS, POS, RPOS, PRPLEVEL, ...).
#include "ScenarioLines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DockLines.h"
#include "TextUtil.h"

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

bool parseDefaultLine(const std::string &line, LoadStatus &status)
{
    std::istringstream in(line);
    std::string key;
    if (!(in >> key)) return false;
    key = upper(key);
    VesselState &s = status.state;
    double v[3];
    if (key == "STATUS") {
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
    if (key == "POS" && readNumbers(in, v, 2)) {
        Place p = s.place();
        p.longitude = v[0] * RAD;
        p.latitude = v[1] * RAD;
        s.setPlace(p);
        return true;
    }
    if (key == "HEADING" && readNumbers(in, v, 1)) {
        Place p = s.place();
        p.heading = v[0] * RAD;
        s.setPlace(p);
        return true;
    }
    if (key == "ALT" && readNumbers(in, v, 1)) {
        s.altitude = v[0];
        return true;
    }
    if (key == "RPOS" && readNumbers(in, v, 3)) {
        s.rpos = _V(v[0], v[1], v[2]);
        status.hasRpos = true;
        return true;
    }
    if (key == "RVEL" && readNumbers(in, v, 3)) {
        s.rvel = _V(v[0], v[1], v[2]);
        return true;
    }
    if (key == "AROT" && readNumbers(in, v, 3)) {
        s.arot = _V(v[0] * RAD, v[1] * RAD, v[2] * RAD);
        return true;
    }
    if (key == "VROT" && readNumbers(in, v, 3)) {
        s.vrot = _V(v[0] * RAD, v[1] * RAD, v[2] * RAD);
        return true;
    }
    if (key == "FUEL" && readNumbers(in, v, 1)) {
        status.hasFuel = true;
        status.fuel = v[0];
        return true;
    }
    if (key == "RCSMODE" || key == "AFCMODE") {
        int mode = 0;
        if (!(in >> mode)) return false;
        (key == "RCSMODE" ? s.rcsMode : s.afcMode) = mode;
        return true;
    }
    if (key == "PRPLEVEL") return readIndexedLevels(in, status.propellantLevels);
    if (key == "DOCKINFO") return parseDockLine(line, status);
    if (key == "THLEVEL") return readIndexedLevels(in, status.thrusterLevels);
    return false;
}

static double proportion(double x)
{
    if (!(x > 0)) return 0;
    return x > 1 ? 1 : x;
}

void emptyTanksWithoutPropellantLine(::Vessel &v, const LoadStatus &status)
{
    if (status.hasFuel || !status.propellantLevels.empty()) return;
    for (Propellant &p : v.propellants)
        p.mass = 0;
}

void applyLoadStatus(::Vessel &v, const LoadStatus &status)
{
    v.state = status.state;
    VesselState &s = v.state;
    if (s.landed) {
        const Place place = s.place();
        if (!status.hasRpos) s.rpos = surfacePosition(place.longitude, place.latitude, s.altitude);
        s.rvel = _V(0, 0, 0);
        s.vrot = _V(0, 0, 0);
        double c = cos(place.heading), sn = sin(place.heading);
        v.setRotation(_M(c, 0, sn, 0, 1, 0, -sn, 0, c));
    } else {
        v.setEulerAngles(s.arot);
    }
    if (status.hasFuel && !v.propellants.empty())
        v.propellants[0].mass = proportion(status.fuel) * v.propellants[0].maxMass;
    for (const auto &pl : status.propellantLevels)
        if (pl.first < (int)v.propellants.size())
            v.propellants[pl.first].mass = proportion(pl.second) * v.propellants[pl.first].maxMass;
    for (const auto &tl : status.thrusterLevels)
        if (tl.first < (int)v.thrusters.size()) v.thrusters[tl.first].level = proportion(tl.second);
    applyDockLines(v, status);
}

void applyStatus(::Vessel &v, const VESSELSTATUS &status)
{
    VesselState &s = v.state;
    s.landed = status.status == 1;
    s.rpos = status.rpos; // the caller's global position, also when landed
    if (s.landed) {
        s.setPlace(Place{status.vdata[0].x, status.vdata[0].y, status.vdata[0].z});
        s.altitude = status.vrot.x;
        s.rvel = _V(0, 0, 0);
        s.vrot = _V(0, 0, 0);
        double c = cos(status.vdata[0].z), sn = sin(status.vdata[0].z);
        v.setRotation(_M(c, 0, sn, 0, 1, 0, -sn, 0, c));
    } else {
        s.rvel = status.rvel;
        s.vrot = status.vrot;
        v.setEulerAngles(status.arot);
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

} // namespace

std::vector<std::string> defaultStateLines(const ::Vessel &v)
{
    std::vector<std::string> lines;
    const VesselState &s = v.state;
    if (s.landed) {
        const Place place = s.place();
        lines.push_back("STATUS Landed " + s.body);
        lines.push_back(format("POS %0.7f %0.7f", place.longitude * DEG, place.latitude * DEG));
        lines.push_back(format("HEADING %0.2f", place.heading * DEG));
        // An altitude that its three decimals write as zero is left out, as it would read back as none.
        if (std::fabs(s.altitude) >= 0.0005) lines.push_back(format("ALT %0.3f", s.altitude));
    } else {
        lines.push_back("STATUS Orbiting " + s.body);
        lines.push_back(vectorLine("RPOS", s.rpos, 3));
        lines.push_back(vectorLine("RVEL", s.rvel, 4));
        lines.push_back(vectorLine("AROT", s.eulerAngles(), 4, DEG));
        lines.push_back(vectorLine("VROT", s.vrot, 4, DEG));
    }
    if (s.rcsMode != 1) lines.push_back(format("RCSMODE %d", s.rcsMode));
    if (s.afcMode != 0) lines.push_back(format("AFCMODE %d", s.afcMode));
    // Every resource that can hold propellant, the empty ones too: a block without a propellant
    // line loads with empty tanks, and an unlisted resource keeps what its module gave it.
    std::string prp;
    for (size_t i = 0; i < v.propellants.size(); i++) {
        const Propellant &p = v.propellants[i];
        if (p.maxMass > 0) prp += format(" %d:%0.6f", (int)i, p.mass / p.maxMass);
    }
    if (!prp.empty()) lines.push_back("PRPLEVEL" + prp);
    // A level that its six decimals write as zero is left out, as the next load reads it as none.
    std::string thl;
    for (size_t i = 0; i < v.thrusters.size(); i++) {
        if (v.thrusters[i].level == 0) continue;
        const std::string level = format("%0.6f", v.thrusters[i].level);
        if (strtod(level.c_str(), nullptr) != 0) thl += format(" %d:", (int)i) + level;
    }
    if (!thl.empty()) lines.push_back("THLEVEL" + thl);
    appendDockLines(v, lines);
    return lines;
}

} // namespace host
