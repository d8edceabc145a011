// The update after each step, run by the host: doors, touchdown points, the second engine pair, and
// the animations that follow the levers, the stick, the airbrake and the pedals.
#include "RuderoVesselTest.h"

namespace
{

using ruderotest::RuderoVesselTest;

class PostStep : public RuderoVesselTest
{
};

struct DoorKey {
    DWORD key;
    DoorState RUDERO::*state;
    double RUDERO::*proportion;
    UINT RUDERO::*animation;
};

const DoorKey DOORS[] = {
    {OAPI_KEY_G, &RUDERO::gearState, &RUDERO::gearProportion, &RUDERO::animGear},
    {OAPI_KEY_K, &RUDERO::canopy1State, &RUDERO::canopy1Proportion, &RUDERO::animCanopy1},
    {OAPI_KEY_J, &RUDERO::canopy2State, &RUDERO::canopy2Proportion, &RUDERO::animCanopy2},
};

// Each door opens in eight steps of 0.5 s, rests open in the ninth, and the others stay shut.
TEST_F(PostStep, EachDoorTravelsInFourSecondsAndRestsOneStepLater)
{
    for (const DoorKey &door : DOORS) {
        ::Vessel &v = create({}, "R" + std::to_string(door.key));
        RUDERO &r = rudero(v);
        sim.pressKey(v, door.key);
        for (int step = 1; step <= 8; step++) {
            sim.step(0.5);
            EXPECT_DOUBLE_EQ(r.*door.proportion, 0.125 * step) << "key " << door.key;
            EXPECT_EQ(r.*door.state, DOOR_OPENING);
            EXPECT_DOUBLE_EQ(animationState(v, r.*door.animation), 0.125 * step);
        }
        sim.step(0.5);
        EXPECT_EQ(r.*door.state, DOOR_OPEN) << "key " << door.key;
        EXPECT_EQ(r.*door.proportion, 1.0);
        for (const DoorKey &other : DOORS) {
            if (&other == &door) continue;
            EXPECT_EQ(r.*other.state, DOOR_CLOSED);
            EXPECT_EQ(r.*other.proportion, 0.0);
        }
        sim.deleteVessel(&v);
    }
}

TEST_F(PostStep, ReversingInMidTravelGoesBackFromThere)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    sim.pressKey(v, OAPI_KEY_G);
    sim.step(1.6); // 0.4
    sim.pressKey(v, OAPI_KEY_G);
    EXPECT_EQ(r.gearState, DOOR_CLOSING);
    sim.step(0.4);
    EXPECT_DOUBLE_EQ(r.gearProportion, 0.3);
    sim.step(10);
    EXPECT_EQ(r.gearProportion, 0.0);
    EXPECT_EQ(r.gearState, DOOR_CLOSING);
    sim.step(0); // a zero step moves nothing but still ends the motion
    EXPECT_EQ(r.gearState, DOOR_CLOSED);
}

// The touchdown points follow the legs one step behind: each step places them from the leg
// extension the step before derived, and loading derives it from the loaded gear, so that the
// first step places them where the gear stands.
TEST_F(PostStep, TouchdownPointsFollowTheLegsOneStepBehind)
{
    struct Case {
        const char *gearLine;
        double firstNose, firstMain;   // after the first step: from the loaded gear
        double secondNose, secondMain; // after the second step: from the gear after the first step
    };
    const Case cases[] = {
        {"GEAR 1 1.0", -3.31, -2.72, -3.31, -2.72},        {"GEAR 1 0.75", -2.375, -1.845, -2.375, -1.845},
        {"GEAR 1 0.5", -1.44, -0.97, -1.44, -0.97},        {"GEAR 0 0.0", -1.44, -0.97, -1.44, -0.97},
        {"GEAR 3 0.75", -2.375, -1.845, -2.4685, -1.9325}, // extending: 0.775 after the first step
        {"GEAR 2 1.0", -3.31, -2.72, -3.2165, -2.6325},    // retracting: 0.975 after the first step
    };
    int n = 0;
    for (const Case &c : cases) {
        ::Vessel &v = create({c.gearLine}, "R" + std::to_string(n++));
        sim.step(0.1);
        EXPECT_NEAR(v.touchdownPoints[0].y, c.firstNose, 1e-12) << c.gearLine;
        EXPECT_NEAR(v.touchdownPoints[1].y, c.firstMain, 1e-12) << c.gearLine;
        sim.step(0.1);
        EXPECT_NEAR(v.touchdownPoints[0].y, c.secondNose, 1e-12) << c.gearLine;
        EXPECT_NEAR(v.touchdownPoints[1].y, c.secondMain, 1e-12) << c.gearLine;
        EXPECT_NEAR(v.touchdownPoints[2].y, c.secondMain, 1e-12) << c.gearLine;
        EXPECT_EQ(v.touchdownPoints[0].z, 5.0);
        EXPECT_EQ(v.touchdownPoints[1].x, -1.6);
        EXPECT_EQ(v.touchdownPoints[2].x, 1.6);
        EXPECT_EQ(v.touchdownPoints[1].z, -5.0);
        sim.deleteVessel(&v);
    }
}

