// Snapshot.h: a picture of a vessel as it stands, its animations in their current states, drawn
// by POV-Ray from a scene written for the purpose.
#ifndef HEADLESS_SNAPSHOT_H
#define HEADLESS_SNAPSHOT_H

#include <string>
#include <utility>
#include <vector>

#include "TextureFile.h"
#include "host/Result.h"

class Vessel;

namespace headless
{

struct SnapshotRequest {
    std::string view = "outside"; // outside (from ahead, left and above), below (ahead, left, below), above
                                  // (straight down, the planform), cockpit (the pilot's eye), canopy (the
                                  // cockpit from outside: ahead, left and above, closer in)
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

// The pictures a scene's textured groups are painted with: each texture a mesh names (from the
// simulation's Textures\), in the colour of each material it goes with, as the simulator tints a
// texture by its material. The scene names them as files; whoever renders it writes them there. A
// texture that cannot be read leaves its groups in their material's colour, as the simulator draws
// them, and is listed with why.
struct SceneTextures {
    std::string base;                                         // in: the files' names start with it
    std::vector<std::pair<std::string, TextureImage>> images; // out: file name and picture
    std::vector<std::string> missing;                         // out: what could not be read, and why
};

// The POV-Ray scene of the vessel from the view. The camera is framed on the meshes as modelled,
// so pictures of one vessel in different states line up. Without textures, every group is drawn in
// its material's colour alone.
host::Result snapshotScene(const Vessel &v, const SnapshotRequest &request, std::string &scene,
                           SnapshotCamera *camera = nullptr, SceneTextures *textures = nullptr);

// Renders the vessel into a picture file: PNG, or binary PPM for a name ending in ".ppm". The
// scene goes into <file>.pov while POV-Ray runs, its textures into <file>-<n>.tga. The textures it
// drew without go into missingTextures.
host::Result snapshot(const Vessel &v, const SnapshotRequest &request, const std::string &file,
                      std::vector<std::string> *missingTextures = nullptr);

} // namespace headless

#endif // HEADLESS_SNAPSHOT_H
