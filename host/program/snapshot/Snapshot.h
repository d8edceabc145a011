// Snapshot.h: a picture of a vessel as it stands, its animations in their current states, drawn
// by POV-Ray from a scene written for the purpose.
#ifndef HEADLESS_SNAPSHOT_H
#define HEADLESS_SNAPSHOT_H

#include <string>

#include "host/Result.h"

class Vessel;

namespace headless
{

struct SnapshotRequest {
    std::string view = "outside"; // outside (from ahead, left and above), below (ahead, left, below), above
                                  // (straight down, the planform), cockpit (the pilot's eye)
    int width = 800;
    int height = 600;
};

bool knownView(const std::string &view);
const char *snapshotViews(); // the views, for help texts

// The POV-Ray scene of the vessel from the view.
host::Result snapshotScene(const Vessel &v, const SnapshotRequest &request, std::string &scene);

// Renders the vessel into a PNG file; the scene goes into <png>.pov while POV-Ray runs.
host::Result snapshot(const Vessel &v, const SnapshotRequest &request, const std::string &png);

} // namespace headless

#endif // HEADLESS_SNAPSHOT_H
