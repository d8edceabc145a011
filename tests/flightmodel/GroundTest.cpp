// The ground under the touchdown points: standing on the gear, the take-off run, a landing on the
// belly with the gear up.
#include <cmath>

#include "FlightTest.h"
#include "host/flight/AirLoads.h"

using namespace flighttest;

namespace
{

class Ground : public FlightTest
{
};

struct VesselStateCopy {
    VECTOR3 pos;
    MATRIX3 R;
};

// The air's force against a vessel rolling along its heading at speed, as it stands: for the RUDERO
// its wing and tail at the ground angle and its gear's drag element. It has airfoils, so no body
// drag.
double rollingDrag(::Vessel &v, double speed)
{
    const VECTOR3 pos = v.state.rpos;
    const VECTOR3 up = unit(pos - _V(0, -host::flight::EARTH_RADIUS, 0));
    const VECTOR3 nose = mul(v.state.rotation, _V(0, 0, 1));
    const VECTOR3 along = unit(nose - up * dotp(nose, up));
    host::flight::BodyLoads loads; // vessel frame
    host::flight::addAirLoads(v, {pos, along * speed, v.state.rotation, _V(0, 0, 0)},
                              host::flight::airAt(host::flight::altitudeOf(pos)), v.pmi * v.totalMass(), STEP,
                              loads);
    return -dotp(mul(v.state.rotation, loads.force), along);
}

// The simulator stands a full RUDERO (30622 kg) on its gear with its centre 2.762 m over the ground
// and its nose 2.513 degrees up: each point sunk by its share of the weight over its spring.
TEST_F(Ground, VesselAtRestStandsOnItsGearAndStaysExactlyThere)
{
    ::Vessel &v = create(runwayLines());
    EXPECT_NEAR(v.iface->GetAltitude(), 2.762, 0.0005); // already as loaded
    run(0.5);
    ASSERT_TRUE(v.state.landed);
    EXPECT_NEAR(v.touchdownPoints[0].y, -3.31, 1e-9); // the gear is down
    EXPECT_NEAR(v.totalMass(), 30622, 1e-6);
    EXPECT_NEAR(data(v).altitude, 2.762, 0.0005);
    EXPECT_NEAR(data(v).pitch * DEG, 2.5129, 0.0005);
    EXPECT_NEAR(v.iface->GetAltitude(), data(v).altitude, 1e-9);
    EXPECT_NEAR(data(v).heading * DEG, 150.0, 1e-9);
    const VesselStateCopy before{v.state.rpos, v.state.rotation};
    run(20.0);
    EXPECT_TRUE(v.state.landed);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(v.state.rpos.data[i], before.pos.data[i]);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(v.state.rotation.data[i], before.R.data[i]);
}

// Loaded landed with the gear down, the vessel stands on its wheels from the very first step and
// stays there, exactly where it stands: no step lifts it off the ground.
TEST_F(Ground, ParkedVesselStandsOnItsWheelsFromTheFirstStep)
{
    ::Vessel &v = create(runwayLines());
    sim.step(STEP);
    EXPECT_NEAR(v.touchdownPoints[0].y, -3.31, 1e-9);
    EXPECT_NEAR(v.touchdownPoints[1].y, -2.72, 1e-9);
    ASSERT_TRUE(v.state.landed);
    const double height = data(v).altitude;
    EXPECT_GT(height, 2.7); // on the wheels, not on the belly
    for (int i = 0; i < (int)(30 / STEP); i++) {
        sim.step(STEP);
        ASSERT_TRUE(v.state.landed) << "lifted off at " << sim.simTime() << " s";
        ASSERT_EQ(data(v).altitude, height) << "at " << sim.simTime() << " s";
    }
}

// The flight data say "landed" while any wheel is on the ground: standing, on the whole take-off run
// (the nose wheel up, the main wheels still rolling) and no longer once the wheels are off.
TEST_F(Ground, TheLandedFlagHoldsUntilTheWheelsLeaveTheGround)
{
    ::Vessel &v = create(runwayLines());
    run(0.5);
    EXPECT_TRUE(data(v).landed);
    host::flight::setThrottle(v, 1);
    host::flight::setAttitude(v, host::flight::AXIS_PITCH, 1);
    auto lowestPoint = [&]() {
        return std::min(pointAltitude(v, 0), std::min(pointAltitude(v, 1), pointAltitude(v, 2)));
    };
    int rollingSteps = 0;
    for (int i = 0; i < 1200 && lowestPoint() < 0.5; i++) {
        sim.step(STEP);
        if (lowestPoint() < -0.005) { // a wheel pressed into the ground, carrying weight
            ASSERT_TRUE(data(v).landed) << "at " << sim.simTime() << " s, " << data(v).airspeed << " m/s";
            if (data(v).airspeed > 10) rollingSteps++;
        }
    }
    ASSERT_GE(lowestPoint(), 0.5) << "no lift-off within a minute";
    EXPECT_GT(rollingSteps, 100) << "the run was seen at speed";
    EXPECT_FALSE(data(v).landed);
}

TEST_F(Ground, GearUpLandingComesToRestOnTheBellyPoints)
{
    // The module moves its touchdown points to the belly from its first step with the gear up.
    ::Vessel &v = create(flyingLines(1.6, 3.0, 0, false));
    sim.step(0);
    ASSERT_NEAR(v.touchdownPoints[0].y, -1.44, 1e-9);
    ASSERT_NEAR(v.touchdownPoints[1].y, -0.97, 1e-9);
    double rest = -1;
    for (int i = 0; i < 1200 && rest < 0; i++) {
        sim.step(STEP);
        if (v.state.landed) rest = sim.simTime();
    }
    ASSERT_GT(rest, 0) << "still moving after a minute";
    EXPECT_GT(rest, 5.0); // five seconds in contact at the least
    EXPECT_NEAR(v.touchdownPoints[1].y, -0.97, 1e-9);
    // On the belly the simulator's RUDERO slides with its centre 0.90 to 0.96 m over the ground
    // and its nose 1.5 to 1.8 degrees up (the powered climb's trace from 24 s on).
    EXPECT_NEAR(data(v).altitude, 0.93, 0.05);
    EXPECT_NEAR(data(v).pitch * DEG, 1.65, 0.3);
}

// The simulator counts a vessel in ground contact as landed once it has touched for five seconds
// without thrust and stands still; thrust frees it at the end of the step it acts in.
TEST_F(Ground, LandsAfterFiveStillSecondsAndThrustFreesIt)
{
    std::vector<std::string> lines = flyingLines(3.0, 0, 0, true);
    ::Vessel &v = create(lines);
    double touched = -1, landed = -1;
    for (int i = 0; i < 400 && landed < 0; i++) {
        sim.step(STEP);
        bool c = false;
        for (int p = 0; p < 3; p++)
            c = c || pointAltitude(v, p) < 0;
        if (c && touched < 0) touched = sim.simTime();
        if (v.state.landed) landed = sim.simTime();
    }
    ASSERT_GT(touched, 0) << "never touched the ground";
    ASSERT_GT(landed, 0) << "not landed within 20 s";
    EXPECT_GT(landed - touched, 5.0 - 1e-9);
    EXPECT_LT(landed - touched, 8.0); // the springs settle within three seconds
    EXPECT_NEAR(data(v).altitude, 2.762, 0.005);
    const VECTOR3 at = v.state.rpos;
    host::flight::setThrottle(v, 1);
    sim.step(STEP);
    EXPECT_EQ(v.iface->GetFlightStatus() & 1, 0u);
    // That step still carried it: free, it would have moved by a half of 3.4 m/s^2 times the step squared.
    EXPECT_LT(length(v.state.rpos - at), 1e-4);
    sim.step(STEP);
    EXPECT_GT(v.iface->GetGroundspeed(), 0.05);
}

// The brakes work on the two main points only, raising their rolling friction (0.1) towards the
// sideways one (0.5); the nose point rolls free. Above 10 m/s, with each point sunk deeper than
// 0.1 m, each point's friction is mu times 0.1 m of its spring (20 times the empty mass per metre).
TEST_F(Ground, BrakesWorkOnTheMainPointsOnly)
{
    const struct {
        double brakes, mu; // the sum over the three points
    } cases[] = {{0.0, 0.1 + 2 * 0.1}, {0.5, 0.1 + 2 * 0.3}, {1.0, 0.1 + 2 * 0.5}};
    for (const auto &c : cases) {
        ::Vessel &v = create(runwayLines(), "B" + std::to_string((int)(c.brakes * 10)));
        run(0.1);
        // Set rolling at 30 m/s along the heading.
        const VECTOR3 up = unit(v.state.rpos - host::flight::earthCentre());
        const VECTOR3 nose = mul(v.state.rotation, _V(0, 0, 1));
        const VECTOR3 along = unit(nose - up * dotp(nose, up));
        v.state.landed = false;
        v.state.rvel = along * 30.0;
        host::flight::setBrakes(session, v, c.brakes);
        run(1.0); // the springs settle from the jolt
        const double v0 = data(v).airspeed, drag0 = rollingDrag(v, v0);
        run(2.0);
        const double v1 = data(v).airspeed, drag1 = rollingDrag(v, v1);
        ASSERT_GT(v1, 12.0);
        const double friction = c.mu * 0.1 * 20 * v.emptyMass;
        const double expected = (friction + 0.5 * (drag0 + drag1)) / v.totalMass() * 2.0;
        EXPECT_NEAR(v0 - v1, expected, 0.03 * expected) << "brakes " << c.brakes;
        sim.deleteVessel(&v, nullptr);
        sim.step(STEP);
    }
}

// The place a vessel reports (longitude, latitude, its nose's heading) is that of where it is at
// every step in flight, and it comes to rest there, nose where it pointed. It slides on its belly
// away from the origin with its nose at 120 degrees, so that a place left at its defaults (the
// origin, facing north) shows.
TEST_F(Ground, ASlidingVesselReportsWhereItIsAndComesToRestThere)
{
    // 3 m/s along the nose's heading of 120 degrees, 1.6 m up over the origin.
    host::FlyingState st;
    st.altitude = 1.6;
    st.east = 2.598076;
    st.north = -1.5;
    st.heading = 120;
    std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
    lines.insert(lines.end(), {"PRPLEVEL 0:1", "GEAR 0 0.0000"});
    ::Vessel &v = create(lines);
    VESSELSTATUS vs;
    VECTOR3 flown = _V(0, 0, 0); // the place at the last step in flight
    int flyingSteps = 0;
    for (int i = 0; i < 1200; i++) {
        sim.step(STEP);
        if (v.state.landed) break;
        // The flight data work the place out from the position and attitude as they are now.
        v.iface->GetStatus(vs);
        const host::flight::FlightData now = data(v);
        ASSERT_EQ(vs.vdata[0].x, now.longitude) << "at " << sim.simTime() << " s";
        ASSERT_EQ(vs.vdata[0].y, now.latitude) << "at " << sim.simTime() << " s";
        ASSERT_NEAR(vs.vdata[0].z, now.heading, 1e-9) << "at " << sim.simTime() << " s";
        flown = vs.vdata[0];
        flyingSteps++;
    }
    ASSERT_TRUE(v.state.landed) << "still moving after a minute";
    ASSERT_GT(flyingSteps, 20);
    EXPECT_NEAR(flown.z * DEG, 120, 5); // the slide hardly turns it
    // At rest within what one last step, slower than 0.25 m/s and 0.005 rad/s, moves and turns it.
    v.iface->GetStatus(vs);
    EXPECT_NEAR(vs.vdata[0].x, flown.x, 1e-8);
    EXPECT_NEAR(vs.vdata[0].y, flown.y, 1e-8);
    EXPECT_NEAR(vs.vdata[0].z, flown.z, 1e-3);
    EXPECT_NEAR(data(v).heading, vs.vdata[0].z, 1e-9);
}

// The crew add-on's walker stands on its feet, 0.9 m under its centre of gravity, once it has come
// down from where a ship set it: each foot sunk by its share of the weight (by the statics of the
// three feet) over its spring of 20 times the empty mass per metre.
TEST_F(Ground, WalkerComesToRestOnItsFeet)
{
    host::Result error;
    ::Vessel *w = sim.createVessel("Walker", "UMmu", flyingLines(3, 0, 0, false, sim.mjd()), &error);
    ASSERT_NE(w, nullptr) << error.message;
    ASSERT_TRUE(w->touchdownPointsSet);
    run(10.0);
    EXPECT_TRUE(w->state.landed);
    // Feet at z 0.6 and -0.4: 0.4 of the weight on the front one, 0.3 on each back one.
    const double sinkPerShare =
        w->totalMass() * length(host::flight::gravityAt(w->state.rpos)) / (20 * w->emptyMass);
    EXPECT_NEAR(data(*w).altitude, 0.9 - sinkPerShare * (0.4 * 0.4 + 2 * 0.3 * 0.3), 0.005);
}

} // namespace
