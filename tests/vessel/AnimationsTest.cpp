// The fourteen animations as the host received them: order, initial states, components and the
// transforms shared by every vessel of the class.
#include <cmath>

#include "RuderoTest.h"

namespace
{

// Compares the animations the host holds for a new vessel with a table written out by hand. rot
// and move build the table's components, expectedAnimations lists them in creation order, and
// expectComponent checks one of them against what the host stored. Two further tests cover what
// the table does not: each gear component keeps to one half of the travel, and two vessels use the
// same transform objects while each has its own animation state.
struct Component {
    double state0, state1;
    bool rotation;
    std::vector<UINT> groups;
    VECTOR3 refOrShift;
    VECTOR3 axis;
    double angleDeg;
};

// member points to the RUDERO field that keeps the animation's id, so one table serves any vessel:
// the id is read with r.*member.
struct ExpectedAnimation {
    const char *name;
    UINT RUDERO::*member;
    double initialState;
    std::vector<Component> components;
};

// The angle stays in degrees here and its sign gives the sense of the turn. expectComponent
// converts it, so -90 is compared as about -1.5708 radians.
Component rot(double s0, double s1, std::vector<UINT> groups, VECTOR3 ref, VECTOR3 axis, double deg)
{
    return {s0, s1, true, groups, ref, axis, deg};
}
// A shift runs over the whole range from 0 to 1. The zero axis and angle are only fillers, since
// expectComponent does not read them when rotation is false.
Component move(std::vector<UINT> groups, VECTOR3 shift)
{
    return {0, 1, false, groups, shift, _V(0, 0, 0), 0};
}

// In creation order, as the mesh's modeller gave them.
const std::vector<ExpectedAnimation> &expectedAnimations()
{
    static const std::vector<ExpectedAnimation> table = {
        {"rudder", &RUDERO::animRudder, 0.5, {rot(0, 1, {27}, _V(0, 0.881, -8.22), _V(0, 1, -0.9), -50)}},
        {"elevator",
         &RUDERO::animElevator,
         0.5,
         {rot(0, 1, {21}, _V(1.519606, 0.481, -7.592102), _V(-1, 0, 0.2), -64),
          rot(0, 1, {20}, _V(-1.519606, 0.481, -7.592102), _V(-1, 0, -0.2), -64)}},
        {"aileron right",
         &RUDERO::animAileronRight,
         0.5,
         {rot(0, 1, {33}, _V(4.57612, 0.344, -8.212096), _V(-1, 0, 0.52), -64)}},
        {"aileron left",
         &RUDERO::animAileronLeft,
         0.5,
         {rot(0, 1, {32}, _V(-4.57612, 0.344, -8.212096), _V(-1, 0, -0.52), 64)}},
        {"gear",
         &RUDERO::animGear,
         0,
         {rot(0.5, 1, {14, 15}, _V(0, -0.835, 4.698), _V(-1, 0, 0), -93),
          rot(0, 0.5, {23, 22}, _V(-0.2358739, -0.865, 4.689725), _V(0, 0, 1), -90),
          rot(0, 0.5, {4}, _V(-1.588986, 0.262, -1.813917), _V(0, 0, 1), 80),
          rot(0, 0.5, {7}, _V(1.588986, 0.262, -1.813917), _V(0, 0, 1), -80),
          rot(0.5, 1, {11, 12, 13, 6, 5}, _V(3.959161, 0.228, -4.365942), _V(0.41925, -0.2729729, 0.8658574),
              100),
          rot(0.5, 1, {10, 9, 8, 2, 3}, _V(-3.969229, 0.228, -4.331026), _V(-0.41925, -0.2729729, 0.8658574),
              -100)}},
        {"canopy 1",
         &RUDERO::animCanopy1,
         0,
         {rot(0, 1, {36, 65}, _V(0.49, 0.57, 5.484), _V(0, 0, 1), -60),
          rot(0, 1, {35, 64}, _V(-0.455, 0.57, 5.484), _V(0, 0, 1), 60)}},
        {"canopy 2",
         &RUDERO::animCanopy2,
         0,
         {rot(0, 1, {68, 38}, _V(0.473, 0.618, 4.613014), _V(0, 0, 1), -60),
          rot(0, 1, {67, 37}, _V(-0.443, 0.618, 4.613014), _V(0, 0, 1), 60)}},
        {"throttle", &RUDERO::animThrottle, 0, {move({52}, _V(0.0257819, 0, 0.12))}},
        {"gear lever",
         &RUDERO::animGearLever,
         0,
         {rot(0, 1, {44}, _V(-0.259, 0.349, 6.14), _V(1, 0, 0), 25)}},
        {"stick pitch",
         &RUDERO::animStickPitch,
         0.5,
         {rot(0, 1, {47, 61}, _V(0, -0.098, 5.744), _V(1, 0, 0), -20)}},
        {"stick roll",
         &RUDERO::animStickRoll,
         0.5,
         {rot(0, 1, {47, 61}, _V(0, -0.098, 5.744), _V(0, 0, 1), -20)}},
        {"airbrake",
         &RUDERO::animAirbrake,
         0,
         {rot(0, 1, {17}, _V(-0.8831145, -1.013791, -2.297742), _V(1, 0, 0), -40),
          rot(0, 1, {18}, _V(0.8831145, -1.013791, -2.297742), _V(1, 0, 0), -40)}},
        {"pedal A", &RUDERO::animPedalA, 0.5, {move({50}, _V(0, 0, 0.1))}},
        {"pedal B", &RUDERO::animPedalB, 0.5, {move({49}, _V(0, 0, -0.1))}},
    };
    return table;
}

void expectVector(const VECTOR3 &expected, const VECTOR3 &actual, const std::string &what)
{
    EXPECT_DOUBLE_EQ(expected.x, actual.x) << what;
    EXPECT_DOUBLE_EQ(expected.y, actual.y) << what;
    EXPECT_DOUBLE_EQ(expected.z, actual.z) << what;
}

// A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
// component. The text in what tells which one failed.
void expectComponent(const Component &expected, const host::AnimationComponent &actual,
                     const std::string &what)
{
    EXPECT_EQ(expected.state0, actual.state0) << what;
    EXPECT_EQ(expected.state1, actual.state1) << what;
    EXPECT_EQ(nullptr, actual.parent) << what;
    const MGROUP_TRANSFORM *t = actual.transform;
    ASSERT_NE(nullptr, t) << what;
    EXPECT_EQ(0u, t->mesh) << what << ": every transform moves the exterior mesh";
    // The order of the groups counts too: {23, 22} does not match {22, 23}.
    EXPECT_EQ(expected.groups, std::vector<UINT>(t->grp, t->grp + t->ngrp)) << what;
    if (expected.rotation) {
        // The type has to be settled before the cast, which checks nothing itself: reading a shift
        // as a rotation would be undefined behaviour.
        ASSERT_EQ(MGROUP_TRANSFORM::ROTATE, t->Type()) << what;
        const MGROUP_ROTATE *r = static_cast<const MGROUP_ROTATE *>(t);
        expectVector(expected.refOrShift, r->ref, what + " reference");
        expectVector(expected.axis, r->axis, what + " axis");
        // The expected angle is narrowed to float before the comparison, which allows a few units
        // in the last place. The vectors above are compared as doubles.
        EXPECT_FLOAT_EQ((float)(expected.angleDeg * PI / 180.0), r->angle) << what;
    } else {
        ASSERT_EQ(MGROUP_TRANSFORM::TRANSLATE, t->Type()) << what;
        expectVector(expected.refOrShift, static_cast<const MGROUP_TRANSLATE *>(t)->shift, what + " shift");
    }
}

} // namespace

