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
    host::flight::Loads loads;
    host::flight::addAirLoads(v, {pos, along * speed, v.state.rotation, _V(0, 0, 0)},
                              host::flight::airAt(host::flight::altitudeOf(pos)), loads);
    return -dotp(loads.force, along);
}

TEST_F(Ground, VesselAtRestStandsOnItsGearAndStaysExactlyThere)
{
    ::Vessel &v = create(runwayLines());
    run(0.5);
    ASSERT_TRUE(v.state.landed);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(pointAltitude(v, i), 0.0, 1e-5)
            << "touchdown point " << i;               // 2 um: flat ground, round Earth
    EXPECT_NEAR(v.touchdownPoints[0].y, -3.31, 1e-9); // the gear is down
    // Nose gear longer than the main gear: the nose stands 0.59 m higher over 10 m.
    EXPECT_NEAR(data(v).pitch, atan2(0.59, 10.0), 1e-4);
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

// Full thrust, stick back. The wing's highest lift (0.82) could carry the RUDERO at about 73 m/s,
// but the nose wheel carries half the weight 10 m ahead of the main wheels, and the elevator first
// lifts it when its force times its lever on the main wheels outweighs what the wing leaves on the
// nose: the lift-off speed follows from that balance, and the run from thrust, mass and drag.
TEST_F(Ground, TakeOffRunAndLiftOffSpeedMatchWhatMassThrustAndWingPredict)
{
    ::Vessel &v = create(runwayLines());
    run(0.5);
    const double mass = v.totalMass(), g = length(host::flight::gravityAt(v.state.rpos));
    const double weight = mass * g, rho = host::flight::airAt(0).density;
    const host::Airfoil &w = wing(v);
    double thrust = 0, clMax = 0, elevator = 0, tailZ = 0;
    for (const host::Thruster &th : v.thrusters)
        thrust += th.maxThrust;
    for (double a = -20; a <= 30; a += 0.05)
        clMax = std::max(clMax, wingLift(v, a * RAD));
    for (const host::ControlSurface &cs : v.controlSurfaces)
        if (cs.type == AIRCTRL_ELEVATOR) {
            elevator = cs.area * cs.dCl;
            tailZ = cs.ref.z;
        }
    const double mainZ = v.touchdownPoints[1].z, groundAoa = data(v).pitch;
    const double clGround = wingLift(v, groundAoa);
    // Moments about the main wheels, the nose wheel just free: tail force against weight less lift.
    const double qRotate = weight * -mainZ / (elevator * (mainZ - tailZ) + w.S * clGround * -mainZ);
    const double vRotate = sqrt(2 * qRotate / rho);
    const double vBest = sqrt(2 * weight / (rho * w.S * clMax));
    ASSERT_NEAR(clMax, 0.82, 1e-9);
    ASSERT_NEAR(thrust, 209060, 1e-6);

    const double k = rollingDrag(v, 100) / (100 * 100);
    const VECTOR3 start = v.state.rpos;
    host::flight::setThrottle(v, 1);
    host::flight::setAttitude(v, host::flight::AXIS_PITCH, 1); // stick fully back
    double rotateSpeed = -1, liftOffSpeed = -1, run = 0;
    for (int i = 0; i < 1200 && liftOffSpeed < 0; i++) {
        sim.step(STEP);
        if (rotateSpeed < 0 && pointAltitude(v, 0) > 0.05) rotateSpeed = data(v).airspeed;
        if (pointAltitude(v, 0) > 0.05 && pointAltitude(v, 1) > 0.05 && pointAltitude(v, 2) > 0.05) {
            liftOffSpeed = data(v).airspeed;
            run = length(v.state.rpos - start);
        }
    }
    ASSERT_GT(liftOffSpeed, 0) << "no lift-off within a minute";
    EXPECT_GT(liftOffSpeed, vBest); // never below what the wing's best can carry
    EXPECT_NEAR(rotateSpeed, vRotate, 0.05 * vRotate);
    EXPECT_LT(liftOffSpeed, 1.05 * rotateSpeed); // once the nose is up, the wing lifts it at once
    // Thrust less rolling friction gives a0; the air's drag k v^2 takes k v^2 / m from it, and the
    // run to the lift-off speed is -m / 2k ln(1 - k v^2 / (m a0)): about 12 % more than v^2 / 2 a0.
    // The friction eased by the wing's lift and the drag of the raised nose stay within 3 %.
    const double accel = thrust / mass - 0.02 * g;
    const double v2 = liftOffSpeed * liftOffSpeed;
    EXPECT_NEAR(run, -mass / (2 * k) * log(1 - k * v2 / (mass * accel)), 0.03 * run);
    EXPECT_NEAR(data(v).heading * DEG, 150.0, 0.1); // straight down the runway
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
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(pointAltitude(v, i), 0.0, 1e-5) << "belly point " << i;
    EXPECT_NEAR(v.touchdownPoints[1].y, -0.97, 1e-9);
    // On the belly the nose stands 0.47 m higher over 10 m, and the body far lower than on its gear.
    EXPECT_NEAR(data(v).pitch, atan2(0.47, 10.0), 1e-4);
    EXPECT_LT(data(v).altitude, 1.5);
    EXPECT_GT(data(v).altitude, 0.9);
}

// The place a vessel reports (longitude, latitude, its nose's heading) is that of where it is at
// every step in flight, and it comes to rest there, nose where it pointed. It slides on its belly
// away from the origin with its nose at 120 degrees, so that a place left at its defaults (the
// origin, facing north) shows.
TEST_F(Ground, ASlidingVesselReportsWhereItIsAndComesToRestThere)
{
    // Ry(120 degrees) turns the nose from north through east to a heading of 120 degrees.
    ::Vessel &v = create({"STATUS Orbiting Earth", "RPOS 0 1.6 0", "RVEL 2.598076 0 -1.5", "AROT 0 120 0",
                          "VROT 0 0 0", "PRPLEVEL 0:1", "GEAR 0 0.0000"});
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

// The crew add-on's walker stands on its feet, 0.9 m under its centre of gravity (springs aside), once
// it has come down from where a ship set it.
TEST_F(Ground, WalkerComesToRestOnItsFeet)
{
    host::Result error;
    ::Vessel *w =
        sim.createVessel("Walker", "UMmu", {"STATUS Orbiting Earth", "RPOS 0 3 0", "RVEL 0 0 0"}, &error);
    ASSERT_NE(w, nullptr) << error.message;
    ASSERT_TRUE(w->touchdownPointsSet);
    run(10.0);
    EXPECT_TRUE(w->state.landed);
    EXPECT_NEAR(data(*w).altitude, 0.9, 0.05);
}

} // namespace
