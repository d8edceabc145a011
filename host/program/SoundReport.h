// SoundReport.h: the run's sound lines: what the sound add-on's stand-in was asked, and what the
// vessels' sound client wrote into its log "OrbiterSound_Log.txt" during the run.
#ifndef HEADLESS_SOUNDREPORT_H
#define HEADLESS_SOUNDREPORT_H

#include <cstddef>
#include <string>

#include "host/AddonRecords.h"

namespace host
{
class Simulation;
}

namespace headless
{

class Report;

class SoundReport
{
public:
    // Made before the scenario loads: the log's earlier runs are not this run's.
    explicit SoundReport(host::Simulation &sim);

    // Prints what is new since the last look: "sound add-on: <call>" and "sound log: <message>".
    void look(Report &report);

private:
    void readLog(Report &report);

    host::Simulation &sim_;
    host::SoundAddonRecordReader record_;
    std::string logPath_;
    long logSeen_ = 0;           // bytes of the log already reported (or there before the run)
    std::size_t eventsSeen_ = 0; // vessel events at the last look at the log
    bool logLookedAt_ = false;
};

} // namespace headless

#endif // HEADLESS_SOUNDREPORT_H
