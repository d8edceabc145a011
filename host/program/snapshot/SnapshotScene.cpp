// SnapshotScene.cpp: the vessel's posed meshes as a POV-Ray scene: one mesh object per group with
// its material's colour, a camera for the view, sun, sky and, for a landed vessel, the ground.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MeshPose.h"
#include "Snapshot.h"
#include "host/Vessel.h"

namespace headless
{

namespace
{

// A bounding box grown point by point. It starts inside out, with lo above hi, so the first point
// sets both corners and an untouched box can be told by lo still exceeding hi.
struct Frame {
    double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
    void take(const double p[3])
    {
        for (int i = 0; i < 3; i++) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    bool empty() const { return lo[0] > hi[0]; }
};

// Writes a POV-Ray vector with four decimals, so 1.23456 becomes 1.2346.
std::string vec(double x, double y, double z)
{
    char buf[96];
    snprintf(buf, sizeof(buf), "<%.4f,%.4f,%.4f>", x, y, z);
    return buf;
}

std::string vec(const double p[3])
{
    return vec(p[0], p[1], p[2]);
}

// Tests the squared length against 1e-6, so a normal shorter than 0.001 counts as missing. One
// such normal rules out the whole group's, because the normals are written as a complete list
// matching the vertices.
bool usableNormals(const MeshGroup &g)
{
    for (const MeshVertex &v : g.vertices)
        if (v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2] < 1e-6)
            return false;
    return true;
}

// Appends one mesh2 object. Each list starts with its count, and the face indices refer to
// positions in vertex_vectors, so the vertices must be written in order with none left out.
// Without normal_vectors POV-Ray shades the faces flat.
void writeGroup(const Mesh &m, const MeshGroup &g, std::string &out)
{
    out += "mesh2 {\n  vertex_vectors { " + std::to_string(g.vertices.size());
    for (const MeshVertex &v : g.vertices)
        out += ", " + vec(v.pos);
    out += " }\n";
    if (usableNormals(g)) {
        out += "  normal_vectors { " + std::to_string(g.vertices.size());
        for (const MeshVertex &v : g.vertices)
            out += ", " + vec(v.normal);
        out += " }\n";
    }
    out += "  face_indices { " + std::to_string(g.triangles.size() / 3);
    // The bound on t + 2 admits whole triples only and so agrees with the count above: seven
    // indices give two faces and the last index is dropped.
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3)
        out += ", <" + std::to_string(g.triangles[t]) + "," + std::to_string(g.triangles[t + 1]) + "," +
               std::to_string(g.triangles[t + 2]) + ">";
    out += " }\n";
    MeshMaterial mat;
    // Material 1 is entry 0 of the table; 0 keeps the default, opaque white. The number must not
    // exceed the table's size, as it is used directly as an index.
    if (g.material > 0) mat = m.materials[(size_t)g.material - 1];
    char buf[400];
    // POV-Ray wants transparency where the material holds opacity: an alpha of 0.25 gives a
    // transmit of 0.75. Alphas outside 0 to 1 are clamped.
    double transmit = std::min(1.0, std::max(0.0, 1.0 - mat.diffuse[3]));
    double shine = std::min(1.0, std::max(0.0, (mat.specular[0] + mat.specular[1] + mat.specular[2]) / 3));
    // Roughness falls as power rises: power 0 gives 0.25 and power 16 gives 0.05, while a negative
    // power counts as 0. The last brace closes the mesh2 opened at the top.
    snprintf(buf, sizeof(buf),
             "  texture { pigment { rgbt <%.3f,%.3f,%.3f,%.3f> }\n"
             "    finish { ambient 0.18 diffuse 0.75 specular %.3f roughness %.4f emission rgb "
             "<%.3f,%.3f,%.3f> } }\n"
             "}\n",
             mat.diffuse[0], mat.diffuse[1], mat.diffuse[2], transmit, shine * 0.6,
             1.0 / (4.0 + std::max(0.0, mat.power)), mat.emissive[0], mat.emissive[1], mat.emissive[2]);
    out += buf;
}

// Which meshes a view shows: outside views the external ones, the cockpit the cockpit and VC ones.
bool shows(const std::string &view, unsigned visibility)
{
    // One matching flag is enough, so a mesh flagged for both outside and cockpit appears in
    // either kind of view.
    return view == "cockpit" ? (visibility & (MESHVIS_COCKPIT | MESHVIS_VC)) != 0
                             : (visibility & MESHVIS_EXTERNAL) != 0;
}

} // namespace

bool knownView(const std::string &view)
{
    return view == "outside" || view == "below" || view == "above" || view == "cockpit";
}

// This text must be kept in step with the names knownView accepts.
const char *snapshotViews()
{
    return "outside, below, above or cockpit";
}

