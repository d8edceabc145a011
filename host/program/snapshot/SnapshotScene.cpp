// SnapshotScene.cpp: the vessel's posed meshes as a POV-Ray scene: one mesh object per group with
// its material's colour and texture, a camera for the view, sun, sky and, for a landed vessel, the
// ground.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "MeshPose.h"
#include "Snapshot.h"
#include "host/Simulation.h"
#include "host/Vessel.h"

namespace headless
{

namespace
{

// Writes a vessel's scene as POV-Ray text. snapshotScene reads the meshes as modelled, measures
// those the view shows, and only then applies the animations. Each shown group with triangles gets
// a picture file name from Textures, or none, and is appended as a mesh2 object by writeGroup. The
// camera is placed from the measured box or the pilot's eye, and camera, lights, sky and perhaps a
// ground plane go ahead of the objects. Nothing is written to disk here: the tinted pictures go
// back to the caller in SceneTextures.
struct Frame {
    // The box starts inside out, so the first point taken sets both corners, and lo still above hi
    // means that no point came.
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

// One normal shorter than 0.001 (its square is below 1e-6) rules out the whole group's normals;
// writeGroup then leaves out normal_vectors and POV-Ray shades the triangles flat.
bool usableNormals(const MeshGroup &g)
{
    for (const MeshVertex &v : g.vertices)
        if (v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2] < 1e-6)
            return false;
    return true;
}

// Material numbers count from 1, so 1 picks materials[0]. 0 and numbers outside the table give
// MeshMaterial's defaults, an opaque white.
MeshMaterial materialOf(const Mesh &m, const MeshGroup &g)
{
    MeshMaterial mat;
    if (g.material > 0 && (size_t)g.material <= m.materials.size()) mat = m.materials[(size_t)g.material - 1];
    return mat;
}

// The texture picture in the material's colour: the simulator multiplies the two, and the material's
// opacity the picture's.
TextureImage tinted(const TextureImage &picture, const MeshMaterial &mat)
{
    TextureImage out = picture;
    for (size_t p = 0; p + 3 < out.rgba.size(); p += 4)
        for (int i = 0; i < 4; i++) {
            // Held to 0..1 so that the product stays within a byte: 0.5 turns 255 into 128, and
            // 1.7 counts as 1.
            double c = std::min(1.0, std::max(0.0, mat.diffuse[i]));
            out.rgba[p + i] = (unsigned char)std::lround(out.rgba[p + i] * c);
        }
    return out;
}

// The files of the textured groups' pictures, made once for each texture and material.
class Textures
{
public:
    // Only a reference and a pointer are kept, so the vessel and the SceneTextures must outlive
    // this object. With a null out, fileFor leaves every group untextured.
    Textures(const Vessel &v, SceneTextures *out) : v(v), out(out) {}

