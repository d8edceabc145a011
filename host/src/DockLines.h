// DockLines.h: the DOCKINFO line of a vessel's scenario block, so that a saved scenario comes back
// docked at the ports the vessels' classes give.
//
//   DOCKINFO <port>:<mate's port>,<mate> ...   one entry for each own port that has a mate
//
// Each vessel of a pair writes its entry; either one docks them when read, once every vessel of the
// load exists, and both modules hear of it (clbkDockEvent) before any clbkPostCreation.
#ifndef HOST_DOCKLINES_H
#define HOST_DOCKLINES_H

#include <string>
#include <vector>

#include "SimulationImpl.h"

namespace host
{

// Reads a DOCKINFO line into the status, leaving out malformed entries; false for any other line.
bool parseDockLine(const std::string &line, LoadStatus &status);
// Keeps the vessel's entries for linkPendingDocks.
void applyDockLines(::Vessel &vessel, const LoadStatus &status);
// Docks the pairs the entries name, with dock events; what cannot dock becomes a host message.
void linkPendingDocks(Simulation &sim);
// The vessel's line as it stands now, if a port of it has a mate.
void appendDockLines(const ::Vessel &vessel, std::vector<std::string> &lines);

// "<own>:<other's>,<name>": an entry of DOCKINFO, and the link of an ATTACHED line.
bool readLinkEntry(const std::string &word, DockLink &link);
// The lines name a vessel exactly, case and all: the first live vessel of that name.
::Vessel *vesselNamed(Simulation &sim, const std::string &name);

} // namespace host

#endif // HOST_DOCKLINES_H
