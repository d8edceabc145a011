// The vessel keys as the host delivers them: what each does, what it returns, and the modifier rules.
#include "../flight/RuderoVesselTest.h"
#include "CaseName.h"

namespace
{

using ruderotest::RuderoVesselTest;

class Keys : public RuderoVesselTest
{
};

// What a key changed, read from the module's members.
struct Snapshot {
    DoorState gear, canopy1, canopy2;
    double airbrake;
    int32_t view;
};

Snapshot snapshot(const RUDERO &r)
{
    return {r.gearState, r.canopy1State, r.canopy2State, r.airbrakeSetting, r.cockpitViewIndex};
}

struct KeyCase {
    const char *what;
    DWORD key;
    int modifiers;
    int result;
    Snapshot after; // from the defaults: all closed, airbrake in, front view
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.what;
}

const Snapshot UNCHANGED = {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 0, 0};

class KeyTable : public RuderoVesselTest, public testing::WithParamInterface<KeyCase>
{
};

// The vessel keys act whatever modifiers are held (Alt is never looked at); everything else is left
// to the host. The bracket keys are the host's own navigation keys and are not consumed.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTable,
    testing::Values(
        KeyCase{"G", OAPI_KEY_G, host::HELD_NONE, 0, {DOOR_OPENING, DOOR_CLOSED, DOOR_CLOSED, 0, 0}},
        KeyCase{"Ctrl+G", OAPI_KEY_G, host::HELD_CTRL, 0, {DOOR_OPENING, DOOR_CLOSED, DOOR_CLOSED, 0, 0}},
        KeyCase{"RightCtrl+G",
                OAPI_KEY_G,
                host::HELD_RIGHT_CTRL,
                0,
                {DOOR_OPENING, DOOR_CLOSED, DOOR_CLOSED, 0, 0}},
        KeyCase{"K", OAPI_KEY_K, host::HELD_NONE, 0, {DOOR_CLOSED, DOOR_OPENING, DOOR_CLOSED, 0, 0}},
        KeyCase{"Shift+K", OAPI_KEY_K, host::HELD_SHIFT, 0, {DOOR_CLOSED, DOOR_OPENING, DOOR_CLOSED, 0, 0}},
        KeyCase{"RightShift+K",
                OAPI_KEY_K,
                host::HELD_RIGHT_SHIFT,
                0,
                {DOOR_CLOSED, DOOR_OPENING, DOOR_CLOSED, 0, 0}},
        KeyCase{"J", OAPI_KEY_J, host::HELD_NONE, 0, {DOOR_CLOSED, DOOR_CLOSED, DOOR_OPENING, 0, 0}},
        KeyCase{"Alt+J", OAPI_KEY_J, host::HELD_ALT, 0, {DOOR_CLOSED, DOOR_CLOSED, DOOR_OPENING, 0, 0}},
        KeyCase{"B", OAPI_KEY_B, host::HELD_NONE, 0, {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 1, 0}},
        KeyCase{"Ctrl+Shift+B",
                OAPI_KEY_B,
                host::HELD_CTRL | host::HELD_SHIFT,
                0,
                {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 1, 0}},
        KeyCase{"V", OAPI_KEY_V, host::HELD_NONE, 1, {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 0, 1}},
        KeyCase{"Shift+V", OAPI_KEY_V, host::HELD_SHIFT, 1, {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 0, 1}},
        KeyCase{"RightShift+RightCtrl+V",
                OAPI_KEY_V,
                host::HELD_RIGHT_SHIFT | host::HELD_RIGHT_CTRL,
                1,
                {DOOR_CLOSED, DOOR_CLOSED, DOOR_CLOSED, 0, 1}},
        KeyCase{"[", OAPI_KEY_LBRACKET, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"]", OAPI_KEY_RBRACKET, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"D", OAPI_KEY_D, host::HELD_NONE, 1, UNCHANGED}, // opens or closes the crew airlock
        KeyCase{"Q", OAPI_KEY_Q, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"Space", OAPI_KEY_SPACE, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"Shift", OAPI_KEY_LSHIFT, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"RightShift", OAPI_KEY_RSHIFT, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"RightCtrl", OAPI_KEY_RCONTROL, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"code 0", 0, host::HELD_NONE, 0, UNCHANGED},
        KeyCase{"code 255", 255, host::HELD_NONE, 0, UNCHANGED}),
    [](const testing::TestParamInfo<KeyCase> &info) { return testsupport::caseName(info.param.what); });

