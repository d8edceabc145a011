// OapiFunctionsTest.cpp: oapi functions and VESSEL queries that modules rely on: names, lookups,
// frames, drag helpers, random numbers, the debug line, handles the host did not give out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ProbeTest.h"
#include "VesselAPI.h"

namespace
{

// Exercises the oapi calls and the VESSEL interface on a scenario of two vessels, P1 with a
// half-full tank and LongName-2 turned about all three axes far from the Earth's centre. The
// scenario is loaded afresh before each fixture test, so a changed mass or animation does not
// carry over. Results are checked against the host's own records, against an inverse call or
// against worked figures. The drag formulas need no vessel and run without the fixture.
class OapiTest : public ProbeTest
{
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        // The order of the blocks fixes the vessel indices, P1 at 0 and LongName-2 at 1. Half of
        // the probe's 100 kg tank gives the 50 kg that the mass test adds.
        loadScenario(probeScenario(
            "P1:HostProbe\n  PRPLEVEL 0:0.5\nEND\nLongName-2:HostProbe\n  STATUS Orbiting Earth\n"
            "  RPOS 4500000 3000000 -3500000\n  AROT 30 -45 60\nEND\n"));
    }
};

TEST_F(OapiTest, ObjectNameIsCutToTheBufferAndTerminated)
{
    OBJHANDLE h = &vessel("LongName-2");
    // The size includes the terminator: 5 leaves room for "Long", and 11 just holds the ten
    // characters of the full name.
    struct {
        int n;
        const char *expected;
    } cases[] = {{1, ""}, {2, "L"}, {5, "Long"}, {11, "LongName-2"}, {64, "LongName-2"}};
    for (const auto &c : cases) {
        char buf[64];
        // The filler makes a write beyond the stated size visible.
        memset(buf, '#', sizeof(buf));
        oapiGetObjectName(h, buf, c.n);
        EXPECT_STREQ(buf, c.expected) << c.n;
        // With a size of 64, buf[c.n] would lie outside the array.
        if (c.n < 63) {
            EXPECT_EQ(buf[c.n], '#') << "wrote past " << c.n;
        }
    }
    // With size 0 not even a terminator may be written.
    char untouched[4] = "abc";
    oapiGetObjectName(h, untouched, 0);
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(OapiTest, VesselsAreFoundByNameWithoutRegardToCase)
{
    char name[] = "longname-2";
    EXPECT_EQ(oapiGetObjectByName(name), (OBJHANDLE)&vessel("LongName-2"));
    char freeName[] = "Nobody";
    EXPECT_EQ(oapiGetObjectByName(freeName), nullptr);
    EXPECT_EQ(oapiGetVesselByIndex(1), (OBJHANDLE)&vessel("LongName-2"));
    // Two vessels, so 2 is the first index past the end; it and a negative one both give null.
    EXPECT_EQ(oapiGetVesselByIndex(2), nullptr);
    EXPECT_EQ(oapiGetVesselByIndex(-1), nullptr);
    EXPECT_EQ(oapiGetVesselInterface(&vessel("P1")), vessel("P1").iface);
}

TEST_F(OapiTest, FramesConvertBothWays)
{
    VESSEL *v = vessel("LongName-2").iface;
    VECTOR3 local = _V(1, -2, 3), rel, back, pos;
    v->Local2Rel(local, rel);
    oapiGetGlobalPos(v->GetHandle(), &pos);
    EXPECT_NEAR(pos.x, 4500000, 1e-6); // RPOS: from the Earth's centre, in the global frame
    v->Global2Local(rel, back);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(back.data[i], local.data[i], 1e-9);
    VECTOR3 rotated;
    // Rotation alone must equal the full conversion less the vessel's position.
    v->GlobalRot(local, rotated);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(rotated.data[i], rel.data[i] - pos.data[i], 1e-9);
    EXPECT_NEAR(length(rotated), length(local), 1e-9); // a rotation keeps lengths
    MATRIX3 R;
    // Setting the matrix just read must leave the attitude as it was, so the angles are still the
    // scenario's AROT, now in radians.
    v->GetRotationMatrix(R);
    v->SetRotationMatrix(R);
    VESSELSTATUS vs;
    v->GetStatus(vs);
    EXPECT_NEAR(vs.arot.x, 30 * RAD, 1e-9);
    EXPECT_NEAR(vs.arot.y, -45 * RAD, 1e-9);
    EXPECT_NEAR(vs.arot.z, 60 * RAD, 1e-9);
}

TEST_F(OapiTest, EmptyMassIsOneValueForBothInterfaces)
{
    OBJHANDLE h = &vessel("P1");
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(h), 1000);
    // Set through the oapi function and read through VESSEL; the total then adds the 50 kg of
    // propellant.
    oapiSetEmptyMass(h, 850);
    EXPECT_DOUBLE_EQ(vessel("P1").iface->GetEmptyMass(), 850);
    EXPECT_DOUBLE_EQ(vessel("P1").iface->GetMass(), 850 + 50);
}

