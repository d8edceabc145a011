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
    UINT cockpitAnim;                        // the control the module moves with this input
    double pitchTurn, bankTurn, headingTurn; // expected sign of each change, 0: not checked
};
const InputCase INPUT_CASES[] = {
    {"pitch up", host::flight::AXIS_PITCH, 1, AIRCTRL_ELEVATOR, ANIM_STICK_PITCH, 1, 0, 0},
    {"pitch down", host::flight::AXIS_PITCH, -1, AIRCTRL_ELEVATOR, ANIM_STICK_PITCH, -1, 0, 0},
    {"bank right", host::flight::AXIS_BANK, 1, AIRCTRL_AILERON, ANIM_STICK_ROLL, 0, 1, 0},
    {"bank left", host::flight::AXIS_BANK, -1, AIRCTRL_AILERON, ANIM_STICK_ROLL, 0, -1, 0},
    {"yaw right", host::flight::AXIS_YAW, 1, AIRCTRL_RUDDER, ANIM_PEDAL, 0, 0, 1},
    {"yaw left", host::flight::AXIS_YAW, -1, AIRCTRL_RUDDER, ANIM_PEDAL, 0, 0, -1},
};

TEST_F(Airborne, AttitudeInputsDeflectTheSurfacesAndTurnTheAircraftTheRightWay)
{
    for (const InputCase &c : INPUT_CASES) {
        SCOPED_TRACE(c.what);
        ::Vessel &probe = levelFlight(3000, 150, 0, "probe");
        double aoa = aoaForLift(probe, weight(probe), 0.5 * host::flight::airAt(3000).density * 150 * 150);
        sim.deleteVessel(&probe);
        ::Vessel &v = levelFlight(3000, 150, aoa);
        const host::flight::FlightData before = data(v);
        ASSERT_TRUE(host::flight::setAttitude(v, c.axis, c.level));
        run(1.0);
        const host::flight::FlightData after = data(v);
        // The module sees the input as its groups' levels, and the surfaces with their animations move.
        EXPECT_EQ(host::flight::attitudeInput(v, c.axis), c.level);
        int moved = 0;
        for (const host::ControlSurface &cs : v.controlSurfaces) {
            bool driven = cs.type == c.surface;
            EXPECT_EQ(cs.level, driven ? c.level : 0.0) << "surface type " << cs.type;
            if (driven && cs.anim < v.animations.size()) {
                EXPECT_EQ(v.animations[cs.anim].state, c.level > 0 ? 1.0 : 0.0);
                moved++;
            }
        }
        EXPECT_EQ(moved, c.surface == AIRCTRL_AILERON ? 2 : 1);
        // The module reads the same levels and moves the stick or the pedals all the way.
        ASSERT_LT(c.cockpitAnim, v.animations.size());
        EXPECT_EQ(v.animations[c.cockpitAnim].state, c.level > 0 ? 1.0 : 0.0);
        if (c.pitchTurn) {
            EXPECT_GT(c.pitchTurn * (after.pitch - before.pitch), 2 * RAD);
        }
        if (c.bankTurn) {
            EXPECT_GT(c.bankTurn * after.bank, 5 * RAD);
        }
        if (c.headingTurn) {
            EXPECT_GT(c.headingTurn * remainder(after.heading - before.heading, 2 * PI), 0.5 * RAD);
        }
        // Neutral again: the surfaces follow.
        host::flight::setAttitude(v, c.axis, 0);
        sim.step(STEP);
        for (const host::ControlSurface &cs : v.controlSurfaces)
            if (cs.type == c.surface && cs.anim < v.animations.size()) {
                EXPECT_EQ(cs.level, 0.0);
                EXPECT_EQ(v.animations[cs.anim].state, 0.5);
            }
        sim.deleteVessel(&v);
    }
}

