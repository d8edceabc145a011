// ScenarioLines.h: the default lines of a vessel's scenario block, read and written by the host.
#ifndef HOST_SCENARIOLINES_H
#define HOST_SCENARIOLINES_H

#include <string>
#include <vector>

#include "SimulationImpl.h"

namespace host
{

// Reads one default line into the status being built; false for a line the host does not know.
bool parseDefaultLine(const std::string &line, LoadStatus &status);
// Puts a finished status into the vessel.
void applyLoadStatus(::Vessel &vessel, const LoadStatus &status);
// After a vessel's block is read: every tank is emptied and every thruster stopped, then the ones
// the FUEL, PRPLEVEL and THLEVEL lines list are set, as the simulator does.
void emptyTanksWithoutPropellantLine(::Vessel &vessel, const LoadStatus &status);
// Puts a VESSELSTATUS, in the simulator's frame, into the vessel (landed: the place from vdata[0],
// altitude from vrot.x).
void applyStatus(::Vessel &vessel, const VESSELSTATUS &status);
// The default lines that describe the vessel now.
std::vector<std::string> defaultStateLines(const ::Vessel &vessel);
// Flat-surface position of a landed vessel: x east, y up, z north [m].
VECTOR3 surfacePosition(double longitude, double latitude, double altitude);

} // namespace host

#endif // HOST_SCENARIOLINES_H
