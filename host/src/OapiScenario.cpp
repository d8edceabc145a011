// OapiScenario.cpp: the oapi functions that read and write a vessel's scenario block.
#include "SimulationImpl.h"
#include "TextUtil.h"

using host::FileCursor;

bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line)
{
    FileCursor *in = host::cursorOf(scn, FileCursor::SCENARIO_READ);
    if (!in || in->next >= in->lines.size()) {
        if (host::contextLogging()) host::logContext("oapiReadScenario_nextline", {0.0});
        return false;
    }
    // A copy the module may write into; it stays valid until the next line is read.
    in->current = in->lines[in->next++];
    line = &in->current[0];
    if (host::contextLogging()) host::logContext("oapiReadScenario_nextline", {1.0}, in->current);
    return true;
}

// A value holding a line break would split the block on reading: line breaks become blanks.
static std::string oneLine(const char *text)
{
    std::string s = text ? text : "";
    for (char &c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

static void writeLine(FILEHANDLE scn, const std::string &key, const std::string &value)
{
    FileCursor *out = host::cursorOf(scn, FileCursor::SCENARIO_WRITE);
    if (!out) return;
    out->lines.push_back(key + " " + value);
}

void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string)
{
    std::string key = oneLine(item), value = oneLine(string);
    if (host::contextLogging()) host::logContext("oapiWriteScenario_string", {}, key + " " + value);
    writeLine(scn, key, value);
}

void oapiWriteScenario_int(FILEHANDLE scn, char *item, int i)
{
    std::string key = oneLine(item);
    if (host::contextLogging()) host::logContext("oapiWriteScenario_int", {(double)i}, key);
    writeLine(scn, key, host::format("%d", i));
}

void oapiWriteScenario_float(FILEHANDLE scn, char *item, double d)
{
    std::string key = oneLine(item);
    if (host::contextLogging()) host::logContext("oapiWriteScenario_float", {d}, key);
    writeLine(scn, key, host::format("%g", d));
}
