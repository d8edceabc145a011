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

} // namespace host

#endif // HOST_DOCKLINES_H
