// SoundClientFixture.h: the sound client linked into the test itself, with its module-wide state as a
// freshly loaded module has it, in a fresh simulator folder (where its log goes).
#pragma once

#include <gtest/gtest.h>

#include "SimFolder.h"
#include "SoundClient.h"

namespace soundtest
{

class SoundClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        soundModule = 0;
        for (FARPROC &routine : soundRoutines)
            routine = nullptr;
        soundLogCount = 0;
    }
    testsupport::SimFolder folder;
};

} // namespace soundtest
