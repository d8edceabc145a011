// SceneTexturesTest.cpp: the RUDERO's scene paints each textured group with the texture its mesh
// names, read from Textures\ and tinted by the group's material, at the mesh's texture coordinates
// turned the way POV-Ray reads a picture; a scene asked for no textures has none, and a texture that
// cannot be read leaves its groups in their colour, as the simulator draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "MeshPose.h"
#include "RuderoFixture.h"
#include "Snapshot.h"

namespace
{

class SceneTexturesTest : public testsupport::RuderoFixture
{
};

TEST_F(SceneTexturesTest, TexturedGroupsArePaintedWithTheirTextureInTheirMaterialsColour)
{
    ::Vessel &v = create();
    headless::SnapshotRequest request; // outside: the external mesh
    headless::SceneTextures textures;
    textures.base = "shots/gear.png";
    std::string scene;
    ASSERT_TRUE(headless::snapshotScene(v, request, scene, nullptr, &textures).ok);

    // The pairs of texture and material the external mesh's groups use, in the order they come.
    std::vector<headless::PosedMesh> meshes;
    ASSERT_TRUE(headless::posedMeshes(v, meshes).ok);
    std::vector<std::pair<const headless::Mesh *, const headless::MeshGroup *>> firsts;
    std::vector<std::pair<int, int>> pairs;
    const headless::MeshGroup *textured = nullptr;
    for (const headless::PosedMesh &pm : meshes) {
        if (!(pm.visibility & MESHVIS_EXTERNAL)) continue;
        for (const headless::MeshGroup &g : pm.mesh.groups) {
            if (g.texture <= 0 || g.triangles.empty()) continue;
            if (!textured) textured = &g;
            std::pair<int, int> pair(g.texture, g.material);
            bool seen = false;
            for (const auto &p : pairs)
                seen = seen || p == pair;
            if (!seen) {
                pairs.push_back(pair);
                firsts.emplace_back(&pm.mesh, &g);
            }
        }
    }
    ASSERT_FALSE(pairs.empty()) << "the airframe has textured groups";
    ASSERT_EQ(textures.images.size(), pairs.size());

    for (size_t i = 0; i < pairs.size(); i++) {
        const std::string &file = textures.images[i].first;
        const headless::TextureImage &painted = textures.images[i].second;
        EXPECT_EQ(file.rfind("shots/gear.png-", 0), 0u) << file;
        EXPECT_NE(scene.find("image_map { tga \"" + file + "\""), std::string::npos) << file;
        const headless::Mesh &m = *firsts[i].first;
        headless::TextureImage read;
        ASSERT_TRUE(
            headless::readTextureFile(sim.resolve("Textures\\" + m.textures[pairs[i].first - 1]), read).ok);
        ASSERT_EQ(painted.width, read.width);
        ASSERT_EQ(painted.height, read.height);
        const headless::MeshMaterial &mat = m.materials[pairs[i].second - 1];
        int wrong = 0;
        for (size_t p = 0; p < read.rgba.size(); p++)
            wrong += std::abs(painted.rgba[p] - read.rgba[p] * mat.diffuse[p % 4]) > 0.5;
        EXPECT_EQ(wrong, 0) << file << ": the texture times the material's colour";
    }

    // The mesh's v runs down the picture, POV-Ray's up.
    char uv[64];
    for (const headless::MeshVertex &mv : textured->vertices) {
        snprintf(uv, sizeof(uv), "<%.5f,%.5f>", mv.u, 1 - mv.v);
        EXPECT_NE(scene.find(uv), std::string::npos) << uv;
    }
}

TEST_F(SceneTexturesTest, ASceneWithoutTexturesPaintsEveryGroupInItsColour)
{
    ::Vessel &v = create();
    headless::SnapshotRequest request;
    std::string scene;
    ASSERT_TRUE(headless::snapshotScene(v, request, scene).ok);
    EXPECT_EQ(scene.find("image_map"), std::string::npos);
    EXPECT_EQ(scene.find("uv_vectors"), std::string::npos);
}

TEST_F(SceneTexturesTest, AMissingTextureLeavesItsGroupsInTheirColourAndIsListed)
{
    ::Vessel &v = create();
    folder.remove("Textures/RUDERO/RUDERO_hull.dds");
    headless::SnapshotRequest request; // outside: the hull's texture only
    headless::SceneTextures textures;
    textures.base = "shot.png";
    std::string scene;
    ASSERT_TRUE(headless::snapshotScene(v, request, scene, nullptr, &textures).ok);
    EXPECT_TRUE(textures.images.empty());
    EXPECT_EQ(scene.find("image_map"), std::string::npos);
    ASSERT_EQ(textures.missing.size(), 1u);
    EXPECT_NE(textures.missing[0].find("RUDERO_hull.dds"), std::string::npos) << textures.missing[0];
}

} // namespace
