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
    (void)status; // the host builds the status in the record itself: a stray pointer cannot hurt
    if (!vessel) return;
    std::string text = line ? line : "";
    vessel->log("ParseScenarioLineEx", {}, text);
    if (vessel->loading) {
        if (!host::parseDefaultLine(text, *vessel->loading)) vessel->ignoredLines.push_back(text);
        return;
    }
    // Outside a load the line takes effect at once.
    host::LoadStatus now;
    now.state = vessel->state;
    now.hasRpos = true;
    if (host::parseDefaultLine(text, now))
        host::applyLoadStatus(*vessel, now);
    else
        vessel->ignoredLines.push_back(text);
}