    // The file of the group's texture, "" for a group drawn without one (it has none, or its file
    // cannot be read).
    void fileFor(const Mesh &m, const MeshGroup &g, std::string &file)
    {
        file.clear();
        if (!out || g.texture <= 0 || (size_t)g.texture > m.textures.size()) return;
        const std::string &name = m.textures[(size_t)g.texture - 1];
        MeshMaterial mat = materialOf(m, g);
        char colour[96];
        // The colour, to four decimals, is part of the key: one texture under two materials makes
        // two files, while materials that agree to that precision share one.
        snprintf(colour, sizeof(colour), "%.4f %.4f %.4f %.4f", mat.diffuse[0], mat.diffuse[1],
                 mat.diffuse[2], mat.diffuse[3]);
        auto known = files.find(name + "|" + colour);
        if (known != files.end()) {
            file = known->second;
            return;
        }
        auto picture = pictures.find(name);
        if (picture == pictures.end()) {
            TextureImage read;
            host::Result r = readTextureFile(v.sim.resolve("Textures\\" + name), read);
            if (!r) out->missing.push_back(r.message);
            // An entry goes in whether or not the read succeeded, so a texture name is read once
            // per scene and its failure listed once, however many groups use it.
            picture = pictures.emplace(name, read).first;
        }
        if (picture->second.rgba.empty()) return;
        // Numbered by the pictures made so far: with a base of "a.png" the first is "a.png-1.tga".
        // images only grows while a scene is written, so no number comes twice.
        file = out->base + "-" + std::to_string(out->images.size() + 1) + ".tga";
        out->images.emplace_back(file, tinted(picture->second, mat));
        files[name + "|" + colour] = file;
    }

private:
    const Vessel &v;
    SceneTextures *out;
    std::map<std::string, TextureImage> pictures; // by the mesh's name for them
    std::map<std::string, std::string> files;     // by name and colour
};

// A file name in a POV-Ray string.
std::string quoted(const std::string &text)
{
    std::string q = "\"";
    for (char c : text) {
        // Without the added backslash a quote would end the string early and a backslash would
        // start an escape.
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// Vertices, normals and texture coordinates run in the same order, so the one set of face indices
// serves all three. Each list opens with its count, which is why every entry brings its own
// leading comma.
void writeGroup(const Mesh &m, const MeshGroup &g, const std::string &texture, std::string &out)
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
    if (!texture.empty()) {
        // The mesh's v runs down its picture, POV-Ray's up.
        out += "  uv_vectors { " + std::to_string(g.vertices.size());
        char uv[64];
        for (const MeshVertex &v : g.vertices) {
            snprintf(uv, sizeof(uv), ", <%.5f,%.5f>", v.u, 1 - v.v);
            out += uv;
        }
        out += " }\n";
    }
    // The division rounds down just as the loop stops short of an incomplete triangle: 7 indices
    // give a count of 2 and two entries, so the two agree.
    out += "  face_indices { " + std::to_string(g.triangles.size() / 3);
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3)
        out += ", <" + std::to_string(g.triangles[t]) + "," + std::to_string(g.triangles[t + 1]) + "," +
               std::to_string(g.triangles[t + 2]) + ">";
    out += " }\n";
    MeshMaterial mat = materialOf(m, g);
    char buf[400];
    // POV-Ray's transmit is the opposite of opacity: a diffuse alpha of 0.7 becomes 0.3.
    double transmit = std::min(1.0, std::max(0.0, 1.0 - mat.diffuse[3]));
    double shine = std::min(1.0, std::max(0.0, (mat.specular[0] + mat.specular[1] + mat.specular[2]) / 3));
    // A texture picture already carries the material's colour and opacity from tinted(), so only
    // the plain pigment states them. uv_mapping relies on the uv_vectors written above under the
    // same condition.
    if (texture.empty()) {
        snprintf(buf, sizeof(buf), "  texture { pigment { rgbt <%.3f,%.3f,%.3f,%.3f> }\n", mat.diffuse[0],
                 mat.diffuse[1], mat.diffuse[2], transmit);
        out += buf;
    } else {
        out += "  texture { uv_mapping pigment { image_map { tga " + quoted(texture) + " interpolate 2 } }\n";
    }
    // A higher power gives a smaller, sharper highlight: power 0 makes a roughness of 0.25, power
    // 16 one of 0.05. The 4 keeps the divisor above zero, and a negative power counts as 0.
    snprintf(buf, sizeof(buf),
             "    finish { ambient 0.18 diffuse 0.75 specular %.3f roughness %.4f emission rgb "
             "<%.3f,%.3f,%.3f> } }\n"
             "}\n",
             shine * 0.6, 1.0 / (4.0 + std::max(0.0, mat.power)), mat.emissive[0], mat.emissive[1],
             mat.emissive[2]);
    out += buf;
}

// Which meshes a view shows: outside views the external ones, the cockpit the cockpit and VC ones.
bool shows(const std::string &view, unsigned visibility)
{
    return view == "cockpit" ? (visibility & (MESHVIS_COCKPIT | MESHVIS_VC)) != 0
                             : (visibility & MESHVIS_EXTERNAL) != 0;
}

} // namespace

// A new view must also be added to snapshotViews, to the command's usage text and to the branches
// in snapshotScene; accepted here alone, it would get the camera of "outside".
bool knownView(const std::string &view)
{
    return view == "outside" || view == "below" || view == "above" || view == "cockpit" || view == "canopy";
}

const char *snapshotViews()
{
    return "outside, below, above, cockpit or canopy";
}

host::Result snapshotScene(const Vessel &v, const SnapshotRequest &request, std::string &scene,
                           SnapshotCamera *cameraOut, SceneTextures *textures)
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
    if (frame.empty())
        return host::Result::failure(v.name + " has no mesh for the " + request.view + " view");

    // Has to follow the measuring loop: done earlier, a moved part could change the box and with
    // it the camera's place and scale.
    applyAnimations(v, meshes);
    // Results of an earlier scene are dropped, which also starts the file numbers at 1 again.
    if (textures) {
        textures->images.clear();
        textures->missing.clear();
    }
    Textures files(v, textures);
    std::string objects;
    for (const PosedMesh &pm : meshes)
        if (shows(request.view, pm.visibility))
            for (const MeshGroup &g : pm.mesh.groups) {
                // Its vertices have counted towards the frame, but without triangles it has
                // nothing to draw.
                if (g.triangles.empty()) continue;
                std::string texture;
                files.fileFor(pm.mesh, g, texture);
                writeGroup(pm.mesh, g, texture, objects);
            }

