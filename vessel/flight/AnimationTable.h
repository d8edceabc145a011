// The fourteen animations of the exterior mesh as data: one row per animation in creation
// order, one row per component in the order it is added.
#pragma once

#include "../RUDERO.h"

struct Vec3 {
    double x, y, z;
};

enum class TransformKind { ROTATION, TRANSLATION };

struct AnimationComponentRow {
    double state0, state1; // part of the animation's 0..1 range over which it moves
    TransformKind kind;
    const UINT *groups; // groups of mesh 0, the exterior mesh
    UINT groupCount;
    Vec3 refOrShift; // rotation: reference point [m]; translation: shift [m]
    Vec3 axis;       // rotation axis, passed as written (not always unit length)
    double angleDeg; // rotation angle [deg]
};

struct AnimationRow {
    UINT RUDERO::*member; // where the animation id is kept
    double initialState;  // the state in which the mesh is modelled
    const AnimationComponentRow *components;
    int componentCount;
};

namespace anim
{

constexpr UINT RUDDER_GROUPS[] = {27};
constexpr UINT ELEVATOR_RIGHT_GROUPS[] = {21};
constexpr UINT ELEVATOR_LEFT_GROUPS[] = {20};
constexpr UINT AILERON_RIGHT_GROUPS[] = {33};
constexpr UINT AILERON_LEFT_GROUPS[] = {32};
constexpr UINT NOSE_LEG_GROUPS[] = {14, 15};
constexpr UINT NOSE_DOOR_GROUPS[] = {23, 22};
constexpr UINT MAIN_DOOR_LEFT_GROUPS[] = {4};
constexpr UINT MAIN_DOOR_RIGHT_GROUPS[] = {7};
constexpr UINT MAIN_LEG_RIGHT_GROUPS[] = {11, 12, 13, 6, 5};
constexpr UINT MAIN_LEG_LEFT_GROUPS[] = {10, 9, 8, 2, 3};
constexpr UINT CANOPY1_RIGHT_GROUPS[] = {36, 65};
constexpr UINT CANOPY1_LEFT_GROUPS[] = {35, 64};
constexpr UINT CANOPY2_RIGHT_GROUPS[] = {68, 38};
constexpr UINT CANOPY2_LEFT_GROUPS[] = {67, 37};
constexpr UINT THROTTLE_GROUPS[] = {52};
constexpr UINT GEAR_LEVER_GROUPS[] = {44};
constexpr UINT STICK_GROUPS[] = {47, 61};
constexpr UINT AIRBRAKE_LEFT_GROUPS[] = {17};
constexpr UINT AIRBRAKE_RIGHT_GROUPS[] = {18};
constexpr UINT PEDAL_A_GROUPS[] = {50};
constexpr UINT PEDAL_B_GROUPS[] = {49};

#define GROUPS(list) list, (UINT)(sizeof(list) / sizeof(list[0]))
constexpr TransformKind ROT = TransformKind::ROTATION;
constexpr TransformKind MOVE = TransformKind::TRANSLATION;
constexpr Vec3 NONE = {0, 0, 0};

constexpr AnimationComponentRow RUDDER[] = {
    {0, 1, ROT, GROUPS(RUDDER_GROUPS), {0, 0.881, -8.22}, {0, 1, -0.9}, -50},
};
constexpr AnimationComponentRow ELEVATOR[] = {
    {0, 1, ROT, GROUPS(ELEVATOR_RIGHT_GROUPS), {1.519606, 0.481, -7.592102}, {-1, 0, 0.2}, -64},
    {0, 1, ROT, GROUPS(ELEVATOR_LEFT_GROUPS), {-1.519606, 0.481, -7.592102}, {-1, 0, -0.2}, -64},
};
constexpr AnimationComponentRow AILERON_RIGHT[] = {
    {0, 1, ROT, GROUPS(AILERON_RIGHT_GROUPS), {4.57612, 0.344, -8.212096}, {-1, 0, 0.52}, -64},
};
constexpr AnimationComponentRow AILERON_LEFT[] = {
    {0, 1, ROT, GROUPS(AILERON_LEFT_GROUPS), {-4.57612, 0.344, -8.212096}, {-1, 0, -0.52}, 64},
};
// Doors move in the first half of the range, legs in the second: the doors open before
// the legs come down and close after they are up.
constexpr AnimationComponentRow GEAR[] = {
    {0.5, 1, ROT, GROUPS(NOSE_LEG_GROUPS), {0, -0.835, 4.698}, {-1, 0, 0}, -93},
    {0, 0.5, ROT, GROUPS(NOSE_DOOR_GROUPS), {-0.2358739, -0.865, 4.689725}, {0, 0, 1}, -90},
    {0, 0.5, ROT, GROUPS(MAIN_DOOR_LEFT_GROUPS), {-1.588986, 0.262, -1.813917}, {0, 0, 1}, 80},
    {0, 0.5, ROT, GROUPS(MAIN_DOOR_RIGHT_GROUPS), {1.588986, 0.262, -1.813917}, {0, 0, 1}, -80},
    {0.5,
     1,
     ROT,
     GROUPS(MAIN_LEG_RIGHT_GROUPS),
     {3.959161, 0.228, -4.365942},
     {0.41925, -0.2729729, 0.8658574},
     100},
    {0.5,
     1,
     ROT,
     GROUPS(MAIN_LEG_LEFT_GROUPS),
     {-3.969229, 0.228, -4.331026},
     {-0.41925, -0.2729729, 0.8658574},
     -100},
};
constexpr AnimationComponentRow CANOPY1[] = {
    {0, 1, ROT, GROUPS(CANOPY1_RIGHT_GROUPS), {0.49, 0.57, 5.484}, {0, 0, 1}, -60},
    {0, 1, ROT, GROUPS(CANOPY1_LEFT_GROUPS), {-0.455, 0.57, 5.484}, {0, 0, 1}, 60},
};
constexpr AnimationComponentRow CANOPY2[] = {
    {0, 1, ROT, GROUPS(CANOPY2_RIGHT_GROUPS), {0.473, 0.618, 4.613014}, {0, 0, 1}, -60},
    {0, 1, ROT, GROUPS(CANOPY2_LEFT_GROUPS), {-0.443, 0.618, 4.613014}, {0, 0, 1}, 60},
};
constexpr AnimationComponentRow THROTTLE[] = {
    {0, 1, MOVE, GROUPS(THROTTLE_GROUPS), {0.0257819, 0, 0.12}, NONE, 0},
};
constexpr AnimationComponentRow GEAR_LEVER[] = {
    {0, 1, ROT, GROUPS(GEAR_LEVER_GROUPS), {-0.259, 0.349, 6.14}, {1, 0, 0}, 25},
};
// The stick is moved by two animations about one point, one per axis.
constexpr AnimationComponentRow STICK_PITCH[] = {
    {0, 1, ROT, GROUPS(STICK_GROUPS), {0, -0.098, 5.744}, {1, 0, 0}, -20},
};
constexpr AnimationComponentRow STICK_ROLL[] = {
    {0, 1, ROT, GROUPS(STICK_GROUPS), {0, -0.098, 5.744}, {0, 0, 1}, -20},
};
constexpr AnimationComponentRow AIRBRAKE[] = {
    {0, 1, ROT, GROUPS(AIRBRAKE_LEFT_GROUPS), {-0.8831145, -1.013791, -2.297742}, {1, 0, 0}, -40},
    {0, 1, ROT, GROUPS(AIRBRAKE_RIGHT_GROUPS), {0.8831145, -1.013791, -2.297742}, {1, 0, 0}, -40},
};
// Both pedals follow one value and move in opposite directions.
constexpr AnimationComponentRow PEDAL_A[] = {
    {0, 1, MOVE, GROUPS(PEDAL_A_GROUPS), {0, 0, 0.1}, NONE, 0},
};
constexpr AnimationComponentRow PEDAL_B[] = {
    {0, 1, MOVE, GROUPS(PEDAL_B_GROUPS), {0, 0, -0.1}, NONE, 0},
};
#undef GROUPS

#define COMPONENTS(list) list, (int)(sizeof(list) / sizeof(list[0]))
constexpr AnimationRow ANIMATIONS[] = {
    {&RUDERO::animRudder, 0.5, COMPONENTS(RUDDER)},
    {&RUDERO::animElevator, 0.5, COMPONENTS(ELEVATOR)},
    {&RUDERO::animAileronRight, 0.5, COMPONENTS(AILERON_RIGHT)},
    {&RUDERO::animAileronLeft, 0.5, COMPONENTS(AILERON_LEFT)},
    {&RUDERO::animGear, 0, COMPONENTS(GEAR)},
    {&RUDERO::animCanopy1, 0, COMPONENTS(CANOPY1)},
    {&RUDERO::animCanopy2, 0, COMPONENTS(CANOPY2)},
    {&RUDERO::animThrottle, 0, COMPONENTS(THROTTLE)},
    {&RUDERO::animGearLever, 0, COMPONENTS(GEAR_LEVER)},
    {&RUDERO::animStickPitch, 0.5, COMPONENTS(STICK_PITCH)},
    {&RUDERO::animStickRoll, 0.5, COMPONENTS(STICK_ROLL)},
    {&RUDERO::animAirbrake, 0, COMPONENTS(AIRBRAKE)},
    {&RUDERO::animPedalA, 0.5, COMPONENTS(PEDAL_A)},
    {&RUDERO::animPedalB, 0.5, COMPONENTS(PEDAL_B)},
};
#undef COMPONENTS

constexpr int ANIMATION_COUNT = (int)(sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]));

constexpr int countComponents()
{
    int n = 0;
    for (const AnimationRow &row : ANIMATIONS)
        n += row.componentCount;
    return n;
}
constexpr int COMPONENT_COUNT = countComponents();

} // namespace anim
