// Class set-up as the host records it: every definition call with its values, in order; and the
// members the host reads through pointers for the vessel's whole life.
#include "RuderoVesselTest.h"

#include <math.h>

namespace
{

using host::CallRecord;
using ruderotest::RuderoVesselTest;

// Matches a recorded call to an expected one, naming the first difference.
testing::AssertionResult sameCall(const CallRecord &actual, const CallRecord &expected)
{
    if (actual.name != expected.name)
        return testing::AssertionFailure() << "call " << actual.name << ", expected " << expected.name;
    if (actual.text != expected.text)
        return testing::AssertionFailure()
               << expected.name << " text \"" << actual.text << "\", expected \"" << expected.text << "\"";
    if (actual.args.size() != expected.args.size())
        return testing::AssertionFailure() << expected.name << " has " << actual.args.size()
                                           << " values, expected " << expected.args.size();
    for (size_t i = 0; i < expected.args.size(); i++)
        if (fabs(actual.args[i] - expected.args[i]) > 1e-12 * (1 + fabs(expected.args[i])))
            return testing::AssertionFailure() << expected.name << " value " << i << " is " << actual.args[i]
                                               << ", expected " << expected.args[i];
    return testing::AssertionSuccess();
}

// The recorded calls from the first one named first, as many as expected has.
void expectSequence(const ::Vessel &v, const std::vector<CallRecord> &expected)
{
    size_t start = 0;
    while (start < v.calls.size() && v.calls[start].name != expected.front().name)
        start++;
    ASSERT_LE(start + expected.size(), v.calls.size()) << "too few calls from " << expected.front().name;
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_TRUE(sameCall(v.calls[start + i], expected[i])) << "at definition " << i;
}

// The aerodynamic half, then lights, meshes and propellant: everything before the crew set-up.
std::vector<CallRecord> airframeAndLights(const RUDERO &r)
{
    const double none = -1; // the host's record of "no animation"
    return {
        {"SetSize", {11}, ""},
        {"SetEmptyMass", {22245}, ""},
        {"SetCW", {0.3, 0.3, 0.6, 0.9}, ""},
        {"SetWingAspect", {0.1}, ""},
        {"SetWingEffectiveness", {0.1}, ""},
        {"SetCrossSections", {50.49, 126.07, 9.59}, ""},
        {"SetRotDrag", {0.1, 0.1, 0.1}, ""},
        {"GetFlightModel", {1}, ""},
        {"SetPitchMomentScale", {0.0001}, ""},
        {"SetPMI", {33.6, 39.94, 10.01}, ""},
        {"SetTrimScale", {0.05}, ""},
        {"SetCameraOffset", {0, 0.7, 5.4}, ""},
        {"SetTouchdownPoints", {0, -3.31, 5, -1.6, -2.72, -5, 1.6, -2.72, -5}, ""},
        {"EnableTransponder", {1}, ""},
        {"CreateAirfoil3", {LIFT_VERTICAL, 0, 0.2, 0, 13.6, 113, 2.04}, ""},
        {"CreateAirfoil3", {LIFT_HORIZONTAL, 0, 0, -17, 3, 25, 1.0}, ""},
        {"CreateControlSurface", {AIRCTRL_ELEVATOR, 10, 0.4, 0, 0, -15, 3, (double)r.animElevator}, ""},
        {"CreateControlSurface", {AIRCTRL_RUDDER, 5, 0.2, 0, 2, -15, 1, (double)r.animRudder}, ""},
        {"CreateControlSurface", {AIRCTRL_AILERON, 10, 0.5, 15, 0, -15, 3, (double)r.animAileronRight}, ""},
        {"CreateControlSurface", {AIRCTRL_AILERON, 10, 0.5, -15, 0, -15, 4, (double)r.animAileronLeft}, ""},
        {"CreateControlSurface", {AIRCTRL_ELEVATORTRIM, 2, 0.3, 0, 0, -15, 3, none}, ""},
        {"CreateControlSurface", {AIRCTRL_FLAP, 24, 1.5, 0, 0, -1, 3, none}, ""},
        {"CreateVariableDragElement", {0, 8, 0, 0, 0}, ""},
        {"CreateVariableDragElement", {0, 0.8, 0, -1, 0}, ""},
        // shape, size, falloff, period, duration, time offset, active
        {"AddBeacon", {BEACONSHAPE_STAR, 0.25, 0.4, 0.8, 0.3, 0.6, 1}, ""},
        {"AddBeacon", {BEACONSHAPE_STAR, 0.25, 0.4, 0.8, 0.3, 0.4, 1}, ""},
        {"AddBeacon", {BEACONSHAPE_STAR, 0.25, 0.4, 0.8, 0.3, 0.2, 1}, ""},
        {"oapiLoadMeshGlobal", {}, "AZORVA1"},
        {"AddMesh", {}, "AZORVA1"},
        {"SetMeshVisibilityMode", {0, MESHVIS_ALWAYS}, ""},
        {"oapiLoadMeshGlobal", {}, "AZORVA1A"},
        {"AddMesh", {}, "AZORVA1A"},
        {"SetMeshVisibilityMode", {1, MESHVIS_VC}, ""},
        {"CreatePropellantResource", {8377, -1, 1}, ""},
        {"CreatePropellantResource", {0, -1, 1}, ""},
    };
}

// Thruster: position, direction, maximum thrust, propellant index, vacuum Isp, Isp at p_ref, p_ref.
CallRecord thruster(VECTOR3 pos, VECTOR3 dir, double thrust, double propellant, double isp)
{
    return {
        "CreateThruster", {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, thrust, propellant, isp, 0, 101400}, ""};
}

// Stream: thruster index, [position,] flags, srcsize, srcrate, v0, srcspread, lifetime, growthrate,
// atmslowdown, ltype, levelmap, lmin, lmax, atmsmap, amin, amax; the texture's name.
std::vector<double> contrail(double th)
{
    return {th, 0, 1.0, 1000, 100, 0.01, 0.5, 0.9, 1.0, 1, 3, 0.8, 1.8, 2, 1e-10, 1e-10};
}
std::vector<double> exhaust(double th, double x)
{
    return {th, x, -0.464, -10.7, 0, 1.5, 1000, 100, 0.01, 5.0, 0.3, 1.0, 1, 3, 0.3, 1.8, 1, 0.652, 0.272};
}

struct AttitudeGroup {
    THGROUP_TYPE type;
    VECTOR3 pos1, dir1, pos2, dir2;
};

// Everything after the crew set-up: engines, flames, streams and thruster groups.
std::vector<CallRecord> engines()
{
    std::vector<CallRecord> calls = {
        {"oapiRegisterParticleTexture", {}, "Contrail"},
        thruster(_V(-0.749, 0, -10.7), _V(0, 0, 1), 55600, 0, 50000),
        thruster(_V(0.749, 0, -10.7), _V(0, 0, 1), 55600, 0, 50000),
        thruster(_V(-0.749, 0, -10.7), _V(0, 0, 1), 48930, 0, 10000),
        thruster(_V(0.749, 0, -10.7), _V(0, 0, 1), 48930, 0, 10000),
        {"AddExhaust", {0, 4.33, 0.4}, "turbo_exh"},
        {"AddExhaust", {1, 4.33, 0.4}, "turbo_exh"},
        {"AddExhaust", {2, 10, 0.6}, "turbo_exh"},
        {"AddExhaust", {3, 10, 0.6}, "turbo_exh"},
        {"AddExhaustStream", contrail(0), "Contrail"},
        {"AddExhaustStream", contrail(1), "Contrail"},
        {"AddExhaustStream", exhaust(0, -0.763), ""},
        {"AddExhaustStream", exhaust(1, 0.763), ""},
        {"CreateThrusterGroup", {2, THGROUP_MAIN, 0, 1}, ""},
    };
    const AttitudeGroup groups[] = {
        {THGROUP_ATT_PITCHDOWN, _V(0, 0, 1), _V(0, -1, 0), _V(0, 0, -1), _V(0, 1, 0)},
        {THGROUP_ATT_PITCHUP, _V(0, 0, 1), _V(0, 1, 0), _V(0, 0, -1), _V(0, -1, 0)},
        {THGROUP_ATT_BANKRIGHT, _V(1, 0, 0), _V(0, -1, 0), _V(-1, 0, 0), _V(0, 1, 0)},
        {THGROUP_ATT_BANKLEFT, _V(1, 0, 0), _V(0, 1, 0), _V(-1, 0, 0), _V(0, -1, 0)},
        {THGROUP_ATT_YAWRIGHT, _V(14.6, 0, 0), _V(0, 0, -1), _V(-14.6, 0, 0), _V(0, 0, 1)},
        {THGROUP_ATT_YAWLEFT, _V(14.6, 0, 0), _V(0, 0, 1), _V(-14.6, 0, 0), _V(0, 0, -1)},
        {THGROUP_ATT_UP, _V(1, 0, 0), _V(0, 1, 0), _V(-1, 0, 0), _V(0, 1, 0)},
        {THGROUP_ATT_DOWN, _V(1, 0, 0), _V(0, -1, 0), _V(-1, 0, 0), _V(0, -1, 0)},
        {THGROUP_ATT_FORWARD, _V(1, 0, 0), _V(0, 0, 1), _V(-1, 0, 0), _V(0, 0, 1)},
        {THGROUP_ATT_BACK, _V(1, 0, 0), _V(0, 0, -1), _V(-1, 0, 0), _V(0, 0, -1)},
        {THGROUP_ATT_RIGHT, _V(0, 0, 1), _V(1, 0, 0), _V(0, 0, -1), _V(1, 0, 0)},
        {THGROUP_ATT_LEFT, _V(0, 0, 1), _V(-1, 0, 0), _V(0, 0, -1), _V(-1, 0, 0)},
    };
    // In pairs of groups: the four thrusters, then the two groups. Thruster indices go on from 4.
    double next = 4;
    for (int g = 0; g < 12; g += 2) {
        for (int k = 0; k < 2; k++) {
            calls.push_back(thruster(groups[g + k].pos1, groups[g + k].dir1, 0, 1, 0));
            calls.push_back(thruster(groups[g + k].pos2, groups[g + k].dir2, 0, 1, 0));
        }
        calls.push_back({"CreateThrusterGroup", {2, (double)groups[g].type, next, next + 1}, ""});
        calls.push_back({"CreateThrusterGroup", {2, (double)groups[g + 1].type, next + 2, next + 3}, ""});
        next += 4;
    }
    return calls;
}

class ClassCaps : public RuderoVesselTest
{
};

TEST_F(ClassCaps, DefinesTheAirframeLightsAndMeshesInOrder)
{
    ::Vessel &v = create();
    expectSequence(v, airframeAndLights(rudero(v)));
}

TEST_F(ClassCaps, DefinesTheEnginesAndAttitudeGroupsInOrder)
{
    ::Vessel &v = create();
    expectSequence(v, engines());
    EXPECT_EQ(v.thrusters.size(), 28u);
    EXPECT_EQ(v.thrusterGroups.size(), 13u);
}

TEST_F(ClassCaps, KeepsTheEngineHandlesAndTheSelectedSlot)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    EXPECT_EQ(v.thrusterIndex(r.mainThrusters[0]), 0);
    EXPECT_EQ(v.thrusterIndex(r.mainThrusters[1]), 1);
    EXPECT_EQ(v.thrusterIndex(r.afterburnerThrusters[0]), 2);
    EXPECT_EQ(v.thrusterIndex(r.afterburnerThrusters[1]), 3);
    EXPECT_EQ(r.exteriorMesh, 0u);
    EXPECT_EQ(r.cockpitMesh, 1u);
    EXPECT_EQ(r.selectedCrewSlot, 0);
    // The afterburner pair is in no group: only the main pair answers to the throttle.
    ASSERT_NE(v.group(THGROUP_MAIN), nullptr);
    EXPECT_EQ(v.group(THGROUP_MAIN)->thrusters.size(), 2u);
}

