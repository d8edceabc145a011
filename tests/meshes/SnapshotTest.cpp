// Pictures through POV-Ray: a small one is not empty, and the gear-down and gear-up pictures,
// framed alike, differ where the nose wheel stands and nowhere far from the airframe.
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "MeshGeometry.h"
#include "MeshPose.h"
#include "RuderoFixture.h"
#include "Snapshot.h"

using namespace meshtest;

namespace
{

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char *at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

// The next word of a PPM header, past '#' comments.
std::string headerWord(std::istream &in)
{
    std::string w;
    while (in >> w && w[0] == '#') {
        std::string rest;
        std::getline(in, rest);
    }
    return w;
}

// Binary PPM as POV-Ray writes it: "P6", a comment, "<w> <h> <max>" and the pixels.
Picture readPpm(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    Picture p;
    std::string magic = headerWord(in);
    p.width = std::atoi(headerWord(in).c_str());
    p.height = std::atoi(headerWord(in).c_str());
    int max = std::atoi(headerWord(in).c_str());
    in.get();
    if (magic != "P6" || max != 255 || p.width <= 0 || p.height <= 0)
        throw std::runtime_error(path + ": not a picture");
    p.rgb.resize((size_t)p.width * p.height * 3);
    in.read((char *)p.rgb.data(), (std::streamsize)p.rgb.size());
    if (!in) throw std::runtime_error(path + ": cut short");
    return p;
}

bool differs(const unsigned char *a, const unsigned char *b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
}

// Where a point of the vessel's frame falls in the picture, for a perspective camera.
void project(const headless::SnapshotCamera &c, V3 p, int width, int height, int &px, int &py)
{
    V3 loc = {c.location[0], c.location[1], c.location[2]};
    V3 f = V3{c.lookAt[0], c.lookAt[1], c.lookAt[2]} - loc;
    f = f * (1 / length(f));
    V3 r = cross({0, 1, 0}, f);
    r = r * (1 / length(r));
    V3 u = cross(f, r);
    V3 d = p - loc;
    double half = std::tan(c.angle * M_PI / 360);
    double sx = dot(d, r) / dot(d, f) / half, sy = dot(d, u) / dot(d, f) / half * width / height;
    px = (int)std::lround((1 + sx) * width / 2);
    py = (int)std::lround((1 - sy) * height / 2);
}

class SnapshotTest : public testsupport::RuderoFixture
{
protected:
    Picture draw(::Vessel &v, const std::string &file, headless::SnapshotCamera &camera)
    {
        headless::SnapshotRequest request;
        request.width = 160;
        request.height = 120;
        std::string scene;
        host::Result r = headless::snapshotScene(v, request, scene, &camera);
        if (!r) throw std::runtime_error(r.message);
        r = headless::snapshot(v, request, file);
        if (!r) throw std::runtime_error(r.message);
        return readPpm(file);
    }
};

} // namespace

TEST_F(SnapshotTest, GearDownAndUpPicturesDifferWhereTheGearIs)
{
    ::Vessel &down = create({"GEAR 1 1.0000"}, "Down");
    ::Vessel &up = create({"GEAR 0 0.0000"}, "Up");
    for (::Vessel *v : {&down, &up})
        v->state.landed = false; // in the sky: no ground, which follows the gear, in the picture
    sim.step(0.05);
    headless::SnapshotCamera camDown, camUp;
    Picture a = draw(down, "down.ppm", camDown), b = draw(up, "up.ppm", camUp);
    ASSERT_EQ(a.width, 160);
    ASSERT_EQ(a.height, 120);
    EXPECT_EQ(std::vector<double>(camDown.location, camDown.location + 3),
              std::vector<double>(camUp.location, camUp.location + 3));

    // Not empty: much of the picture is airframe, not the sky of its corner.
    int airframe = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++)
            airframe += differs(a.at(x, y), a.at(0, 0));
    EXPECT_GT(airframe, a.width * a.height / 10);

    // The nose wheel of the standing gear, drawn in one picture and folded away in the other.
    std::vector<headless::PosedMesh> meshes;
    ASSERT_TRUE(headless::posedMeshes(down, meshes).ok);
    const headless::Mesh &m = meshes[0].mesh;
    int px, py;
    project(camDown, centroid(m.groups[groupNamed(m, "nose_wheel")]), a.width, a.height, px, py);
    ASSERT_TRUE(px > 3 && px < a.width - 3 && py > 3 && py < a.height - 3) << px << " " << py;
    int nearWheel = 0, farAway = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) {
            bool changed = differs(a.at(x, y), b.at(x, y));
            if (std::abs(x - px) <= 3 && std::abs(y - py) <= 3) nearWheel += changed;
            if (y < a.height / 5) farAway += changed; // the sky above the fin
        }
    EXPECT_GT(nearWheel, 10);
    EXPECT_EQ(0, farAway);
}

TEST_F(SnapshotTest, RefusesAnUnknownViewAndAVesselWithoutMeshes)
{
    ::Vessel &v = create();
    headless::SnapshotRequest request;
    request.view = "sideways";
    std::string scene;
    EXPECT_FALSE(headless::snapshotScene(v, request, scene).ok);
    request.view = "outside";
    folder.remove("Meshes/AZORVA1.msh");
    host::Result r = headless::snapshotScene(v, request, scene);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(std::string::npos, r.message.find("AZORVA1")) << r.message;
}
