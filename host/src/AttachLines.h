// AttachLines.h: the ATTACHED line of a child's scenario block, so that a saved scenario comes back
// with each child on its parent's point.
//
//   ATTACHED <own point>:<parent's point>,<parent>   own point among the child's points to a parent,
//                                                    the parent's among its points for children
//
// Only the child writes it. It attaches once every vessel of the load exists, as DOCKINFO docks.
#ifndef HOST_ATTACHLINES_H
#define HOST_ATTACHLINES_H

#include <string>
#include <vector>

#include "SimulationImpl.h"

namespace host
{

// Reads an ATTACHED line into the status; false for a malformed one, which sets nothing.
bool parseAttachLine(const std::string &line, LoadStatus &status);
// Keeps the vessel's line for linkPendingAttachments.
void applyAttachLine(::Vessel &vessel, const LoadStatus &status);
// Attaches the children the lines name; what cannot attach becomes a host message.
void linkPendingAttachments(Simulation &sim);
// The vessel's line as it stands now, if it hangs on a parent.
void appendAttachLine(const ::Vessel &vessel, std::vector<std::string> &lines);

} // namespace host

#endif // HOST_ATTACHLINES_H