TEST_P(KeyTable, ActsAndAnswersAsTheTableSays)
{
    const KeyCase &c = GetParam();
    ::Vessel &v = create();
    EXPECT_EQ(sim.pressKey(v, c.key, c.modifiers), c.result) << c.what;
    const Snapshot s = snapshot(rudero(v));
    EXPECT_EQ(s.gear, c.after.gear) << c.what;
    EXPECT_EQ(s.canopy1, c.after.canopy1) << c.what;
    EXPECT_EQ(s.canopy2, c.after.canopy2) << c.what;
    EXPECT_EQ(s.airbrake, c.after.airbrake) << c.what;
    EXPECT_EQ(s.view, c.after.view) << c.what;
}

TEST_P(KeyTable, ReleasesNeverAct)
{
    const KeyCase &c = GetParam();
    ::Vessel &v = create();
    const size_t callsBefore = v.calls.size();
    EXPECT_EQ(sim.releaseKey(v, c.key, c.modifiers), 0) << c.what;
    const Snapshot s = snapshot(rudero(v));
    EXPECT_EQ(s.gear, DOOR_CLOSED) << c.what;
    EXPECT_EQ(s.canopy1, DOOR_CLOSED) << c.what;
    EXPECT_EQ(s.canopy2, DOOR_CLOSED) << c.what;
    EXPECT_EQ(s.airbrake, 0.0) << c.what;
    EXPECT_EQ(s.view, 0) << c.what;
    EXPECT_EQ(v.calls.size(), callsBefore) << c.what << " made host calls on release";
}

// Toggling: closed and closing parts open; open, opening and any other state close.
TEST_F(Keys, ToggleTurnsEveryStateTheRightWay)
{
    struct Case {
        int before;
        DoorState after;
    };
    const Case cases[] = {{DOOR_CLOSED, DOOR_OPENING}, {DOOR_CLOSING, DOOR_OPENING},
                          {DOOR_OPEN, DOOR_CLOSING},   {DOOR_OPENING, DOOR_CLOSING},
                          {7, DOOR_CLOSING},           {-1, DOOR_CLOSING}};
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    for (const Case &c : cases) {
        r.canopy2State = (DoorState)c.before;
        sim.pressKey(v, OAPI_KEY_J);
        EXPECT_EQ(r.canopy2State, c.after) << "from state " << c.before;
    }
}

// G while extending retracts from where the gear is, and pressed again extends again.
TEST_F(Keys, GearReversesInMidTravel)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    sim.pressKey(v, OAPI_KEY_G);
    sim.step(1.0);
    sim.pressKey(v, OAPI_KEY_G);
    EXPECT_EQ(r.gearState, DOOR_CLOSING);
    EXPECT_DOUBLE_EQ(r.gearProportion, 0.25);
    sim.pressKey(v, OAPI_KEY_G);
    EXPECT_EQ(r.gearState, DOOR_OPENING);
    sim.step(1.0);
    EXPECT_DOUBLE_EQ(r.gearProportion, 0.5);
}

// The airbrake is either in or out: any value other than exactly 0 counts as out.
TEST_F(Keys, AirbrakeJumpsBetweenInAndOut)
{
    ::Vessel &v = create();
    RUDERO &r = rudero(v);
    sim.pressKey(v, OAPI_KEY_B);
    EXPECT_EQ(r.airbrakeSetting, 1.0);
    sim.pressKey(v, OAPI_KEY_B);
    EXPECT_EQ(r.airbrakeSetting, 0.0);
    r.airbrakeSetting = 0.4;
    sim.pressKey(v, OAPI_KEY_B);
    EXPECT_EQ(r.airbrakeSetting, 0.0);
}

// V alternates between the rear seat and the front seat, each time straight ahead with no transition.
TEST_F(Keys, ViewKeyAlternatesBetweenTheSeats)
{
    ::Vessel &v = create();
    const double seats[2] = {5.4, 3.8};
    for (int press = 1; press <= 4; press++) {
        EXPECT_EQ(sim.pressKey(v, OAPI_KEY_V), 1);
        const int seat = press % 2;
        EXPECT_EQ(rudero(v).cockpitViewIndex, seat);
        EXPECT_DOUBLE_EQ(v.cameraOffset.z, seats[seat]) << "press " << press;
        EXPECT_DOUBLE_EQ(v.cameraOffset.y, 0.7);
        EXPECT_EQ(v.cameraOffset.x, 0.0);
        EXPECT_EQ(v.cameraDefaultDirection.z, 1.0);
        ASSERT_EQ(v.cockpitDirections.size(), (size_t)press);
        EXPECT_EQ(v.cockpitDirections.back().polar, 0.0);
        EXPECT_EQ(v.cockpitDirections.back().azimuth, 0.0);
        EXPECT_FALSE(v.cockpitDirections.back().transition);
    }
}

} // namespace