// The host holds the beacon records, their positions and colours, and the two drag factors by
// pointer: they must be the module's members (or module-wide constants), read where they live.
TEST_F(ClassCaps, PointersHeldByTheHostReadTheLiveMembers)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    const double positions[3][3] = {
        {-7.662051, 0.183, -9.146784}, {7.662051, 0.183, -9.146784}, {0, 4.24, -10.67332}};
    const double colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    ASSERT_EQ(v.beacons.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(v.beacons[i], &r.beaconSpecs[i]);
        EXPECT_EQ(v.beacons[i]->pos, &r.beaconPositions[i]);
        for (int k = 0; k < 3; k++) {
            EXPECT_DOUBLE_EQ(v.beacons[i]->pos->data[k], positions[i][k]) << "beacon " << i;
            EXPECT_DOUBLE_EQ(v.beacons[i]->col->data[k], colours[i][k]) << "beacon " << i;
        }
        EXPECT_TRUE(v.beacons[i]->active);
    }
    ASSERT_EQ(v.dragElements.size(), 2u);
    EXPECT_EQ(v.dragElements[0].drag, &r.airbrakeSetting);
    EXPECT_EQ(v.dragElements[1].drag, &r.gearProportion);

    // Later changes reach the host without another call.
    EXPECT_EQ(sim.pressKey(v, OAPI_KEY_B), 0);
    EXPECT_EQ(*v.dragElements[0].drag, 1.0);
    sim.pressKey(v, OAPI_KEY_G);
    for (int i = 0; i < 3; i++)
        sim.step(1.0);
    EXPECT_DOUBLE_EQ(*v.dragElements[1].drag, 0.75);
    r.beaconPositions[2].y = 5.0;
    EXPECT_EQ(v.beacons[2]->pos->y, 5.0);
}

