// The vessel's own scenario lines: GEAR, CANOPY1 and CANOPY2 with state and proportion.
#include <algorithm>
#include <climits>

#include "RuderoTest.h"

namespace
{

// The same shape serves for the expected values of a table row and for the values read back from a
// vessel, so the two compare field by field. Rows and doorValues fill it by position: exchanging
// two members of equal type would still compile and would compare the wrong doors.
struct DoorValues {
    DoorState gear;
    double gearProportion;
    DoorState canopy1;
    double canopy1Proportion;
    DoorState canopy2;
    double canopy2Proportion;
};

DoorValues doorValues(RUDERO &r)
{
    return {r.gearState,         r.gearProportion, r.canopy1State,
            r.canopy1Proportion, r.canopy2State,   r.canopy2Proportion};
}

struct LoadCase {
    const char *line;
    DoorValues expected; // starting from the defaults: all closed, proportions 0
};

const DoorState C = DOOR_CLOSED, O = DOOR_OPEN, CL = DOOR_CLOSING, OP = DOOR_OPENING;

// The vessel reads values right behind the key, at offset 4 for GEAR and 7 for the canopies.
// "GEAR7 0.5" therefore leaves "7 0.5", giving state 7 and proportion 0.5, while "GEARBOX 1 1"
// leaves "BOX 1 1", where no integer starts and both values stay. 99999999999 fits the 64-bit read
// and is then held at INT_MAX.
const LoadCase LOAD_CASES[] = {
    {"GEAR 1 1.0000", {O, 1, C, 0, C, 0}},
    {"GEAR 2 0.4375", {CL, 0.4375, C, 0, C, 0}},
    {"GEAR 3", {OP, 0, C, 0, C, 0}}, // a state and no proportion: only the state
    {"GEAR", {C, 0, C, 0, C, 0}},    // nothing readable: nothing changes
    {"GEAR open", {C, 0, C, 0, C, 0}},
    {"gear 1 0.5", {O, 0.5, C, 0, C, 0}}, // the key in any case
    {"GeAr   3   0.25", {OP, 0.25, C, 0, C, 0}},
    {"GEAR7 0.5", {(DoorState)7, 0.5, C, 0, C, 0}},    // a key is a prefix: the value may follow at once
    {"GEARBOX 1 1", {C, 0, C, 0, C, 0}},               // recognised, but no integer after the key
    {"GEAR -4 2.5", {(DoorState)-4, 2.5, C, 0, C, 0}}, // taken as read: no range test
    {"GEAR 99999999999 0.5", {(DoorState)INT_MAX, 0.5, C, 0, C, 0}},
    {"CANOPY1 3 0.25", {C, 0, OP, 0.25, C, 0}},
    {"canopy1 1 1", {C, 0, O, 1, C, 0}},
    {"CANOPY2 3 0.25", {C, 0, C, 0, OP, 0.25}},
    {"CANOPY2 2", {C, 0, C, 0, CL, 0}},
    {"CANOPY 1 1", {C, 0, C, 0, C, 0}}, // neither canopy
    {"XGEAR 1 1", {C, 0, C, 0, C, 0}},  // the key must begin the line
    // A proportion that is not finite counts as none: only the state changes.
    {"GEAR 1 1e999", {O, 0, C, 0, C, 0}},
    {"GEAR 3 -1e999", {OP, 0, C, 0, C, 0}},
    {"GEAR 1 nan", {O, 0, C, 0, C, 0}},
    {"CANOPY1 1 inf", {C, 0, O, 0, C, 0}},
    {"CANOPY2 2 -INF", {C, 0, C, 0, CL, 0}},
    {"CANOPY2 1 NaN(1)", {C, 0, C, 0, O, 0}},
};

} // namespace

