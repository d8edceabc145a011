// SoundTestSupport.h: the texts of the client's log, and the log read back as lines.
#pragma once

#include <string>
#include <vector>

#include "SimFolder.h"

namespace soundtest
{

// The texts the log must hold, written out here rather than taken from the client.
const std::string LOG_STARTED = "Orbiter Sound Log Started";
const std::string LOG_STARS = "*****************************";
const std::string LOG_ENTRY = "--------------------------------------";
const std::string ERR01_NULL_HANDLE =
    "ERR01= Vessel->ConnectToOrbiterSoundDLL3: A vessel passed a NULL handle to this function";
const std::string ERR01_NOT_ACTIVE = "ERR01= Vessel->ConnectToOrbiterSoundDLL3: Unable to connect to "
                                     "OrbiterSound 3.5 - not installed or activated";
const std::string ERR02_ROUTINES =
    "ERR02= ConnectToOrbiterSoundDLL3: Unable to find routines missing OrbiterSound3.5 ?";
const std::string ERR03_NO_ID = "ERR03= unable to connect to GetMyID, Older OrbiterSound.dll ?";
const std::string LOG_FILE = "OrbiterSound_Log.txt";

// The file's lines without their ends (a text-mode file ends them with "\r\n" on Windows).
inline std::vector<std::string> logLines(const testsupport::SimFolder &folder)
{
    std::vector<std::string> lines;
    if (!folder.exists(LOG_FILE)) return lines;
    const std::string text = folder.read(LOG_FILE);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The lines of a log the client created, holding the given entries (each with its empty detail).
inline std::vector<std::string> expectedLog(const std::vector<std::string> &messages, bool withHeader = true)
{
    std::vector<std::string> lines;
    if (withHeader) lines = {LOG_STARTED, LOG_STARS, ""};
    for (const std::string &m : messages) {
        lines.push_back(LOG_ENTRY);
        lines.push_back(m);
        lines.push_back("");
    }
    return lines;
}

} // namespace soundtest
