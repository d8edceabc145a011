// The virtual cockpit's set-up and how it meets the seat chosen with V.
#include "../flight/RuderoVesselTest.h"

namespace
{

using ruderotest::RuderoVesselTest;

class CockpitViews : public RuderoVesselTest
{
};

TEST_F(CockpitViews, LoadingTheVirtualCockpitSetsTheFrontSeatShiftRangeAndMfds)
{
    ::Vessel &v = create();
    v.calls.clear();
    EXPECT_TRUE(sim.loadVC(v, 0));

    std::vector<std::string> order;
    for (const host::CallRecord &c : v.calls)
        order.push_back(c.name);
    EXPECT_EQ(order,
              (std::vector<std::string>{"SetCameraDefaultDirection", "SetCameraOffset", "SetCameraShiftRange",
                                        "oapiVCSetNeighbours", "oapiVCRegisterMFD", "oapiVCRegisterMFD"}));
    EXPECT_EQ(v.cameraOffset.z, 5.4);
    EXPECT_EQ(v.cameraOffset.y, 0.7);
    EXPECT_EQ(v.cameraDefaultDirection.z, 1.0);
    EXPECT_EQ(v.cameraShiftRange[0].z, 0.1);
    EXPECT_EQ(v.cameraShiftRange[1].x, -0.2);
    EXPECT_EQ(v.cameraShiftRange[2].x, 0.2);
    EXPECT_TRUE(v.vcNeighboursSet);
    for (int n : v.vcNeighbours)
        EXPECT_EQ(n, -1);
    ASSERT_EQ(v.vcMfds.size(), 2u);
    EXPECT_EQ(v.vcMfds[0].mfd, MFD_LEFT);
    EXPECT_EQ(v.vcMfds[0].spec.nmesh, 1u);
    EXPECT_EQ(v.vcMfds[1].mfd, MFD_RIGHT);
    EXPECT_EQ(v.vcMfds[1].spec.nmesh, 1u);
    EXPECT_EQ(v.vcMfds[1].spec.ngroup, 63u);
}

TEST_F(CockpitViews, OtherPositionsAreAcceptedAndChangeNothing)
{
    ::Vessel &v = create();
    sim.pressKey(v, OAPI_KEY_V);
    v.calls.clear();
    for (int id : {1, 2, -1})
        EXPECT_TRUE(sim.loadVC(v, id)) << "position " << id;
    EXPECT_TRUE(v.calls.empty());
    EXPECT_EQ(v.cameraOffset.z, 3.8);
    EXPECT_TRUE(v.vcMfds.empty());
}

// A reload puts the eye in the front seat but leaves the index: the next V selects index 0 (the front
// seat again), the one after the rear seat.
TEST_F(CockpitViews, ReloadReturnsToTheFrontSeatAndKeepsTheViewIndex)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    sim.pressKey(v, OAPI_KEY_V);
    EXPECT_EQ(v.cameraOffset.z, 3.8);
    sim.loadVC(v, 0);
    EXPECT_EQ(v.cameraOffset.z, 5.4);
    EXPECT_EQ(r.cockpitViewIndex, 1);
    sim.pressKey(v, OAPI_KEY_V);
    EXPECT_EQ(r.cockpitViewIndex, 0);
    EXPECT_EQ(v.cameraOffset.z, 5.4);
    sim.pressKey(v, OAPI_KEY_V);
    EXPECT_EQ(r.cockpitViewIndex, 1);
    EXPECT_EQ(v.cameraOffset.z, 3.8);
}

// Only the two seats exist; any other index leaves the camera alone.
TEST_F(CockpitViews, ApplyingAnUnknownViewDoesNothing)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    v.calls.clear();
    for (int index : {2, -1, 1000})
        r.applyCockpitView(index);
    EXPECT_TRUE(v.calls.empty());
    r.applyCockpitView(1);
    EXPECT_EQ(v.cameraOffset.z, 3.8);
}

} // namespace
