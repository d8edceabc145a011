// DockLines.h: docking ports and docked pairs as lines of a vessel's scenario block, so that a saved
// scenario comes back docked.
//
//   DOCKPORT <x> <y> <z> <dir x> <dir y> <dir z> <rot x> <rot y> <rot z>   a port, numbered in order
//   DOCKED <port> <mate> <mate's port>                                     docked there
//
// Both vessels of a pair write their DOCKED line; either one docks them when read.
#ifndef HOST_DOCKLINES_H
#define HOST_DOCKLINES_H

#include <string>
#include <vector>

#include "SimulationImpl.h"

namespace host
{

// Reads a DOCKPORT or DOCKED line into the status; false for any other line or a malformed one.
bool parseDockLine(const std::string &line, LoadStatus &status);
// Gives the vessel the ports it read, and docks it with every mate that exists already; the
// others wait for linkPendingDocks.
void applyDockLines(::Vessel &vessel, const LoadStatus &status);
// Docks the pairs whose second vessel came later; what still cannot dock becomes a host message.
void linkPendingDocks(Simulation &sim);
// The vessel's lines as it stands now.
void appendDockLines(const ::Vessel &vessel, std::vector<std::string> &lines);

} // namespace host

#endif // HOST_DOCKLINES_H