TEST_F(RuderoTest, ReadsDoorLines)
{
    int n = 0;
    for (const LoadCase &c : LOAD_CASES) {
        ::Vessel &v = create({c.line}, "R" + std::to_string(++n));
        DoorValues got = doorValues(rudero(v));
        const DoorValues &e = c.expected;
        EXPECT_EQ(e.gear, got.gear) << c.line;
        // Exact comparison works here because the proportions in the table are sums of powers of
        // two, which a double holds without rounding.
        EXPECT_EQ(e.gearProportion, got.gearProportion) << c.line;
        EXPECT_EQ(e.canopy1, got.canopy1) << c.line;
        EXPECT_EQ(e.canopy1Proportion, got.canopy1Proportion) << c.line;
        EXPECT_EQ(e.canopy2, got.canopy2) << c.line;
        EXPECT_EQ(e.canopy2Proportion, got.canopy2Proportion) << c.line;
    }
}

TEST_F(RuderoTest, LaterLinesOverrideEarlierOnes)
{
    // The second line has an integer but no number after it, so the state becomes closing while
    // the proportion stays at 1.0 from the first line.
    RUDERO &r = rudero(create({"GEAR 1 1.0", "GEAR 2"}));
    EXPECT_EQ(DOOR_CLOSING, r.gearState);
    EXPECT_EQ(1.0, r.gearProportion);
}

// The state is stored before the number is tested, so the second line of each door changes its
// state and leaves its proportion alone.
TEST_F(RuderoTest, ProportionThatIsNotFiniteKeepsTheOneBeforeAndSavesFinite)
{
    ::Vessel &v = create({"GEAR 1 0.5", "GEAR 3 1e999", "CANOPY1 1 1", "CANOPY1 2 nan"});
    RUDERO &r = rudero(v);
    EXPECT_EQ(DOOR_OPENING, r.gearState);
    EXPECT_EQ(0.5, r.gearProportion);
    EXPECT_EQ(DOOR_CLOSING, r.canopy1State);
    EXPECT_EQ(1.0, r.canopy1Proportion);
    const std::vector<std::string> lines = sim.vesselLines(v);
    // A count of exactly one also shows that two loaded lines for a door are saved as a single
    // line.
    for (const char *saved : {"GEAR 3 0.5000", "CANOPY1 2 1.0000"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), saved), 1) << saved;
}

TEST_F(RuderoTest, LoadingSetsTheDoorAnimations)
{
    ::Vessel &v = create({"GEAR 2 0.4375", "CANOPY1 1 1.0", "CANOPY2 3 0.5"});
    RUDERO &r = rudero(v);
    // The animations are set once the last line has been read, from the members as they then
    // stand.
    EXPECT_EQ(0.4375, v.animations[r.animGear].state);
    EXPECT_EQ(1.0, v.animations[r.animCanopy1].state);
    EXPECT_EQ(0.5, v.animations[r.animCanopy2].state);
}

TEST_F(RuderoTest, BlockWithoutDoorLinesStillSetsTheDoorAnimations)
{
    ::Vessel &v = create({"STATUS Landed Earth", "HEADING 90"});
    RUDERO &r = rudero(v);
    EXPECT_EQ(DOOR_CLOSED, r.gearState);
    EXPECT_EQ(DOOR_CLOSED, r.canopy1State);
    EXPECT_EQ(DOOR_CLOSED, r.canopy2State);

    // Comparing the whole list checks the number and order of the calls as well as their targets:
    // one for each door, gear first.
    std::vector<UINT> set;
    for (const host::CallRecord &c : callsNamed(v, "SetAnimation")) {
        ASSERT_EQ(2u, c.args.size());
        EXPECT_EQ(0.0, c.args[1]);
        set.push_back((UINT)c.args[0]);
    }
    EXPECT_EQ((std::vector<UINT>{r.animGear, r.animCanopy1, r.animCanopy2}), set);
}