// The simulator lifts a landed vessel into free flight at every SetTouchdownPoints call, so the
// points are passed only when the legs move: never while a loaded gear rests, at every step of the
// legs' travel, and once at load when the loaded legs stand elsewhere than class set-up left them.
TEST_F(PostStep, TouchdownPointsArePassedOnlyWhenTheyMove)
{
    struct Case {
        const char *gearLine;
        size_t atLoad;     // calls while the scenario is read
        size_t inTenSteps; // calls in the ten steps that follow
    };
    const Case cases[] = {
        {"GEAR 1 1.0", 0, 0}, // parked on its wheels, as class set-up placed them
        {"GEAR 0 0.0", 1, 0}, // on its belly from the start
        {"GEAR 2 1.0", 0, 9}, // retracting: the legs rise at every step, the points one step behind
        {"GEAR 2 0.3", 1, 0}, // retracting, legs already in: only the doors move
    };
    int n = 0;
    for (const Case &c : cases) {
        ::Vessel &v = create({c.gearLine}, "T" + std::to_string(n++));
        EXPECT_EQ(callsNamed(v, "SetTouchdownPoints").size(), 1 + c.atLoad) << c.gearLine; // 1: class set-up
        v.calls.clear();
        for (int i = 0; i < 10; i++)
            sim.step(0.1);
        EXPECT_EQ(callsNamed(v, "SetTouchdownPoints").size(), c.inTenSteps) << c.gearLine;
        sim.deleteVessel(&v);
    }
}

// Above 95 % main thrust the second pair lights fully, below it goes out; exactly 95 % leaves it.
TEST_F(PostStep, SecondEnginePairSwitchesAtNinetyFivePercent)
{
    ::Vessel &v = create();
    struct Case {
        double mainLevel;
        double afterburner;
    };
    const Case sequence[] = {{0.5, 0}, {0.95, 0}, {0.96, 1}, {0.95, 1}, {1.0, 1}, {0.94, 0}, {0.95, 0}};
    for (const Case &c : sequence) {
        v.setGroupLevel(THGROUP_MAIN, c.mainLevel);
        sim.step(0.1);
        EXPECT_EQ(v.thrusters[2].level, c.afterburner) << "main " << c.mainLevel;
        EXPECT_EQ(v.thrusters[3].level, c.afterburner) << "main " << c.mainLevel;
        EXPECT_DOUBLE_EQ(animationState(v, rudero(v).animThrottle), c.mainLevel);
    }
}

TEST_F(PostStep, FullThrustLightsBothPairs)
{
    ::Vessel &v = create();
    v.setGroupLevel(THGROUP_MAIN, 1.0);
    sim.step(0.1);
    double thrust = 0;
    for (int i = 0; i < 4; i++)
        thrust += v.thrusters[i].level * v.thrusters[i].maxThrust;
    EXPECT_DOUBLE_EQ(thrust, 209060);
}

struct Control {
    const char *name;
    THGROUP_TYPE towardsOne, towardsZero;
    double RUDERO::*position;
    UINT RUDERO::*animations[2];
};

const Control CONTROLS[] = {
    {"stick pitch",
     THGROUP_ATT_PITCHUP,
     THGROUP_ATT_PITCHDOWN,
     &RUDERO::stickPitchPosition,
     {&RUDERO::animStickPitch, &RUDERO::animStickPitch}},
    {"stick roll",
     THGROUP_ATT_BANKRIGHT,
     THGROUP_ATT_BANKLEFT,
     &RUDERO::stickRollPosition,
     {&RUDERO::animStickRoll, &RUDERO::animStickRoll}},
    {"pedals",
     THGROUP_ATT_YAWRIGHT,
     THGROUP_ATT_YAWLEFT,
     &RUDERO::pedalPosition,
     {&RUDERO::animPedalA, &RUDERO::animPedalB}},
};

// Inputs step by step and where the control stands after each: only exact full or zero inputs move it.
TEST_F(PostStep, StickAndPedalsFollowOnlyFullOrNoInput)
{
    struct Input {
        double one, zero;
        double expected;
    };
    const Input sequence[] = {{1, 0, 1}, {0.3, 0, 1},   {0, 0, 0.5}, {0, 1, 0},   {0, 0.3, 0},
                              {1, 1, 0}, {0.3, 0.3, 0}, {1, 0.5, 1}, {0, 0.95, 1}};
    for (const Control &c : CONTROLS) {
        ::Vessel &v = create({}, c.name);
        RUDERO &r = rudero(v);
        for (const Input &in : sequence) {
            v.setGroupLevel(c.towardsOne, in.one);
            v.setGroupLevel(c.towardsZero, in.zero);
            sim.step(0.1);
            EXPECT_EQ(r.*c.position, in.expected) << c.name << " inputs " << in.one << ", " << in.zero;
            EXPECT_EQ(animationState(v, r.*c.animations[0]), in.expected) << c.name;
            EXPECT_EQ(animationState(v, r.*c.animations[1]), in.expected) << c.name;
        }
        // The other controls stay centred.
        for (const Control &other : CONTROLS) {
            if (&other == &c) continue;
            EXPECT_EQ(r.*other.position, 0.5) << other.name << " moved with " << c.name;
        }
        sim.deleteVessel(&v);
    }
}

TEST_F(PostStep, LeversAndAirbrakeFollowEveryStep)
{
    ::Vessel &v = create({"GEAR 3 0.4"});
    RUDERO &r = rudero(v);
    v.setGroupLevel(THGROUP_MAIN, 0.3);
    sim.pressKey(v, OAPI_KEY_B);
    sim.step(0.4);
    EXPECT_DOUBLE_EQ(animationState(v, r.animThrottle), 0.3);
    EXPECT_DOUBLE_EQ(animationState(v, r.animGearLever), 0.5);
    EXPECT_EQ(animationState(v, r.animAirbrake), 1.0);
    sim.pressKey(v, OAPI_KEY_B);
    sim.step(0.4);
    EXPECT_EQ(animationState(v, r.animAirbrake), 0.0);
    EXPECT_DOUBLE_EQ(animationState(v, r.animGearLever), 0.6);
}

} // namespace
