// Scenario.h: a scenario file as text blocks: description, environment, focus, ships and any other block.
#ifndef HOST_SCENARIO_H
#define HOST_SCENARIO_H

#include <string>
#include <vector>

#include "host/HostApi.h"
#include "host/Result.h"

namespace host
{

struct ScenarioShip {
    std::string name;
    std::string className;
    int line = 0;                   // line of "name:class" in the file
    std::vector<std::string> lines; // the block's lines, each starting at its key
};

// A block the host does not interpret; written back as it was read.
struct ScenarioBlock {
    std::string tag; // "CAMERA" for BEGIN_CAMERA ... END_CAMERA
    std::vector<std::string> lines;
};

struct Scenario {
    std::string file; // for messages
    bool hasDescription = false;
    std::vector<std::string> description;
    std::string system = "Sol";
    double mjd = 51544.5;
    std::vector<std::string> environmentExtra; // environment lines other than System and Date
    std::string focus;
    int focusLine = 0;
    std::vector<ScenarioBlock> otherBlocks;
    std::vector<ScenarioShip> ships;
};

// Reads scenario text. On failure the message reads "<file>:<line>: <what>".
HOSTAPI Result parseScenario(const std::string &text, const std::string &file, Scenario &out);

// Writes a scenario in the simulator's layout.
HOSTAPI std::string writeScenario(const Scenario &scenario);

} // namespace host

#endif // HOST_SCENARIO_H