    double centre[3], radius = 0;
    // The radius is half the box's longest side, not half its diagonal: a box of 10 by 4 by 16
    // gives 8. The outside cameras stand off by multiples of it, so small and large vessels fill
    // the picture alike.
    for (int i = 0; i < 3; i++) {
        centre[i] = (frame.lo[i] + frame.hi[i]) / 2;
        radius = std::max(radius, (frame.hi[i] - frame.lo[i]) / 2);
    }
    const double aspect = (double)request.width / request.height;
    SnapshotCamera cam;
    if (request.view == "cockpit") {
        const VECTOR3 &eye = v.cameraOffset, &dir = v.cameraDefaultDirection;
        // The look-at point is the eye plus the default direction, lowered by 0.25: for a
        // direction of (0, 0, 1) the view tips about 14 degrees down.
        double from[3] = {eye.x, eye.y, eye.z}, to[3] = {eye.x + dir.x, eye.y + dir.y - 0.25, eye.z + dir.z};
        std::copy(from, from + 3, cam.location);
        std::copy(to, to + 3, cam.lookAt);
        cam.angle = 85;
    } else if (request.view == "canopy") {
        // From ahead, left and above, closer in: framed on a point a little behind the pilot's eye, so
        // that a seat behind it is in the picture too, and high enough to see into the cockpit.
        const VECTOR3 &eye = v.cameraOffset;
        double at[3] = {eye.x, eye.y + 0.02 * radius, eye.z - 0.12 * radius};
        // With a radius of 10, the point looked at is 1.2 behind and 0.2 above the eye, and the
        // camera stands 12.2 from it, 40 degrees to the left of straight ahead and 28 degrees up.
        const double d = 1.22 * radius, across = 40 * RAD, up = 28 * RAD;
        double from[3] = {at[0] - d * std::cos(up) * std::sin(across), at[1] + d * std::sin(up),
                          at[2] + d * std::cos(up) * std::cos(across)};
        std::copy(from, from + 3, cam.location);
        std::copy(at, at + 3, cam.lookAt);
        cam.angle = 38;
    } else if (request.view == "above") {
        double from[3] = {centre[0], centre[1] + 4 * radius, centre[2]};
        std::copy(from, from + 3, cam.location);
        std::copy(centre, centre + 3, cam.lookAt);
        cam.orthographic = true;
        // The height comes out as orthoWidth / aspect, 2.3 radii for any picture shape. With a
        // radius of 10 at 800x600 the view is 23 high and about 30.7 wide.
        cam.orthoWidth = 2.3 * radius * aspect;
    } else {
        double below = request.view == "below" ? -1 : 1;
        double d = radius * 2.9;
        // With a radius of 10, d is 29 and the camera stands about 20.9 to the left, 9.3 above or
        // below and 18 ahead of the centre.
        double from[3] = {centre[0] - 0.72 * d, centre[1] + below * 0.32 * d, centre[2] + 0.62 * d};
        std::copy(from, from + 3, cam.location);
        std::copy(centre, centre + 3, cam.lookAt);
        cam.angle = 38;
    }
    std::string camera;
    // Looking straight down, a sky along y would be parallel to the line of sight and could not
    // fix which way is up. With z for sky and up, the nose points up the picture.
    if (cam.orthographic)
        camera = "camera { orthographic location " + vec(cam.location) + " look_at " + vec(cam.lookAt) +
                 " right x*" + std::to_string(cam.orthoWidth) + " up z*" +
                 std::to_string(cam.orthoWidth / aspect) + " sky z }\n";
    else
        camera = "camera { perspective location " + vec(cam.location) + " look_at " + vec(cam.lookAt) +
                 " angle " + std::to_string(cam.angle) + " right x*" + std::to_string(aspect) +
                 " up y sky y }\n";
    if (cameraOut) *cameraOut = cam;

    scene = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n" + camera +
            "light_source { <-40, 80, 50> color rgb <1.0, 0.98, 0.94> }\n"
            "light_source { <50, 25, -40> color rgb 0.35 shadowless }\n"
            "light_source { <-30, -60, 40> color rgb 0.45 shadowless }\n"
            "sky_sphere { pigment { gradient y color_map { [0 color rgb <0.75,0.82,0.9>] [1 color rgb "
            "<0.3,0.45,0.75>] } } }\n";
    // Seen from below, the plane would hide the vessel, and the view from above goes without it
    // too. It lies at the lowest touchdown point: heights of -2.1, -1.8 and -1.8 put it at -2.1.
    if (v.state.landed && v.touchdownPointsSet &&
        (request.view == "outside" || request.view == "cockpit" || request.view == "canopy")) {
        double ground = std::min({v.touchdownPoints[0].y, v.touchdownPoints[1].y, v.touchdownPoints[2].y});
        scene += "plane { y, " + std::to_string(ground) +
                 " pigment { checker color rgb <0.36,0.37,0.36> color rgb <0.40,0.41,0.40> scale 5 }"
                 " finish { ambient 0.2 diffuse 0.7 } }\n";
    }
    scene += objects;
    return host::Result::success();
}

} // namespace headless