TEST_F(RuderoTest, DefinesTheFourteenAnimationsInOrder)
{
    ::Vessel &v = createWithoutState();
    RUDERO &r = rudero(v);
    const std::vector<ExpectedAnimation> &table = expectedAnimations();
    // The loop uses one index for both lists, so a difference in length must end the test here.
    ASSERT_EQ(table.size(), v.animations.size());

    for (size_t i = 0; i < table.size(); i++) {
        const ExpectedAnimation &e = table[i];
        const UINT id = r.*e.member;
        // The id comes from the vessel and is used as an index below, so its range is checked
        // first.
        ASSERT_LT(id, v.animations.size()) << e.name;
        // Created in table order: the i-th animation the host made is this one.
        EXPECT_EQ(&v.animations[i], &v.animations[id]) << e.name;
        const host::Animation &a = v.animations[id];
        // Exact comparison works because the table's initial states are 0 or 0.5, which a double
        // holds exactly.
        EXPECT_EQ(e.initialState, a.initialState) << e.name;
        // Nothing has moved it yet: it stands where the mesh is modelled.
        EXPECT_EQ(e.initialState, a.state) << e.name;
        // The inner loop reads the host's components by the table's count, so a shorter list must
        // stop the test first.
        ASSERT_EQ(e.components.size(), a.components.size()) << e.name;
        for (size_t c = 0; c < e.components.size(); c++)
            expectComponent(e.components[c], *a.components[c],
                            std::string(e.name) + " component " + std::to_string(c));
    }
}

TEST_F(RuderoTest, GearDoorsFinishBeforeTheLegsStart)
{
    ::Vessel &v = createWithoutState();
    const host::Animation &gear = v.animations[rudero(v).animGear];
    for (const host::AnimationComponent *c : gear.components) {
        // Exactly one of the two may hold. A range from 0 to 0.5 is a door and one from 0.5 to 1 a
        // leg, while 0.25 to 0.75 would be neither and fail.
        const bool door = c->state1 <= 0.5;
        const bool leg = c->state0 >= 0.5;
        EXPECT_TRUE(door != leg) << "component from " << c->state0 << " to " << c->state1;
    }
}

TEST_F(RuderoTest, VesselsShareTransformsButOwnTheirAnimations)
{
    ::Vessel &a = createWithoutState("R1");
    ::Vessel &b = createWithoutState("R2");
    ASSERT_EQ(a.animations.size(), b.animations.size());
    // The loop takes its limit from a alone and reads b with the same index. It then compares the
    // transforms by address, so equal copies would not pass.
    ASSERT_EQ(a.animationComponents.size(), b.animationComponents.size());
    for (size_t i = 0; i < a.animationComponents.size(); i++)
        EXPECT_EQ(a.animationComponents[i].transform, b.animationComponents[i].transform)
            << "component " << i;

    // Moving one vessel's gear leaves the other's alone.
    ASSERT_TRUE(b.iface->SetAnimation(rudero(b).animGear, 1.0));
    // The first vessel's gear must still be at its initial 0 although the second's was set to 1; a
    // state kept in the shared transforms would show up here.
    EXPECT_EQ(0.0, a.animations[rudero(a).animGear].state);
    EXPECT_EQ(1.0, b.animations[rudero(b).animGear].state);
}