TEST_F(RuderoTest, EveryLineReachesTheHostParserInOrder)
{
    // The vessel uses the GEAR and CANOPY2 lines itself and still passes them on; a line is held
    // back only when the crew roster takes it.
    const std::vector<std::string> lines = {"STATUS Landed Earth", "GEAR 1 1.0000", "CANOPY2 3 0.5",
                                            "FOO bar"};
    ::Vessel &v = create(lines);
    std::vector<std::string> parsed;
    for (const host::CallRecord &c : callsNamed(v, "ParseScenarioLineEx"))
        parsed.push_back(c.text);
    EXPECT_EQ(lines, parsed);
}

TEST_F(RuderoTest, SavesDoorLinesAfterTheDefaultState)
{
    ::Vessel &v = createWithoutState();
    RUDERO &r = rudero(v);
    r.gearState = DOOR_CLOSING;
    r.gearProportion = 0.4375;
    r.canopy1State = DOOR_OPEN;
    r.canopy1Proportion = 1.0;
    r.canopy2State = (DoorState)-3;
    r.canopy2Proportion = 1e300; // wider than any small buffer: still written whole

    std::vector<std::string> lines = sim.vesselLines(v);
    // The crew's UMMUCREW lines follow the vessel's own.
    size_t n = lines.size();
    // The lines are counted from the end, so the test need not know how many default lines the
    // host writes. Testing n first keeps the index from wrapping below zero.
    while (n > 0 && lines[n - 1].compare(0, 9, "UMMUCREW ") == 0)
        n--;
    // This must stop the test when lines are lacking, since n is unsigned and n - 3 would wrap to
    // a huge index.
    ASSERT_GE(n, 3u);
    EXPECT_EQ("GEAR 2 0.4375", lines[n - 3]);
    EXPECT_EQ("CANOPY1 1 1.0000", lines[n - 2]);
    // 1e300 prints as 301 digits, a point and 4 decimals; with "CANOPY2 -3 " before it that makes
    // 317 characters and a terminator.
    char huge[400];
    snprintf(huge, sizeof(huge), "CANOPY2 -3 %0.4f", 1e300);
    EXPECT_EQ(huge, lines[n - 1]);
    EXPECT_EQ("STATUS Landed Earth", lines[0]) << "the host's default lines come first";
}

TEST_F(RuderoTest, DoorInMidTravelSurvivesSaveAndLoad)
{
    ::Vessel &v = createWithoutState("Rudero-1");
    RUDERO &r = rudero(v);
    r.gearState = DOOR_CLOSING;
    r.gearProportion = 0.4375;
    r.canopy2State = DOOR_OPENING;
    r.canopy2Proportion = 0.125;

    const std::string scenario = sim.scenarioText();
    const std::vector<std::string> saved = sim.vesselLines(v);
    host::Simulation reloaded{"."};
    host::Result loaded = reloaded.loadScenarioText(scenario);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    ::Vessel *back = reloaded.findVessel("Rudero-1");
    ASSERT_NE(nullptr, back);
    RUDERO &b = rudero(*back);
    EXPECT_EQ(DOOR_CLOSING, b.gearState);
    EXPECT_EQ(0.4375, b.gearProportion);
    EXPECT_EQ(DOOR_OPENING, b.canopy2State);
    EXPECT_EQ(0.125, b.canopy2Proportion);
    // The doors were set behind the module's back, so the first ship still stands on its wheels;
    // loaded with the gear half up, the second stands on its belly: every line but the resting
    // height and attitude (ALT, and the landed block's AROT) agrees.
    auto withoutAlt = [](std::vector<std::string> lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string &l) {
                                       return l.rfind("ALT ", 0) == 0 || l.rfind("AROT ", 0) == 0;
                                   }),
                    lines.end());
        return lines;
    };
    EXPECT_EQ(withoutAlt(saved), withoutAlt(reloaded.vesselLines(*back)));

    // The retraction goes on from where it was saved.
    reloaded.step(0.5);
    EXPECT_DOUBLE_EQ(0.4375 - 0.25 * 0.5, b.gearProportion);
    EXPECT_EQ(DOOR_CLOSING, b.gearState);
    EXPECT_DOUBLE_EQ(0.125 + 0.25 * 0.5, b.canopy2Proportion);
}
