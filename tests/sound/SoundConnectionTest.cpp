// Connecting without the add-on: no handle, or no "OrbiterSound.dll" among the loaded modules. Both
// give -1 and one log entry; the client never loads the add-on itself. With the add-on: every routine
// found lands in its own slot.
#include "SoundClientFixture.h"
#include "SoundTestSupport.h"
#include "host/Addons.h"
#include "host/Simulation.h"

namespace soundtest
{
namespace
{

TEST_F(SoundClientTest, ANullHandleIsRefusedBeforeTheAddOnIsLookedFor)
{
    EXPECT_EQ(ConnectToOrbiterSoundDLL3(nullptr), -1);
    EXPECT_EQ(logLines(folder), expectedLog({ERR01_NULL_HANDLE}));
}

TEST_F(SoundClientTest, WithoutTheAddOnLoadedTheConnectionFailsAndLoadsNothing)
{
    // The add-on lies in the simulator's Modules/ folder, but nobody activated it.
    ASSERT_TRUE(folder.exists("Modules/OrbiterSound.dll"));
    int vessel = 0;
    EXPECT_EQ(ConnectToOrbiterSoundDLL3(&vessel), -1);
    EXPECT_EQ(soundModule, nullptr);
    EXPECT_EQ(GetModuleHandleA("OrbiterSound.dll"), nullptr);
    EXPECT_EQ(logLines(folder), expectedLog({ERR01_NOT_ACTIVE}));
}

TEST_F(SoundClientTest, EachRoutineLandsInItsOwnSlotInLookupOrder)
{
    host::Simulation sim(".");
    host::ActiveAddons addons(sim);
    host::Result activated = addons.activate("OrbiterSound");
    ASSERT_TRUE(activated.ok) << activated.message;
    int vessel = 0;
    EXPECT_EQ(ConnectToOrbiterSoundDLL3(&vessel), 0);

    const char *const lookupOrder[SOUND_ROUTINE_COUNT] = {
        "LoadVesselWaveOBSound3", "PlayVesselWaveOBSound3", "PlayVesselExclusiveWaveOBSound3",
        "StopVesselWave3",        "IsPlayingVesselWave3",   "IsPlayingRadioVesselWave",
        "SoundOption3",           "SetFrequency",           "GetVesselSoundID3",
        "ReplaceStockOBSound3",   "GetVersionOBSound3",
    };
    HMODULE addon = GetModuleHandleA("OrbiterSound.dll");
    ASSERT_NE(addon, nullptr);
    EXPECT_EQ(soundModule, addon);
    for (int slot = 0; slot < SOUND_ROUTINE_COUNT; slot++) {
        FARPROC routine = GetProcAddress(addon, lookupOrder[slot]);
        ASSERT_NE(routine, nullptr) << lookupOrder[slot];
        EXPECT_EQ(soundRoutines[slot], routine)
            << "slot " << slot + 1 << " should hold " << lookupOrder[slot];
    }
}

} // namespace
} // namespace soundtest
