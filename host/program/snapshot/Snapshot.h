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

// Where the picture is taken from: POV-Ray's camera, left-handed like the vessel's frame. The
// picture's width spans the angle; its height the same scale.
struct SnapshotCamera {
    double location[3] = {0, 0, 0};
    double lookAt[3] = {0, 0, 1};
    double angle = 40;         // degrees across the width (perspective)
    bool orthographic = false; // the view from above
    double orthoWidth = 0;     // metres across the width (orthographic)
};

bool knownView(const std::string &view);
const char *snapshotViews(); // the views, for help texts

// The POV-Ray scene of the vessel from the view. The camera is framed on the meshes as modelled,
// so pictures of one vessel in different states line up.
host::Result snapshotScene(const Vessel &v, const SnapshotRequest &request, std::string &scene,
                           SnapshotCamera *camera = nullptr);

// Renders the vessel into a picture file: PNG, or binary PPM for a name ending in ".ppm". The
// scene goes into <file>.pov while POV-Ray runs.
host::Result snapshot(const Vessel &v, const SnapshotRequest &request, const std::string &file);

} // namespace headless

#endif // HEADLESS_SNAPSHOT_H
