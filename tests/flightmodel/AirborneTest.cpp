// In the air: lift equal to weight at the angle of attack the wing table gives, and the attitude
// inputs moving the control surfaces and turning the aircraft the way the pilot means.
#include <algorithm>
#include <cmath>

#include "FlightTest.h"
#include "host/flight/AirLoads.h"

using namespace flighttest;
using host::flight::AttitudeAxis;

namespace
{

class Airborne : public FlightTest
{
protected:
    // A RUDERO in level flight, gear up, its nose aoa above the flight path, engines off.
    ::Vessel &levelFlight(double alt, double speed, double aoa, const std::string &name = "R1")
    {
        return create(flyingLines(alt, speed, aoa * DEG, false), name);
    }
    double weight(const ::Vessel &v) const
    {
        return v.totalMass() * length(host::flight::gravityAt(v.state.rpos));
    }

    // Mean vertical acceleration over the next quarter of a second, before drag has slowed the
    // vessel (and so its lift) by much.
    double verticalAcceleration(const ::Vessel &v)
    {
        double vs0 = data(v).verticalSpeed;
        run(0.25);
        return (data(v).verticalSpeed - vs0) / 0.25;
    }
};

struct LevelCase {
    double altitude, speed;
};
const LevelCase LEVEL_CASES[] = {{3000, 150}, {3000, 200}, {8000, 220}, {500, 120}};

TEST_F(Airborne, LiftCarriesTheWeightAtTheAngleOfAttackTheWingTableGives)
{
    for (const LevelCase &c : LEVEL_CASES) {
        SCOPED_TRACE(testing::Message() << c.altitude << " m, " << c.speed << " m/s");
        ::Vessel &probe = levelFlight(c.altitude, c.speed, 0, "probe");
        double q = 0.5 * host::flight::airAt(c.altitude).density * c.speed * c.speed;
        double aoa = aoaForLift(probe, weight(probe), q);
        sim.deleteVessel(&probe);
        const double offsets[] = {0, -2 * RAD, 2 * RAD};
        double accel[3];
        for (int k = 0; k < 3; k++) {
            ::Vessel &v = levelFlight(c.altitude, c.speed, aoa + offsets[k]);
            EXPECT_NEAR(data(v).aoa, aoa + offsets[k], 1e-6); // the scenario line rounds
            accel[k] = verticalAcceleration(v);
            sim.deleteVessel(&v);
        }
        EXPECT_NEAR(accel[0], 0.0, 0.1) << "aoa " << aoa * DEG;
        EXPECT_LT(accel[1], -2.0); // less angle, less lift: it sinks
        EXPECT_GT(accel[2], 2.0);  // more angle: it climbs
    }
}

// The module's cockpit animations, by creation order: the stick's pitch and roll, the pedals.
constexpr UINT ANIM_STICK_PITCH = 9, ANIM_STICK_ROLL = 10, ANIM_PEDAL = 12;

struct InputCase {
    const char *what;
    AttitudeAxis axis;
    double level;
    AIRCTRL_TYPE surface;
    int modeBit;                             // the aerodynamic control mode's bit for the surface
    UINT cockpitAnim;                        // the control the module moves with this input
    double pitchTurn, bankTurn, headingTurn; // expected sign of each change, 0: not checked
};
const InputCase INPUT_CASES[] = {
    {"pitch up", host::flight::AXIS_PITCH, 1, AIRCTRL_ELEVATOR, 1, ANIM_STICK_PITCH, 1, 0, 0},
    {"pitch down", host::flight::AXIS_PITCH, -1, AIRCTRL_ELEVATOR, 1, ANIM_STICK_PITCH, -1, 0, 0},
    {"bank right", host::flight::AXIS_BANK, 1, AIRCTRL_AILERON, 4, ANIM_STICK_ROLL, 0, 1, 0},
    {"bank left", host::flight::AXIS_BANK, -1, AIRCTRL_AILERON, 4, ANIM_STICK_ROLL, 0, -1, 0},
    {"yaw right", host::flight::AXIS_YAW, 1, AIRCTRL_RUDDER, 2, ANIM_PEDAL, 0, 0, 1},
    {"yaw left", host::flight::AXIS_YAW, -1, AIRCTRL_RUDDER, 2, ANIM_PEDAL, 0, 0, -1},
};

double surfaceLevel(::Vessel &v, AIRCTRL_TYPE type)
{
    return v.iface->GetControlSurfaceLevel(type);
}

// With the aerodynamic control mode on for its axis, an input moves the surface by one full travel
// a second, as the simulator moves it, and turns the aircraft the way the pilot means.
TEST_F(Airborne, AttitudeInputsDeflectTheSurfacesWithTheirDelayAndTurnTheAircraftTheRightWay)
{
    for (const InputCase &c : INPUT_CASES) {
        SCOPED_TRACE(c.what);
        ::Vessel &probe = levelFlight(3000, 150, 0, "probe");
        double aoa = aoaForLift(probe, weight(probe), 0.5 * host::flight::airAt(3000).density * 150 * 150);
        sim.deleteVessel(&probe);
        ::Vessel &v = levelFlight(3000, 150, aoa);
        host::flight::setAeroControlMode(v, c.modeBit);
        const host::flight::FlightData before = data(v);
        ASSERT_TRUE(host::flight::setAttitude(v, c.axis, c.level));
        run(0.5);
        EXPECT_NEAR(surfaceLevel(v, c.surface), 0.5 * c.level, 1e-9); // half way after half a second
        run(0.5);
        const host::flight::FlightData after = data(v);
        // The module sees the input as its groups' levels, and the surfaces with their animations move.
        EXPECT_EQ(host::flight::attitudeInput(v, c.axis), c.level);
        for (AIRCTRL_TYPE t : {AIRCTRL_ELEVATOR, AIRCTRL_RUDDER, AIRCTRL_AILERON, AIRCTRL_FLAP})
            EXPECT_NEAR(surfaceLevel(v, t), t == c.surface ? c.level : 0.0, 1e-9) << "surface type " << t;
        int moved = 0;
        for (const host::ControlSurface &cs : v.controlSurfaces)
            if (cs.type == c.surface && cs.anim < v.animations.size()) {
                EXPECT_NEAR(v.animations[cs.anim].state, c.level > 0 ? 1.0 : 0.0, 1e-9);
                moved++;
            }
        EXPECT_EQ(moved, c.surface == AIRCTRL_AILERON ? 2 : 1);
        // The module reads the same levels and moves the stick or the pedals all the way.
        ASSERT_LT(c.cockpitAnim, v.animations.size());
        EXPECT_EQ(v.animations[c.cockpitAnim].state, c.level > 0 ? 1.0 : 0.0);
        if (c.pitchTurn) {
            EXPECT_GT(c.pitchTurn * (after.pitch - before.pitch), 1 * RAD);
        }
        if (c.bankTurn) {
            EXPECT_GT(c.bankTurn * after.bank, 2 * RAD);
        }
        if (c.headingTurn) {
            EXPECT_GT(c.headingTurn * remainder(after.heading - before.heading, 2 * PI), 0.2 * RAD);
        }
        // Neutral again: the surfaces follow, at the same rate.
        host::flight::setAttitude(v, c.axis, 0);
        run(0.5);
        EXPECT_NEAR(surfaceLevel(v, c.surface), 0.5 * c.level, 1e-9);
        run(0.5);
        EXPECT_NEAR(surfaceLevel(v, c.surface), 0.0, 1e-9);
        sim.deleteVessel(&v);
    }
}

// The simulator starts a vessel with the aerodynamic control mode off: the pilot's input works the
// attitude thruster groups (and the module's stick with them) but no control surface, and a mode bit
// lets through only its own axis.
TEST_F(Airborne, WithoutTheAerodynamicControlModeTheInputsMoveNoSurface)
{
    ::Vessel &v = levelFlight(3000, 150, 4);
    for (int mode : {0, 1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "AFC mode " << mode);
        host::flight::setAeroControlMode(v, mode);
        for (const InputCase &c : INPUT_CASES) {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(host::flight::setAttitude(v, c.axis, c.level));
            run(1.0);
            EXPECT_EQ(v.animations[c.cockpitAnim].state, c.level > 0 ? 1.0 : 0.0);
            EXPECT_NEAR(surfaceLevel(v, c.surface), (mode & c.modeBit) ? c.level : 0.0, 1e-9);
            host::flight::setAttitude(v, c.axis, 0);
            run(1.0);
        }
    }
}

// Surface levels never come from the thruster groups: a module (or anyone) setting its rotation
// groups moves no surface, even with the aerodynamic control mode on.
TEST_F(Airborne, GroupLevelsSetOutsideThePilotsInputMoveNoSurface)
{
    ::Vessel &v = levelFlight(3000, 150, 4);
    host::flight::setAeroControlMode(v, 7);
    for (THGROUP_TYPE t : {THGROUP_ATT_PITCHUP, THGROUP_ATT_YAWRIGHT, THGROUP_ATT_BANKRIGHT})
        ASSERT_TRUE(v.setGroupLevel(t, 1));
    run(1.0);
    for (AIRCTRL_TYPE t : {AIRCTRL_ELEVATOR, AIRCTRL_RUDDER, AIRCTRL_AILERON})
        EXPECT_EQ(surfaceLevel(v, t), 0.0) << "surface type " << t;
}

// The module's own setting is the surface's lasting target: the level follows it with the delay, the
// pilot's input adds to it, and the sum stops at full deflection.
TEST_F(Airborne, ModuleSettingsAreTargetsTheLevelFollowsAndTheInputAddsTo)
{
    ::Vessel &v = levelFlight(3000, 150, 4);
    host::flight::setAeroControlMode(v, 1);
    v.iface->SetControlSurfaceLevel(AIRCTRL_ELEVATOR, 0.6);
    EXPECT_EQ(surfaceLevel(v, AIRCTRL_ELEVATOR), 0.0); // nothing moves before the step
    sim.step(0.1);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATOR), 0.1, 1e-12);
    run(1.0);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATOR), 0.6, 1e-12);
    host::flight::setAttitude(v, host::flight::AXIS_PITCH, 0.7);
    run(1.0);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATOR), 1.0, 1e-12); // 0.6 + 0.7, stopped at 1
    v.iface->SetControlSurfaceLevel(AIRCTRL_ELEVATOR, 5);       // clamped to 1, then less the input
    host::flight::setAttitude(v, host::flight::AXIS_PITCH, -0.5);
    run(1.0);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATOR), 0.5, 1e-12);
    // Flaps have no input: only the module moves them.
    v.iface->SetControlSurfaceLevel(AIRCTRL_FLAP, -1);
    run(0.5);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_FLAP), -0.5, 1e-12);
}

TEST_F(Airborne, TrimMovesTheTrimSurfaceAndPitchesUp)
{
    ::Vessel &v = levelFlight(3000, 150, 4);
    ASSERT_TRUE(host::flight::setTrim(v, 1));
    const double pitch0 = data(v).pitch;
    run(0.5);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATORTRIM), 0.5, 1e-9);
    EXPECT_EQ(surfaceLevel(v, AIRCTRL_ELEVATOR), 0.0);
    run(2.0);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATORTRIM), 1.0, 1e-9);
    EXPECT_GT(data(v).pitch - pitch0, 1 * RAD);
    host::flight::setTrim(v, 7); // out of range: clamped to full trim
    run(1.0);
    EXPECT_NEAR(surfaceLevel(v, AIRCTRL_ELEVATORTRIM), 1.0, 1e-9);
}

} // namespace
