// AddonFilesTest.cpp: the add-on's files stand where a ship's crew client and the host look for them.
#include <filesystem>
#include <fstream>
#include <string>

#include "SimTest.h"

namespace
{

using AddonFiles = testsupport::SimTest;

bool exists(host::Simulation &sim, const std::string &simulatorName)
{
    return std::filesystem::is_regular_file(sim.resolve(simulatorName));
}

TEST_F(AddonFiles, ModuleClassAndVersionAreInstalled)
{
    EXPECT_TRUE(exists(sim, "modules\\UMmu.dll"));
    EXPECT_TRUE(exists(sim, "Config\\Vessels\\UMmu.cfg"));
    std::ifstream version(sim.resolve("meshes\\UMmu\\ver.dtf"));
    std::string first;
    ASSERT_TRUE(std::getline(version, first));
    EXPECT_EQ(first, "2.0");
}

// The meshes a crew client may hand a person: its role table's, and the one of its key C.
TEST_F(AddonFiles, EveryMeshAPersonMayWearExists)
{
    for (const char *mesh : {"ummu/ummu", "ummu/ummup", "ummu/ummuSEC", "ummu/ummuVIP", "ummu/ummuSCI",
                             "ummu/ummuMED", "ummu/ummuTECH", "mmu"})
        EXPECT_TRUE(exists(sim, std::string("Meshes\\") + mesh + ".msh")) << mesh;
}

} // namespace
