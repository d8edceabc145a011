// The vessel's sound set-up as the host runs it: RUDERO vessels made from the built module, with the
// sound add-on's stand-in activated or not, and with builds of it that each lack one routine.
#include "SimTest.h"
#include "RUDERO.h"
#include "SoundTestSupport.h"
#include "host/AddonRecords.h"
#include "host/Addons.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace soundtest
{
namespace
{

class VesselSoundTest : public testsupport::SimTest
{
protected:
    host::ActiveAddons addons{sim}; // after the simulation: unloaded before it ends

    ::Vessel &create(const std::string &name)
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", std::vector<std::string>(), &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    static int32_t soundIdOf(::Vessel &v) { return static_cast<RUDERO *>(v.iface)->soundId; }

    void activateStandIn()
    {
        host::Result r = addons.activate("OrbiterSound");
        ASSERT_TRUE(r.ok) << r.message;
    }
    void activateStandInLacking(const std::string &routine)
    {
        // The test builds lie in the built simulator's folder, not in the copy the test runs in.
        std::filesystem::path file =
            std::filesystem::path(folder.origin()) / "TestAddons" / ("lacks-" + routine) / "OrbiterSound.dll";
        host::Result r = addons.activateFile(file.make_preferred().string());
        ASSERT_TRUE(r.ok) << r.message;
    }

    // What a RUDERO with the given id asks of the add-on after registering, in order.
    static std::vector<std::string> setUpCalls(int id)
    {
        const std::string i = std::to_string(id);
        return {
            "ReplaceStockOBSound3(" + i + ", Sound\\Vessel\\KELDAROUTPOST\\ambient.wav, 15) = 1",
            "SoundOption3(" + i + ", 5, 0) = 1",
            "SoundOption3(" + i + ", 6, 0) = 1",
            "SoundOption3(" + i + ", 7, 1) = 1",
            "SoundOption3(" + i + ", 1, 0) = 1",
            "SoundOption3(" + i + ", 13, 1) = 1",
            "SoundOption3(" + i + ", 14, 1) = 1",
            "SoundOption3(" + i + ", 16, 0) = 1",
            "SoundOption3(" + i + ", 17, 0) = 1",
        };
    }
    static std::vector<std::string> registration(const std::string &vessel, int id)
    {
        std::vector<std::string> calls = {"GetVesselSoundID3(" + vessel + ") = " + std::to_string(id)};
        const std::vector<std::string> rest = setUpCalls(id);
        calls.insert(calls.end(), rest.begin(), rest.end());
        return calls;
    }
};

TEST_F(VesselSoundTest, WithoutTheAddOnAVesselLogsOneEntryAndHasNoId)
{
    ::Vessel &v = create("R1");
    EXPECT_EQ(soundIdOf(v), -1);
    EXPECT_EQ(logLines(folder), expectedLog({ERR01_NOT_ACTIVE}));
}

TEST_F(VesselSoundTest, ASecondVesselAppendsItsEntryWithoutASecondHeader)
{
    create("R1");
    sim.step(0.1);
    ::Vessel &second = create("R2");
    EXPECT_EQ(soundIdOf(second), -1);
    EXPECT_EQ(logLines(folder), expectedLog({ERR01_NOT_ACTIVE, ERR01_NOT_ACTIVE}));
}

TEST_F(VesselSoundTest, TheLogTakesAtMost101EntriesPerLoadOfTheModule)
{
    sim.setCallLogging(false);
    for (int i = 0; i < 103; i++)
        create("R" + std::to_string(i));
    std::vector<std::string> lines = logLines(folder);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ERR01_NOT_ACTIVE), 101);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LOG_STARTED), 1);

    // The next load of the module counts afresh and appends to the same log.
    sim.clear();
    create("Again");
    lines = logLines(folder);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ERR01_NOT_ACTIVE), 102);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LOG_STARTED), 1);
}

TEST_F(VesselSoundTest, WithTheAddOnTheVesselRegistersReplacesItsSoundAndSetsItsOptionsInOrder)
{
    activateStandIn();
    ::Vessel &v = create("Rudero-1");
    EXPECT_EQ(soundIdOf(v), 0);
    EXPECT_EQ(host::soundAddonRecord(), registration("Rudero-1", 0));
    EXPECT_FALSE(folder.exists(LOG_FILE)) << "nothing failed, so nothing is logged";
}

