// DockLines.cpp: reading, applying and writing the DOCKPORT and DOCKED lines.
#include "DockLines.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "TextUtil.h"

namespace host
{

namespace
{

// Accepts a whole decimal number from 0 to 100000 and nothing after it. The range is tested before
// the cast, which would turn a negative number into a large unsigned one; port is untouched on
// failure.
bool readPort(const std::string &text, UINT &port)
{
    char *end = nullptr;
    long n = strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < 0 || n > 100000) return false;
    port = (UINT)n;
    return true;
}

// Needs exactly nine numbers: position, direction and rotation, three each. The port is added only
// after all of them pass, with no mate yet.
bool parsePortLine(std::istringstream &in, LoadStatus &status)
{
    double v[9];
    for (double &x : v) {
        std::string tok;
        if (!(in >> tok)) return false;
        char *end = nullptr;
        x = strtod(tok.c_str(), &end);
        // strtod also reads words such as "inf" and "nan", so finiteness is tested separately.
        if (*end || !std::isfinite(x)) return false;
    }
    std::string extra;
    if (in >> extra) return false;
    status.dockPorts.push_back(
        Dock{_V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]), _V(v[6], v[7], v[8]), nullptr});
    return true;
}

// "<port> <mate> <mate's port>"; the mate's name may hold blanks.
bool parseDockedLine(std::istringstream &in, LoadStatus &status)
{
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    if (words.size() < 3) return false;
    DockLink link;
    if (!readPort(words.front(), link.port) || !readPort(words.back(), link.matePort)) return false;
    // The first and last words are the ports and those between form the name: "0 Space Station 2"
    // links port 0 to port 2 of "Space Station". A run of blanks inside a name becomes a single
    // one.
    for (size_t i = 1; i + 1 < words.size(); i++)
        link.mate += (i > 1 ? " " : "") + words[i];
    status.dockLinks.push_back(link);
    return true;
}

// MATE_MISSING may be cured by a vessel created later, so applyDockLines keeps such a link for
// another try; REFUSED is final.
enum LinkResult { LINKED, MATE_MISSING, REFUSED };

// Sets both ends of the link together, or neither. It fills why only when it refuses; for a
// missing mate the caller supplies the words.
LinkResult link(Simulation &sim, ::Vessel &vessel, const DockLink &l, std::string &why)
{
    ::Vessel *mate = sim.findVessel(l.mate);
    if (!mate) return MATE_MISSING;
    if (mate == &vessel) {
        why = "a vessel cannot dock with itself";
        return REFUSED;
    }
    // Both numbers come from text and must be checked before the references below are taken.
    if (l.port >= vessel.docks.size() || l.matePort >= mate->docks.size()) {
        why = "no such port";
        return REFUSED;
    }
    Dock &own = vessel.docks[l.port];
    Dock &theirs = mate->docks[l.matePort];
    if (own.docked == mate && theirs.docked == &vessel && own.matePort == l.matePort &&
        theirs.matePort == l.port)
        return LINKED; // the mate's line came first
    // Reached only when the two ports are not already linked to each other, so any mate found here
    // belongs to a different link.
    if (own.docked || theirs.docked) {
        why = "a port is taken already";
        return REFUSED;
    }
    // Docked from the start: nothing happened that the modules should hear of.
    own.docked = mate;
    own.matePort = l.matePort;
    theirs.docked = &vessel;
    theirs.matePort = l.port;
    return LINKED;
}

std::string describe(const std::string &vessel, const DockLink &l)
{
    return "DOCKED " + std::to_string(l.port) + " " + l.mate + " " + std::to_string(l.matePort) + " of " +
           vessel;
}

} // namespace

// Reads the keyword without regard to case and passes on the stream, now standing just after it.
// False means either another kind of line or a malformed one.
bool parseDockLine(const std::string &line, LoadStatus &status)
{
    std::istringstream in(line);
    std::string key;
    if (!(in >> key)) return false;
    key = upper(key);
    if (key == "DOCKPORT") return parsePortLine(in, status);
    if (key == "DOCKED") return parseDockedLine(in, status);
    return false;
}

void applyDockLines(::Vessel &vessel, const LoadStatus &status)
{
    // The ports must exist before the links are made, because link checks its port numbers against
    // vessel.docks.
    for (const Dock &d : status.dockPorts)
        vessel.docks.push_back(d);
    Simulation::Impl &m = vessel.sim.impl();
    for (const DockLink &l : status.dockLinks) {
        std::string why;
        LinkResult r = link(vessel.sim, vessel, l, why);
        // The vessel is kept by name and looked up again later, so the pending entry does not
        // depend on a pointer staying valid.
        if (r == MATE_MISSING) m.pendingDocks.push_back(PendingDock{vessel.name, l});
        if (r == REFUSED) vessel.sim.addMessage(describe(vessel.name, l) + ": " + why);
    }
}

// Meant to run once the vessels that links may name exist: a mate still missing now is reported,
// not kept for later.
void linkPendingDocks(Simulation &sim)
{
    std::vector<PendingDock> pending;
    // The swap empties the simulation's list before any work is done, so each entry is tried once
    // per call.
    pending.swap(sim.impl().pendingDocks);
    for (const PendingDock &p : pending) {
        ::Vessel *vessel = sim.findVessel(p.vessel);
        if (!vessel) continue; // gone since: nothing to dock
        std::string why;
        LinkResult r = link(sim, *vessel, p.link, why);
        if (r == MATE_MISSING) why = "no vessel named \"" + p.link.mate + "\"";
        if (r != LINKED) sim.addMessage(describe(p.vessel, p.link) + ": " + why);
    }
}

// Writes the ports before the links, with the nine numbers in the order parsePortLine reads them.
void appendDockLines(const ::Vessel &vessel, std::vector<std::string> &lines)
{
    for (const Dock &d : vessel.docks)
        lines.push_back(format("DOCKPORT %0.4f %0.4f %0.4f %0.4f %0.4f %0.4f %0.4f %0.4f %0.4f", d.pos.x,
                               d.pos.y, d.pos.z, d.dir.x, d.dir.y, d.dir.z, d.rot.x, d.rot.y, d.rot.z));
    for (size_t i = 0; i < vessel.docks.size(); i++) {
        const ::Vessel *mate = vessel.docks[i].docked;
        if (!mate || mate->deleted) continue;
        const UINT matePort = vessel.docks[i].matePort;
        // A link is written only if the mate's port points back at this vessel, so a one-sided
        // link is not saved. Both vessels write their own line for a sound link, which is why link
        // accepts one that is already made.
        if (matePort >= mate->docks.size() || mate->docks[matePort].docked != &vessel) continue;
        lines.push_back("DOCKED " + std::to_string(i) + " " + mate->name + " " + std::to_string(matePort));
    }
}

} // namespace host
