// SnapshotOptions.h: what the snapshot command and the --snapshot option share.
#ifndef HEADLESS_SNAPSHOTOPTIONS_H
#define HEADLESS_SNAPSHOTOPTIONS_H

#include <string>

#include "Snapshot.h"

namespace host
{
class Simulation;
}

namespace headless
{

class Report;

// "<width> <height>" in pixels into the request; false with a message when out of range.
bool parseSize(const std::string &width, const std::string &height, SnapshotRequest &request,
               std::string &error);

// Draws the named vessel ("focus": the one in focus) into the PNG file and reports it.
bool takeSnapshot(host::Simulation &sim, Report &report, const std::string &vessel, const std::string &png,
                  const SnapshotRequest &request, std::string &error);

} // namespace headless

#endif // HEADLESS_SNAPSHOTOPTIONS_H