// The functions the host holds for the two airfoils are the module's own, with no context.
TEST_F(ClassCaps, AirfoilsAnswerWithTheModulesCoefficients)
{
    ::Vessel &v = create();
    ASSERT_EQ(v.airfoils.size(), 2u);
    double cl, cm, cd;
    EXPECT_EQ(v.airfoils[0].context, nullptr);
    v.airfoils[0].coeffFunc(v.iface, 0.0, 0.5, 1e7, nullptr, &cl, &cm, &cd);
    EXPECT_NEAR(cl, -0.168, 1e-12);
    EXPECT_EQ(cm, 0.0);
    EXPECT_EQ(v.airfoils[1].context, nullptr);
    v.airfoils[1].coeffFunc(v.iface, 45 * RAD, 0.5, 1e7, nullptr, &cl, &cm, &cd);
    EXPECT_NEAR(cl, 0.3, 1e-12);
    EXPECT_EQ(cm, 0.0);
}

// Every RUDERO has its own records; the colours are shared constants that outlive any one vessel.
TEST_F(ClassCaps, SecondVesselHasItsOwnRecords)
{
    ::Vessel &a = create({}, "R1");
    ::Vessel &b = create({}, "R2");
    EXPECT_NE(a.beacons[0], b.beacons[0]);
    EXPECT_NE(a.dragElements[0].drag, b.dragElements[0].drag);
    EXPECT_EQ(a.beacons[0]->col, b.beacons[0]->col);
    sim.pressKey(a, OAPI_KEY_B);
    EXPECT_EQ(*a.dragElements[0].drag, 1.0);
    EXPECT_EQ(*b.dragElements[0].drag, 0.0);
}

// The easy flight model (0) keeps the host's moment scales. The host makes vessels with the
// realistic model, so a second object of the module's class is built on the same record with
// model 0 and set up in the test's own copy of the code.
TEST_F(ClassCaps, EasyFlightModelLeavesTheMomentScales)
{
    ::Vessel &v = create();
    VESSEL *moduleObject = v.iface;
    VESSEL2 *moduleCallbacks = v.callbacks;
    {
        RUDERO easy((OBJHANDLE)&v, 0);
        v.calls.clear();
        easy.clbkSetClassCaps(nullptr);
    }
    v.iface = moduleObject;
    v.callbacks = moduleCallbacks;

    const std::vector<CallRecord> models = callsNamed(v, "GetFlightModel");
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].args, std::vector<double>{0});
    EXPECT_TRUE(callsNamed(v, "SetPitchMomentScale").empty());
    EXPECT_TRUE(callsNamed(v, "SetBankMomentScale").empty());
    EXPECT_EQ(callsNamed(v, "SetPMI").size(), 1u);
}

} // namespace