TEST_F(VesselSoundTest, EveryVesselRegistersWithItsOwnId)
{
    activateStandIn();
    ::Vessel &first = create("R1");
    ::Vessel &second = create("R2");
    EXPECT_EQ(soundIdOf(first), 0);
    EXPECT_EQ(soundIdOf(second), 1);
    std::vector<std::string> expected = registration("R1", 0);
    const std::vector<std::string> more = registration("R2", 1);
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(host::soundAddonRecord(), expected);
}

// The add-on keeps the wave name's pointer and reads it again after every step (and at its unload):
// the name must outlive the call that handed it over.
TEST_F(VesselSoundTest, TheWaveNameHandedOverStaysReadableAfterTheCall)
{
    activateStandIn();
    create("Rudero-1");
    create("Rudero-2"); // its start-up runs over the stack the first one's set-up used
    sim.run(0.5, 0.1);
    for (const std::string &line : host::soundAddonRecord())
        EXPECT_EQ(line.find("wave name of id"), std::string::npos) << line;
    addons.deactivateAll(); // the last reading, while both vessels still exist
}

// With no step between, only the reading at unload sees the names: it reports to stderr.
TEST_F(VesselSoundTest, TheWaveNameHandedOverStaysReadableUntilTheAddOnIsUnloaded)
{
    activateStandIn();
    create("Rudero-1");
    create("Rudero-2");
    testing::internal::CaptureStderr();
    addons.deactivateAll();
    const std::string unloadReport = testing::internal::GetCapturedStderr();
    EXPECT_EQ(unloadReport.find("wave name of id"), std::string::npos) << unloadReport;
}

TEST_F(VesselSoundTest, AnIdBeyond59IsKeptButUsedForNoCall)
{
    // The stand-in hands out ids without limit; the 61st vessel gets 60.
    activateStandIn();
    sim.setCallLogging(false);
    for (int i = 0; i < 60; i++)
        create("R" + std::to_string(i));
    ::Vessel &beyond = create("Beyond");
    EXPECT_EQ(soundIdOf(beyond), 60);
    const std::vector<std::string> record = host::soundAddonRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), "GetVesselSoundID3(Beyond) = 60");
    EXPECT_FALSE(folder.exists(LOG_FILE));
}

// An add-on lacking one routine, and what the vessel makes of it.
struct Lacking {
    const char *routine;
    const char *logged; // null: the vessel connects
};

void PrintTo(const Lacking &lacking, std::ostream *out)
{
    *out << "lacking " << lacking.routine;
}

class VesselSoundLackingTest : public VesselSoundTest, public ::testing::WithParamInterface<Lacking>
{
};

TEST_P(VesselSoundLackingTest, ConnectsOrLogsWhyNot)
{
    activateStandInLacking(GetParam().routine);
    ::Vessel &v = create("R1");
    if (GetParam().logged) {
        EXPECT_EQ(soundIdOf(v), -1);
        EXPECT_EQ(logLines(folder), expectedLog({GetParam().logged}));
        EXPECT_TRUE(host::soundAddonRecord().empty()) << "a refused add-on is asked nothing";
    } else {
        EXPECT_EQ(soundIdOf(v), 0);
        EXPECT_EQ(host::soundAddonRecord(), registration("R1", 0));
        EXPECT_FALSE(folder.exists(LOG_FILE));
    }
}

INSTANTIATE_TEST_SUITE_P(EachRoutine, VesselSoundLackingTest,
                         ::testing::Values(Lacking{"LoadVesselWaveOBSound3", ERR02_ROUTINES.c_str()},
                                           Lacking{"PlayVesselWaveOBSound3", ERR02_ROUTINES.c_str()},
                                           Lacking{"PlayVesselExclusiveWaveOBSound3", ERR02_ROUTINES.c_str()},
                                           Lacking{"StopVesselWave3", ERR02_ROUTINES.c_str()},
                                           Lacking{"IsPlayingVesselWave3", ERR02_ROUTINES.c_str()},
                                           Lacking{"IsPlayingRadioVesselWave", ERR02_ROUTINES.c_str()},
                                           Lacking{"SoundOption3", ERR02_ROUTINES.c_str()},
                                           Lacking{"SetFrequency", ERR02_ROUTINES.c_str()},
                                           Lacking{"ReplaceStockOBSound3", ERR02_ROUTINES.c_str()},
                                           Lacking{"GetVesselSoundID3", ERR03_NO_ID.c_str()},
                                           Lacking{"GetVersionOBSound3", nullptr}),
                         [](const ::testing::TestParamInfo<Lacking> &info) {
                             return std::string("Lacks") + info.param.routine;
                         });

} // namespace
} // namespace soundtest
