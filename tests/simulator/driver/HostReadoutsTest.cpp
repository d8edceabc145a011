// What the driver reads and does through the SDK, against the host: a RUDERO ready for take-off, as
// the real simulator showed it to the driver (its flight status, attitude, touchdown points, 28
// thrusters and their levels), and keys sent as the driver sends them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SimTest.h"
#include "VesselAPI.h"
#include "host/Vessel.h"

namespace
{

const std::vector<std::string> READY_FOR_TAKE_OFF = {
    "STATUS Landed Earth", "POS -80.6758964 28.5227640", "HEADING 150.00",  "PRPLEVEL 0:1.000000",
    "GEAR 1 1.0000",       "CANOPY1 0 0.0000",           "CANOPY2 0 0.0000"};
const DWORD RUDERO_THRUSTERS = 28;

class HostReadouts : public testsupport::SimTest
{
protected:
    VESSEL &rudero()
    {
        if (!ship) {
            host::Result error;
            ::Vessel *v = sim.createVessel("Rudero-1", "RUDERO", READY_FOR_TAKE_OFF, &error);
            if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
            ship = v->iface;
        }
        return *ship;
    }
    VESSEL *ship = nullptr;
};

void expectPoint(const VECTOR3 &p, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
    EXPECT_DOUBLE_EQ(p.z, z);
}

} // namespace

TEST_F(HostReadouts, ALandedShipAtRestIsLandedAndStill)
{
    VESSEL &v = rudero();
    sim.run(0.5, 0.05);
    EXPECT_EQ(v.GetFlightStatus() & 1, 1u);
    EXPECT_EQ(v.GetGroundspeed(), 0.0);
    EXPECT_EQ(v.Version(), 1) << "a module's vessel is a VESSEL2";
}

TEST_F(HostReadouts, AShipInFlightMovesAtItsSpeed)
{
    VESSEL &v = rudero();
    VESSELSTATUS status;
    v.GetStatus(status);
    status.status = 0;
    status.rvel += _V(30, 0, 40); // on top of the ground's own motion, which the landed ship had
    v.DefSetState(&status);
    EXPECT_EQ(v.GetFlightStatus() & 1, 0u);
    EXPECT_DOUBLE_EQ(v.GetGroundspeed(), 50.0);
}

// Height above a sphere far larger than a kilometre: moved 1 km along each axis in turn, the three
// changes of altitude are the parts of that kilometre along the vertical, whatever the frame.
TEST_F(HostReadouts, TheAltitudeIsTheHeightAboveTheBody)
{
    VESSEL &v = rudero();
    VESSELSTATUS start;
    v.GetStatus(start);
    start.status = 0;
    v.DefSetState(&start);
    const double here = v.GetAltitude();
    EXPECT_LT(fabs(here), 10.0) << "on the runway, the centre is a few metres up at most";
    double squares = 0;
    for (int axis = 0; axis < 3; axis++) {
        VESSELSTATUS moved = start;
        moved.rpos.data[axis] += 1000.0;
        v.DefSetState(&moved);
        const double change = v.GetAltitude() - here;
        squares += change * change;
    }
    EXPECT_NEAR(sqrt(squares), 1000.0, 1.0);
}

TEST_F(HostReadouts, TouchdownPointsAreTheGearDownOnes)
{
    VESSEL &v = rudero();
    sim.step(0.05);
    VECTOR3 nose, left, right;
    v.GetTouchdownPoints(nose, left, right);
    expectPoint(nose, 0, -3.31, 5);
    expectPoint(left, -1.6, -2.72, -5);
    expectPoint(right, 1.6, -2.72, -5);
}

// Standing on its gear as the simulator showed it: the nose 2.513 degrees up (the nose leg is the
// longer), wings level, pointing where the scenario's HEADING says.
TEST_F(HostReadouts, AShipOnItsGearSitsNoseUpAlongItsHeading)
{
    VESSEL &v = rudero();
    sim.step(0.05);
    EXPECT_NEAR(v.GetPitch() * DEG, 2.513, 0.001);
    EXPECT_NEAR(v.GetBank() * DEG, 0.0, 0.001);
    double heading = -1;
    EXPECT_TRUE(oapiGetHeading(v.GetHandle(), &heading));
    EXPECT_NEAR(heading * DEG, 150.0, 0.001);
    int notAVessel = 0;
    heading = -1;
    EXPECT_FALSE(oapiGetHeading(&notAVessel, &heading));
    EXPECT_EQ(heading, -1) << "nothing written for a handle that is no vessel";
}

TEST_F(HostReadouts, EveryThrusterIsReachedByItsIndexOnce)
{
    VESSEL &v = rudero();
    ASSERT_EQ(v.GetThrusterCount(), RUDERO_THRUSTERS);
    std::set<THRUSTER_HANDLE> handles;
    for (DWORD i = 0; i < RUDERO_THRUSTERS; i++) {
        THRUSTER_HANDLE th = v.GetThrusterHandleByIndex(i);
        ASSERT_NE(th, nullptr) << i;
        handles.insert(th);
        EXPECT_EQ(v.GetThrusterLevel(th), 0.0) << "idle on the ground, thruster " << i;
    }
    EXPECT_EQ(handles.size(), (size_t)RUDERO_THRUSTERS);
    EXPECT_EQ(v.GetThrusterHandleByIndex(RUDERO_THRUSTERS), nullptr);
    // A level set through a handle is the one read through its index.
    v.SetThrusterLevel(v.GetThrusterHandleByIndex(3), 0.25);
    EXPECT_EQ(v.GetThrusterLevel(v.GetThrusterHandleByIndex(3)), 0.25);
}

// The manual's keys: D works the airlock, but not while Shift is held; K reaches the simulator too.
struct SentKey {
    DWORD key;
    DWORD held; // a modifier key held with it, or 0
    bool withState;
    int answer;
};

void PrintTo(const SentKey &k, std::ostream *out)
{
    *out << "key 0x" << std::hex << k.key << " held 0x" << k.held
         << (k.withState ? "" : " without a key state");
}

class HostKeys : public HostReadouts, public ::testing::WithParamInterface<SentKey>
{
};

TEST_P(HostKeys, ReachTheVesselWithTheirKeyState)
{
    const SentKey &k = GetParam();
    char kstate[256];
    std::memset(kstate, 0, sizeof(kstate));
    kstate[k.key] = (char)0x80;
    if (k.held) kstate[k.held] = (char)0x80;
    EXPECT_EQ(rudero().SendBufferedKey(k.key, true, k.withState ? kstate : nullptr), k.answer);
}

INSTANTIATE_TEST_SUITE_P(ManualKeys, HostKeys,
                         ::testing::Values(SentKey{OAPI_KEY_D, 0, true, 1}, SentKey{OAPI_KEY_D, 0, false, 1},
                                           SentKey{OAPI_KEY_D, OAPI_KEY_LSHIFT, true, 0},
                                           SentKey{OAPI_KEY_D, OAPI_KEY_LCONTROL, true, 0},
                                           SentKey{OAPI_KEY_D, OAPI_KEY_LALT, true, 1},
                                           SentKey{OAPI_KEY_K, 0, true, 0}));
