// VesselScenario.cpp: VESSEL's default scenario lines: the host's parser and writer.
#include "ScenarioLines.h"
#include "VesselAPI.h"

void VESSEL::SaveDefaultState(FILEHANDLE scn) const
{
    if (!vessel) return;
    vessel->log("SaveDefaultState");
    host::FileCursor *out = host::cursorOf(scn, host::FileCursor::SCENARIO_WRITE);
    if (!out) return;
    for (const std::string &line : host::defaultStateLines(*vessel))
        out->lines.push_back(line);
}

void VESSEL::ParseScenarioLineEx(char *line, void *status) const
{
    if (!vessel) return;
    std::string text = line ? line : "";
    vessel->log("ParseScenarioLineEx", {}, text);
    // A line counts only while the vessel's block is read, with the status its clbkLoadStateEx was
    // given: anything else would change the vessel behind the simulator's back. The refusal is of
    // this one line; the next load takes lines again.
    const char *why = nullptr;
    if (!vessel->loading)
        why = "outside a scenario load";
    else if (status != vessel->loading)
        why = "with a status that is not the one clbkLoadStateEx was given";
    if (why) {
        vessel->sim.addMessage(vessel->name + ": ParseScenarioLineEx " + why + ", line refused: \"" + text +
                               "\"");
        return;
    }
    if (!host::parseDefaultLine(text, *vessel->loading)) vessel->ignoredLines.push_back(text);
}
