// FuzzSim.h: what every fuzz target shares: a private copy of the simulator folder (parallel runs
// never share a file), one simulation for the whole run, the people census, and failing a property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SimFolder.h"
#include "host/Simulation.h"

namespace fuzz
{

// The private copy of the simulator folder beside this program (its sim/), made and entered on
// first use, removed when the run ends.
testsupport::SimFolder &folder();

// The run's simulation in that folder. The modules it loads stay loaded from their first load to
// the end of the run, whatever a scenario load unloads: the fuzzer reads their coverage counters
// after every input, and the module-wide state lives on as it does in a simulator session.
host::Simulation &simulation();
// Loads every module of these classes now, so that they stay (a vessel of each is made and deleted).
void keepModulesOf(const std::vector<std::string> &classNames);

// A property does not hold: the input is a finding. Prints what and why, then aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const std::string &what, const std::string &detail = "");
void check(bool holds, const std::string &what, const std::string &detail = "");

// The input as text lines: split at '\n', a '\r' before it dropped.
std::vector<std::string> splitLines(const std::string &text);
std::string joinLines(const std::vector<std::string> &lines);
// A file's bytes, empty when it cannot be read (path relative to the simulator folder, '/').
std::string readFile(const std::string &path);
// Leading and trailing blanks and line ends removed, as the host reads a scenario line.
std::string trimmed(const std::string &text);
std::string upperCase(std::string text);

// Two saves of one scenario hold the same: the same text, except that a state vector line (RPOS,
// RVEL) may differ within rounding of the vector's length. The host turns these vectors between the
// simulator's frame and its own at every load and save; a rotation carries a vector only to a few
// units in the last place of its longest component, so a vector whose length dwarfs its printed
// decimals (a corrupt line, far beyond any orbit or speed) moves a little on each round trip.
bool sameSave(const std::string &a, const std::string &b);

// Who is where in a saved scenario, by person name: aboard (a RUDERO's UMMUCREW lines, kept lines
// included), walking (a "UMmu_" vessel) or carried (a "UMmuT" carrier, whose person is in the
// transfer record, the file's bytes). Each name counts once per place it is found; what cannot be
// anybody goes into problems. A carrier without its record counts as UNKNOWN_CARRIED.
extern const char UNKNOWN_CARRIED[];
using Census = std::map<std::string, int>;
Census census(const std::string &scenario, const std::string &transferRecord, std::string &problems);
// The person of a crew line value "code-name-age-pulse-weight", or of a walker label "code-name".
std::string personOfCrewValue(const std::string &value);
std::string personOfLabel(std::string label);
std::string describe(const Census &c);

} // namespace fuzz