// A module may make a second group of a type: the pilot's inputs set the first one, and the step
// moves the surfaces with that one too.
TEST_F(Airborne, SurfacesFollowTheFirstGroupOfEachType)
{
    ::Vessel &v = levelFlight(3000, 150, 0);
    for (THGROUP_TYPE t : {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN, THGROUP_ATT_YAWLEFT,
                           THGROUP_ATT_YAWRIGHT, THGROUP_ATT_BANKLEFT, THGROUP_ATT_BANKRIGHT})
        v.thrusterGroups.push_back(host::ThrusterGroup{t, {}});
    for (const InputCase &c : INPUT_CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host::flight::setAttitude(v, c.axis, c.level));
        sim.step(STEP);
        for (const host::ControlSurface &cs : v.controlSurfaces)
            if (cs.type == c.surface) {
                EXPECT_EQ(cs.level, c.level);
            }
        host::flight::setAttitude(v, c.axis, 0);
    }
}

TEST_F(Airborne, TrimMovesTheTrimSurfaceAndPitchesUp)
{
    ::Vessel &v = levelFlight(3000, 150, 4 * RAD);
    ASSERT_TRUE(host::flight::setTrim(v, 1));
    for (const host::ControlSurface &cs : v.controlSurfaces)
        EXPECT_EQ(cs.level, cs.type == AIRCTRL_ELEVATORTRIM ? 1.0 : 0.0);
    const double pitch0 = data(v).pitch;
    run(2.0);
    EXPECT_GT(data(v).pitch - pitch0, 1 * RAD);
    host::flight::setTrim(v, 7); // out of range: clamped to full trim
    for (const host::ControlSurface &cs : v.controlSurfaces)
        if (cs.type == AIRCTRL_ELEVATORTRIM) {
            EXPECT_EQ(cs.level, 1.0);
        }
}

// The body drag (cw, cross sections) is the drag model of a vessel without airfoils; a vessel with
// airfoils carries its drag in them, its control surfaces and its drag elements.
host::flight::Loads airLoads(::Vessel &v)
{
    const host::flight::BodyState s{v.state.rpos, v.state.rvel, v.state.rotation, v.state.vrot};
    host::flight::Loads loads;
    host::flight::addAirLoads(v, s, host::flight::airAt(host::flight::altitudeOf(s.pos)), loads);
    return loads;
}

TEST_F(Airborne, BodyDragActsOnlyOnAVesselWithoutAirfoils)
{
    const double alt = 3000, speed = 180, rho = host::flight::airAt(alt).density;
    ::Vessel &rudero = levelFlight(alt, speed, 0);
    ASSERT_FALSE(rudero.airfoils.empty());
    ASSERT_GT(rudero.cw[0] * rudero.crossSections.z, 0); // it sets body drag all the same
    const host::flight::Loads withCw = airLoads(rudero);
    for (double &cw : rudero.cw)
        cw *= 10;
    const host::flight::Loads tenfold = airLoads(rudero);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(tenfold.force.data[i], withCw.force.data[i]) << "force axis " << i;
        EXPECT_EQ(tenfold.torque.data[i], withCw.torque.data[i]) << "torque axis " << i;
    }

    host::Result error;
    ::Vessel *walker = sim.createVessel("W", "UMmu", flyingLines(alt, speed, 0, false), &error);
    ASSERT_NE(walker, nullptr) << error.message;
    ASSERT_TRUE(walker->airfoils.empty());
    const double cw[4] = {0.5, 0.8, 1.0, 1.2};
    std::copy(cw, cw + 4, walker->cw);
    walker->crossSections = _V(2, 3, 4);
    // Flying nose first: all of the flow meets the z cross section with cw(z+).
    const host::flight::Loads body = airLoads(*walker);
    EXPECT_NEAR(body.force.z, -0.5 * rho * speed * speed * 0.5 * 4, 1e-6);
    EXPECT_NEAR(body.force.x, 0.0, 1e-6);
    EXPECT_NEAR(body.force.y, 0.0, 1e-6);
}

} // namespace
