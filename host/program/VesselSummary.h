// VesselSummary.h: a vessel's state as text lines, for the print command and the end of a run.
#ifndef HEADLESS_VESSELSUMMARY_H
#define HEADLESS_VESSELSUMMARY_H

#include <string>
#include <vector>

class Vessel;
namespace host
{
class Simulation;
}

namespace headless
{

// The parts a script can ask for; false for an unknown part.
bool describe(host::Simulation &sim, ::Vessel &v, const std::string &what, std::vector<std::string> &out);
const char *describeParts(); // "summary|status|lines|animations|thrusters|camera"

} // namespace headless

#endif // HEADLESS_VESSELSUMMARY_H
