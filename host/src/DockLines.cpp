// DockLines.cpp: reading, linking and writing the DOCKINFO line.
#include "DockLines.h"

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

std::string describe(const std::string &vessel, const DockLink &l)
{
    return "DOCKINFO " + std::to_string(l.port) + ":" + std::to_string(l.matePort) + "," + l.mate + " of " +
           vessel;
}

// Empty when docked (now, or already by the mate's entry); else why not.
std::string link(Simulation &sim, ::Vessel &vessel, ::Vessel &mate, const DockLink &l)
{
    if (&mate == &vessel) return "a vessel cannot dock with itself";
    if (l.port >= vessel.docks.size() || l.matePort >= mate.docks.size()) return "no such port";
    const Dock &own = vessel.docks[l.port];
    const Dock &theirs = mate.docks[l.matePort];
    if (own.docked == &mate && theirs.docked == &vessel && own.matePort == l.matePort &&
        theirs.matePort == l.port)
        return std::string(); // the mate's entry came first
    if (own.docked || theirs.docked) return "a port is taken already";
    if (!sim.dock(vessel, l.port, mate, l.matePort)) return "a vessel is gone";
    return std::string();
}

} // namespace

// Entries are parted by blanks, so a name ends at its first blank, as it does for the simulator.
bool readLinkEntry(const std::string &word, DockLink &link)
{
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return false;
    const size_t comma = word.find(',', colon);
    if (comma == std::string::npos || comma + 1 == word.size()) return false;
    if (!readPort(word.substr(0, colon), link.port) ||
        !readPort(word.substr(colon + 1, comma - colon - 1), link.matePort))
        return false;
    link.mate = word.substr(comma + 1);
    return true;
}

::Vessel *vesselNamed(Simulation &sim, const std::string &name)
{
    for (::Vessel *v : sim.vessels())
        if (!v->deleted && v->name == name) return v;
    return nullptr;
}

bool parseDockLine(const std::string &line, LoadStatus &status)
{
    std::istringstream in(line);
    std::string key, word;
    if (!(in >> key) || upper(key) != "DOCKINFO") return false;
    while (in >> word) {
        DockLink l;
        if (readLinkEntry(word, l)) status.dockLinks.push_back(l);
    }
    return true;
}

void applyDockLines(::Vessel &vessel, const LoadStatus &status)
{
    for (const DockLink &l : status.dockLinks)
        vessel.sim.impl().pendingDocks.push_back(PendingDock{vessel.name, l});
}

void linkPendingDocks(Simulation &sim)
{
    std::vector<PendingDock> pending;
    pending.swap(sim.impl().pendingDocks);
    // Every name is matched before the first pair docks, so a module's dock event cannot change
    // which vessel another entry finds.
    struct Match {
        ::Vessel *vessel, *mate;
        const PendingDock *entry;
    };
    std::vector<Match> matches;
    for (const PendingDock &p : pending) {
        ::Vessel *vessel = vesselNamed(sim, p.vessel);
        if (!vessel) continue; // gone since: nothing to dock
        ::Vessel *mate = vesselNamed(sim, p.link.mate);
        if (mate)
            matches.push_back(Match{vessel, mate, &p});
        else
            sim.addMessage(describe(p.vessel, p.link) + ": no vessel named \"" + p.link.mate + "\"");
    }
    for (const Match &m : matches) {
        // A dock event may have deleted either since; the records stay until the load is over.
        if (!sim.vesselFromHandle(m.vessel) || !sim.vesselFromHandle(m.mate)) continue;
        const std::string why = link(sim, *m.vessel, *m.mate, m.entry->link);
        if (!why.empty()) sim.addMessage(describe(m.entry->vessel, m.entry->link) + ": " + why);
    }
}

void appendDockLines(const ::Vessel &vessel, std::vector<std::string> &lines)
{
    std::string entries;
    for (size_t i = 0; i < vessel.docks.size(); i++) {
        const ::Vessel *mate = vessel.docks[i].docked;
        if (!mate || mate->deleted) continue;
        const UINT matePort = vessel.docks[i].matePort;
        if (matePort >= mate->docks.size() || mate->docks[matePort].docked != &vessel) continue;
        entries += " " + std::to_string(i) + ":" + std::to_string(matePort) + "," + mate->name;
    }
    if (!entries.empty()) lines.push_back("DOCKINFO" + entries);
}

} // namespace host
