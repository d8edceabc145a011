// The meshes the vessel loads exist and hold every group that the animations and the virtual
// cockpit's right MFD refer to.
#include <fstream>
#include <sstream>

#include "RuderoTest.h"

namespace
{

// The number on a mesh file's "GROUPS n" line; -1 when the file or the line is missing.
int meshGroupCount(const std::string &path)
{
    std::ifstream in(path);
    std::string word;
    while (in >> word)
        if (word == "GROUPS") {
            int n = -1;
            in >> n;
            return n;
        }
    return -1;
}

} // namespace

TEST_F(RuderoTest, MeshesHoldTheGroupsTheVesselMoves)
{
    ::Vessel &v = createWithoutState();
    for (const std::string &m : sim.messages())
        EXPECT_EQ(std::string::npos, m.find("mesh not found")) << m;

    const int exteriorGroups = meshGroupCount("Meshes/AZORVA1.msh");
    ASSERT_GT(exteriorGroups, 0);
    for (const host::AnimationComponent &c : v.animationComponents) {
        EXPECT_EQ(0u, c.transform->mesh);
        for (UINT i = 0; i < c.transform->ngrp; i++)
            EXPECT_LT((int)c.transform->grp[i], exteriorGroups);
    }

    // The right MFD of the virtual cockpit is drawn on group 63 of the cockpit mesh.
    ASSERT_TRUE(sim.loadVC(v, 0));
    bool rightMfd = false;
    for (const host::VcMfd &mfd : v.vcMfds)
        if (mfd.mfd == MFD_RIGHT) {
            rightMfd = true;
            EXPECT_EQ(1u, mfd.spec.nmesh);
            EXPECT_LT((int)mfd.spec.ngroup, meshGroupCount("Meshes/AZORVA1A.msh"));
        }
    EXPECT_TRUE(rightMfd);
}
