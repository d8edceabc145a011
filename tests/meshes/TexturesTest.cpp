// Every texture the meshes name and every texture the vessel registers is a DDS picture in
// Textures\, of a size in powers of two as graphics cards want them.
#include <fstream>

#include "MeshPose.h"
#include "RuderoFixture.h"

namespace
{

// Width and height from a DDS header ("DDS ", then a 124-byte header: height at 12, width at 16).
bool ddsSize(const std::string &path, unsigned &width, unsigned &height)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[20] = {0};
    in.read((char *)head, sizeof(head));
    if (!in || std::string((const char *)head, 4) != "DDS ") return false;
    height = head[12] | head[13] << 8 | head[14] << 16 | (unsigned)head[15] << 24;
    width = head[16] | head[17] << 8 | head[18] << 16 | (unsigned)head[19] << 24;
    return true;
}

bool powerOfTwo(unsigned n)
{
    return n && !(n & (n - 1));
}

class TexturesTest : public testsupport::RuderoFixture
{
};

} // namespace

TEST_F(TexturesTest, EveryTextureNamedIsADdsPicture)
{
    ::Vessel &v = createWithoutState();
    std::vector<std::string> names;
    for (const char *call : {"oapiRegisterExhaustTexture", "oapiRegisterParticleTexture"})
        for (const host::CallRecord &c : callsNamed(v, call))
            names.push_back(c.text + ".dds");
    std::vector<headless::PosedMesh> meshes;
    ASSERT_TRUE(headless::vesselMeshes(v, meshes).ok);
    for (const headless::PosedMesh &pm : meshes)
        names.insert(names.end(), pm.mesh.textures.begin(), pm.mesh.textures.end());
    ASSERT_GE(names.size(), 4u); // the exhaust and contrail textures, the hull's and the dials'
    for (const std::string &name : names) {
        unsigned w = 0, h = 0;
        ASSERT_TRUE(ddsSize(sim.resolve("Textures\\" + name), w, h)) << name;
        EXPECT_TRUE(powerOfTwo(w) && powerOfTwo(h)) << name << " is " << w << " x " << h;
    }
}
