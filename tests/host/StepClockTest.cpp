// StepClockTest.cpp: the times a module reads in a step's callbacks, as the simulator hands them
// out: clbkPreStep gets the step's start, clbkPostStep its end, and oapiGetSimTime gives the start
// in both; the clock moves on once the step is over.
#include <gtest/gtest.h>

#include <string>

#include "ProbeTest.h"

namespace
{

class StepClockTest : public ProbeTest
{
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        loadScenario(probeScenario("P1:HostProbe\n  PROBE_CLOCKS\nEND\n"));
    }
};

TEST_F(StepClockTest, CallbacksReadTheStepsStartAndThePostStepIsHandedItsEnd)
{
    EXPECT_DOUBLE_EQ(oapiGetSimTime(), 0.0);
    // pre/post: simt, simdt, seconds of MJD since the start; now: oapiGetSimTime; step: oapiGetSimStep.
    const struct {
        double dt;
        const char *seen;
        double after; // oapiGetSimTime between this step and the next
    } steps[] = {
        {0.05, "pre 0.000 0.050 0.0000 now 0.000 step 0.050; post 0.050 0.050 0.0500 now 0.000 step 0.050",
         0.05},
        {0.05, "pre 0.050 0.050 0.0500 now 0.050 step 0.050; post 0.100 0.050 0.1000 now 0.050 step 0.050",
         0.10},
        {0.2, "pre 0.100 0.200 0.1000 now 0.100 step 0.200; post 0.300 0.200 0.3000 now 0.100 step 0.200",
         0.30},
    };
    for (const auto &s : steps) {
        sim.step(s.dt);
        EXPECT_EQ(sim.debugString(), s.seen);
        EXPECT_NEAR(oapiGetSimTime(), s.after, 1e-12);
        EXPECT_NEAR(sim.simTime(), s.after, 1e-12);
    }
}

} // namespace