// Frames the unposed meshes, poses them, writes their objects, then works out the camera and
// assembles the text. The scene and the optional camera are set only once the view is known and
// has vertices to show.
host::Result snapshotScene(const Vessel &v, const SnapshotRequest &request, std::string &scene,
                           SnapshotCamera *cameraOut)
{
    if (!knownView(request.view))
        return host::Result::failure("unknown view \"" + request.view + "\" (" + snapshotViews() + ")");
    std::vector<PosedMesh> meshes;
    host::Result r = vesselMeshes(v, meshes);
    if (!r) return r;
    Frame frame;
    for (const PosedMesh &pm : meshes)
        if (shows(request.view, pm.visibility))
            for (const MeshGroup &g : pm.mesh.groups)
                for (const MeshVertex &mv : g.vertices)
                    frame.take(mv.pos);
    // Without a vertex the box is still inside out and gives no centre or size to aim at.
    if (frame.empty())
        return host::Result::failure(v.name + " has no mesh for the " + request.view + " view");

    // Must come after the framing, because it moves the same vertices in place, and before
    // writeGroup, which writes them as they stand.
    applyAnimations(v, meshes);
    std::string objects;
    for (const PosedMesh &pm : meshes)
        if (shows(request.view, pm.visibility))
            for (const MeshGroup &g : pm.mesh.groups)
                if (!g.triangles.empty()) writeGroup(pm.mesh, g, objects);

    double centre[3], radius = 0;
    for (int i = 0; i < 3; i++) {
        centre[i] = (frame.lo[i] + frame.hi[i]) / 2;
        // The radius is half the longest side of the box: a box of 10 by 4 by 20 gives 10.
        radius = std::max(radius, (frame.hi[i] - frame.lo[i]) / 2);
    }
    // The cast keeps this from being integer division: 800 by 600 gives 1.333, not 1.
    const double aspect = (double)request.width / request.height;
    SnapshotCamera cam;
    if (request.view == "cockpit") {
        const VECTOR3 &eye = v.cameraOffset, &dir = v.cameraDefaultDirection;
        // Looks along the default direction but lowered by 0.25: for a direction of (0,0,1) that
        // is about 14 degrees downwards.
        double from[3] = {eye.x, eye.y, eye.z}, to[3] = {eye.x + dir.x, eye.y + dir.y - 0.25, eye.z + dir.z};
        std::copy(from, from + 3, cam.location);
        std::copy(to, to + 3, cam.lookAt);
        cam.angle = 85;
    } else if (request.view == "above") {
        // The modelled box reaches at most one radius above its centre, so a camera four radii up
        // stands clear of it.
        double from[3] = {centre[0], centre[1] + 4 * radius, centre[2]};
        std::copy(from, from + 3, cam.location);
        std::copy(centre, centre + 3, cam.lookAt);
        cam.orthographic = true;
        // Dividing by aspect later gives a height of 2.3 radii, a little more than the longest
        // side of two. With radius 10 at 800 by 600 the picture covers about 30.7 by 23.
        cam.orthoWidth = 2.3 * radius * aspect;
    } else {
        double below = request.view == "below" ? -1 : 1;
        double d = radius * 2.9;
        // The three factors form a direction of nearly unit length, so d is about the real
        // distance. With radius 10, d is 29 and the camera stands at (-20.88, 9.28, 17.98) from
        // the centre; the below view only turns the sign of the height.
        double from[3] = {centre[0] - 0.72 * d, centre[1] + below * 0.32 * d, centre[2] + 0.62 * d};
        std::copy(from, from + 3, cam.location);
        std::copy(centre, centre + 3, cam.lookAt);
        cam.angle = 38;
    }
    std::string camera;
    if (cam.orthographic)
        camera = "camera { orthographic location " + vec(cam.location) + " look_at " + vec(cam.lookAt) +
                 " right x*" + std::to_string(cam.orthoWidth) + " up z*" +
                 std::to_string(cam.orthoWidth / aspect) + " sky z }\n";
    else
        camera = "camera { perspective location " + vec(cam.location) + " look_at " + vec(cam.lookAt) +
                 " angle " + std::to_string(cam.angle) + " right x*" + std::to_string(aspect) +
                 " up y sky y }\n";
    if (cameraOut) *cameraOut = cam;

    // The assignment replaces whatever scene held; the ground and the objects are appended to it.
    scene = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n" + camera +
            "light_source { <-40, 80, 50> color rgb <1.0, 0.98, 0.94> }\n"
            "light_source { <50, 25, -40> color rgb 0.35 shadowless }\n"
            "light_source { <-30, -60, 40> color rgb 0.45 shadowless }\n"
            "sky_sphere { pigment { gradient y color_map { [0 color rgb <0.75,0.82,0.9>] [1 color rgb "
            "<0.3,0.45,0.75>] } } }\n";
    // The ground is left out of the below view, where the plane would stand between the camera and
    // the vessel, and out of the view from above.
    if (v.state.landed && v.touchdownPointsSet && (request.view == "outside" || request.view == "cockpit")) {
        // The plane is level, so it is laid at the lowest of the three touchdown points.
        double ground = std::min({v.touchdownPoints[0].y, v.touchdownPoints[1].y, v.touchdownPoints[2].y});
        scene += "plane { y, " + std::to_string(ground) +
                 " pigment { checker color rgb <0.36,0.37,0.36> color rgb <0.40,0.41,0.40> scale 5 }"
                 " finish { ambient 0.2 diffuse 0.7 } }\n";
    }
    scene += objects;
    return host::Result::success();
}

} // namespace headless
