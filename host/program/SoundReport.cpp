// SoundReport.cpp: the sound add-on stand-in's record and the sound client's log as report lines.
#include "SoundReport.h"

#include <cstdio>
#include <vector>

#include "Report.h"
#include "host/Simulation.h"

namespace headless
{

static const char SOUND_LOG[] = "OrbiterSound_Log.txt";

static long fileSize(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return 0;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fclose(f);
    return size < 0 ? 0 : size;
}

// The log's own lines (its header, written only when it is created, and the line that opens each
// entry) and empty details are left out: a run reports the same whether or not the log was there.
static bool isMessage(const std::string &line)
{
    if (line.empty() || line == "Orbiter Sound Log Started") return false;
    return line.find_first_not_of(line[0] == '*' ? '*' : '-') != std::string::npos;
}

SoundReport::SoundReport(host::Simulation &sim) : sim_(sim), logPath_(sim.resolve(SOUND_LOG))
{
    logSeen_ = fileSize(logPath_);
}

void SoundReport::look(Report &report)
{
    for (const std::string &call : record_.newLines())
        report.line("sound add-on: " + call);

    // The sound client writes its log only while a vessel is made, so the log is read only after
    // vessel events: once per new vessel, not once per step.
    const std::size_t events = sim_.events().size();
    if (logLookedAt_ && events == eventsSeen_) return;
    logLookedAt_ = true;
    eventsSeen_ = events;
    readLog(report);
}

void SoundReport::readLog(Report &report)
{
    // Only whole lines; a text-mode file ends them with "\r\n" on Windows.
    FILE *f = fopen(logPath_.c_str(), "rb");
    if (!f) return;
    if (fseek(f, logSeen_, SEEK_SET) == 0) {
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
            text.append(buf, n);
        size_t start = 0, end;
        while ((end = text.find('\n', start)) != std::string::npos) {
            std::string l = text.substr(start, end - start);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (isMessage(l)) report.line("sound log: " + l);
            start = end + 1;
        }
        logSeen_ += (long)start;
    }
    fclose(f);
}

} // namespace headless
