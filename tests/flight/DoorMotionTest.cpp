// The shared motion routine of the gear and the canopies, the leg extension and the touchdown points,
// and the rule by which the stick and the pedals follow the pilot's inputs.
#include "flight/ControlFollowing.h"
#include "flight/DoorMotion.h"
#include "flight/GearGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../support/CaseName.h"

namespace
{

// One call of advanceDoor: the state and proportion going in, the distance to travel, and what
// must come out. The distance is a share of the full travel, not a time.
struct DoorCase {
    const char *what;
    DoorState state;
    double proportion;
    double distance;
    DoorState expectedState;
    double expectedProportion;
    // The expected return value. It is false only for a door at rest; a call that merely changes
    // the state, or has a zero distance, still returns true.
    bool moves;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DoorCase.
void PrintTo(const DoorCase &c, std::ostream *os)
{
    *os << c.what;
}

class DoorMotion : public testing::TestWithParam<DoorCase>
{
};

// Reaching an end and coming to rest take two calls: 0.9 + 0.25 is cut to 1.0 with the state still
// DOOR_OPENING, and only a call that starts at 1.0 or beyond sets DOOR_OPEN. That second call
// leaves the proportion alone, so 1.5 stays 1.5. State 7 travels like DOOR_OPENING and keeps its
// value until it rests as DOOR_OPEN, while -4 is left untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoorMotion,
    testing::Values(DoorCase{"closed stays", DOOR_CLOSED, 0.3, 0.25, DOOR_CLOSED, 0.3, false},
                    DoorCase{"open stays", DOOR_OPEN, 0.7, 0.25, DOOR_OPEN, 0.7, false},
                    DoorCase{"negative state rests", (DoorState)-4, 0.5, 0.25, (DoorState)-4, 0.5, false},
                    DoorCase{"opening moves", DOOR_OPENING, 0.25, 0.125, DOOR_OPENING, 0.375, true},
                    DoorCase{"opening stops at 1", DOOR_OPENING, 0.9, 0.25, DOOR_OPENING, 1.0, true},
                    DoorCase{"opening at 1 rests", DOOR_OPENING, 1.0, 0.25, DOOR_OPEN, 1.0, true},
                    DoorCase{"opening beyond 1 rests", DOOR_OPENING, 1.5, 0.25, DOOR_OPEN, 1.5, true},
                    DoorCase{"closing moves", DOOR_CLOSING, 0.5, 0.125, DOOR_CLOSING, 0.375, true},
                    DoorCase{"closing stops at 0", DOOR_CLOSING, 0.1, 0.25, DOOR_CLOSING, 0.0, true},
                    DoorCase{"closing at 0 rests", DOOR_CLOSING, 0.0, 0.25, DOOR_CLOSED, 0.0, true},
                    DoorCase{"zero step at end still rests", DOOR_CLOSING, 0.0, 0.0, DOOR_CLOSED, 0.0, true},
                    DoorCase{"zero step moves nothing", DOOR_OPENING, 0.4, 0.0, DOOR_OPENING, 0.4, true},
                    DoorCase{"larger state opens", (DoorState)7, 0.5, 0.25, (DoorState)7, 0.75, true},
                    DoorCase{"larger state rests open", (DoorState)7, 1.0, 0.25, DOOR_OPEN, 1.0, true}),
    [](const testing::TestParamInfo<DoorCase> &info) { return testsupport::caseName(info.param.what); });

TEST_P(DoorMotion, AdvancesOrComesToRest)
{
    const DoorCase &c = GetParam();
    // Local copies, because advanceDoor changes both through its arguments and the parameter is
    // const.
    DoorState state = c.state;
    double proportion = c.proportion;
    EXPECT_EQ(advanceDoor(state, proportion, c.distance), c.moves) << c.what;
    EXPECT_EQ(state, c.expectedState) << c.what;
    EXPECT_DOUBLE_EQ(proportion, c.expectedProportion) << c.what;
}

TEST(DoorMotion, FullTravelTakesEightHalfSecondStepsAndRestsInTheNinth)
{
    DoorState state = DOOR_OPENING;
    double proportion = 0;
    for (int step = 1; step <= 8; step++) {
        // A rate of 0.25 per second times a step of 0.5 s. The product 0.125 is exact in binary,
        // so eight additions give exactly 1.0 and the ninth call finds the door at its end.
        advanceDoor(state, proportion, 0.25 * 0.5);
        EXPECT_DOUBLE_EQ(proportion, 0.125 * step);
        EXPECT_EQ(state, DOOR_OPENING) << "step " << step;
    }
    advanceDoor(state, proportion, 0.125);
    EXPECT_EQ(state, DOOR_OPEN);
    EXPECT_EQ(proportion, 1.0);
}

// The gear proportion, the leg extension derived from it, and the heights of the nose and main
// touchdown points at that extension.
struct LegCase {
    double gear;
    double legs;
    double noseY;
    double mainY;
};

void PrintTo(const LegCase &c, std::ostream *os)
{
    *os << "gear " << c.gear << ": legs " << c.legs << ", nose y " << c.noseY << ", main y " << c.mainY;
}

class Legs : public testing::TestWithParam<LegCase>
{
};

// Legs stay in until the gear is half way, then extend twice as fast: gear 0.75 gives (0.75 - 0.5)
// * 2 = 0.5. The nose point is then half way from -1.44 to -3.31, at -2.375, and the main points
// half way from -0.97 to -2.72, at -1.845.
INSTANTIATE_TEST_SUITE_P(Cases, Legs,
                         testing::Values(LegCase{0, 0, -1.44, -0.97}, LegCase{0.3, 0, -1.44, -0.97},
                                         LegCase{0.5, 0, -1.44, -0.97}, LegCase{0.75, 0.5, -2.375, -1.845},
                                         LegCase{1, 1, -3.31, -2.72}),
                         [](const testing::TestParamInfo<LegCase> &info) {
                             return "gear" + testsupport::numberName(info.param.gear);
                         });

TEST_P(Legs, ExtendInTheSecondHalfOfTheGearTravel)
{
    const LegCase &c = GetParam();
    const double L = legProportionOf(c.gear);
    EXPECT_DOUBLE_EQ(L, c.legs);
    VECTOR3 points[3];
    touchdownPointsFor(L, points);
    // Point 0 is the nose, 1 and 2 the main pair. Only y depends on the extension; x and z are the
    // same in every case.
    EXPECT_DOUBLE_EQ(points[0].x, 0);
    EXPECT_NEAR(points[0].y, c.noseY, 1e-12);
    EXPECT_DOUBLE_EQ(points[0].z, 5);
    EXPECT_DOUBLE_EQ(points[1].x, -1.6);
    EXPECT_DOUBLE_EQ(points[2].x, 1.6);
    for (int i = 1; i < 3; i++) {
        EXPECT_NEAR(points[i].y, c.mainY, 1e-12);
        EXPECT_DOUBLE_EQ(points[i].z, -5);
    }
}

// The position before the call, the two opposing inputs, and the position expected after it.
struct ControlCase {
    double current;
    double towardsOne;
    double towardsZero;
    double expected;
};

void PrintTo(const ControlCase &c, std::ostream *os)
{
    *os << "at " << c.current << ", towards 1 " << c.towardsOne << ", towards 0 " << c.towardsZero << ": "
        << c.expected;
}

class Controls : public testing::TestWithParam<ControlCase>
{
};

// An input counts as full only at exactly 1, so 0.999 leaves 0.2 where it is. One full input
// decides even against a partial one: 1 against 0.5 gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, Controls,
                         testing::Values(ControlCase{0.5, 1, 0, 1}, ControlCase{0.5, 0, 1, 0},
                                         ControlCase{0.5, 1, 1, 0}, // both full: the later rule wins
                                         ControlCase{1, 0, 0, 0.5}, // no input centres
                                         ControlCase{1, 0.3, 0, 1}, // partial input keeps
                                         ControlCase{0, 0, 0.3, 0}, // partial input keeps
                                         ControlCase{0.2, 0.999, 0, 0.2}, ControlCase{1, 0.3, 0.3, 1},
                                         ControlCase{0, 1, 0.5, 1}, ControlCase{1, 0, 0.999, 1}),
                         [](const testing::TestParamInfo<ControlCase> &info) {
                             // All three values go into the name because test names must be unique
                             // and the current position repeats across cases.
                             return "at" + testsupport::numberName(info.param.current) + "_up" +
                                    testsupport::numberName(info.param.towardsOne) + "_down" +
                                    testsupport::numberName(info.param.towardsZero);
                         });

TEST_P(Controls, MoveOnlyOnFullOrNoInput)
{
    const ControlCase &c = GetParam();
    // Exact comparison fits here: the result is 0, 0.5, 1 or the unchanged current position, with
    // no rounding.
    EXPECT_EQ(followedControlPosition(c.current, c.towardsOne, c.towardsZero), c.expected);
}

} // namespace
