// Connecting without the add-on: no handle, or no "OrbiterSound.dll" among the loaded modules. Both
// give -1 and one log entry; the client never loads the add-on itself.
#include "SoundClientFixture.h"
#include "SoundTestSupport.h"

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

} // namespace
} // namespace soundtest