TEST(OapiDrag, InducedAndWaveDragFollowTheirFormulas)
{
    // The first argument squared over pi times the other two: 0.25 / 10.05, about 0.025. A zero
    // second argument gives 0 instead of a division by zero.
    EXPECT_NEAR(oapiGetInducedDrag(0.5, 4, 0.8), 0.25 / (PI * 4 * 0.8), 1e-12);
    EXPECT_EQ(oapiGetInducedDrag(0.5, 0, 0.8), 0.0);
    // Zero up to 0.7, a straight rise to 0.1 at 0.9 (so 0.05 at 0.8), level up to 2.0, then
    // falling: at 3.0 it is 0.1 * 1.732 / 2.828, about 0.061.
    struct {
        double M, expected;
    } cases[] = {{0.5, 0}, {0.8, 0.05}, {0.9, 0.1}, {1.1, 0.1}, {3.0, 0.1 * sqrt(4.0 - 1) / sqrt(9.0 - 1)}};
    for (const auto &c : cases)
        EXPECT_NEAR(oapiGetWaveDrag(c.M, 0.7, 0.9, 2.0, 0.1), c.expected, 1e-12) << c.M;
}

TEST_F(OapiTest, RandomNumbersRepeatFromRunToRun)
{
    host::Simulation other(".");
    double first[5];
    for (double &x : first) {
        x = oapiRand(); // the newest simulation is current
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Back to the fixture's simulation, which has drawn nothing yet in this test; its first five
    // numbers must equal the other's.
    sim.makeCurrent();
    for (double x : first)
        EXPECT_EQ(oapiRand(), x);
    EXPECT_NE(first[0], first[1]);
}

TEST_F(OapiTest, DebugLineIsAWritableBufferTheHostReads)
{
    char *d = oapiDebugString();
    strcpy(d, "hello");
    EXPECT_EQ(sim.debugString(), "hello");
    // Without a terminator the host must stop at the buffer's size and not search on for one.
    memset(d, 'x', host::Simulation::DEBUG_BUFFER_SIZE); // no terminator left
    EXPECT_EQ(sim.debugString().size(), (size_t)host::Simulation::DEBUG_BUFFER_SIZE);
}

TEST_F(OapiTest, HandlesTheHostDidNotGiveAreRefused)
{
    int stray = 0;
    char *line = nullptr;
    EXPECT_FALSE(oapiReadScenario_nextline(&stray, line));
    char key[] = "KEY", value[] = "value";
    // Nothing to compare here: the calls only have to return with a handle that is no scenario, or
    // null.
    oapiWriteScenario_string(&stray, key, value);
    oapiWriteScenario_string(nullptr, key, value);
    VESSEL *v = vessel("P1").iface;
    EXPECT_FALSE(v->SetAnimation(1, 0.5)); // the probe made only animation 0
    EXPECT_TRUE(v->SetAnimation(0, 1.5));  // stored as given
    EXPECT_DOUBLE_EQ(vessel("P1").animations[0].state, 1.5);
    EXPECT_EQ(v->GetThrusterLevel(&stray), 0.0);
    EXPECT_EQ(v->GetAttachmentId(&stray), std::string());
    EXPECT_EQ(v->GetDockStatus(&stray), nullptr);
    VESSEL inert(&stray); // a handle that is no vessel: the interface does nothing
    EXPECT_STREQ(inert.GetName(), "");
    // The setter has no record to write to, so the mass reads 0 afterwards and not 5.
    inert.SetEmptyMass(5);
    EXPECT_EQ(inert.GetEmptyMass(), 0.0);
}

} // namespace
