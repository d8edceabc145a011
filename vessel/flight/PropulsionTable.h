// Lights, meshes, propellant, engines, exhaust and attitude thrusters as data, in the order they are
// handed to the host. Positions [m] in the vessel frame: x right, y up, z forward.
#pragma once

#include "../RUDERO.h"

namespace propulsion
{

// Beacons: red on the left wing tip, green on the right, white on the fin; they flash in turn.
constexpr int BEACON_COUNT = 3;
constexpr VECTOR3 BEACON_POSITIONS[BEACON_COUNT] = {
    {{-7.662051, 0.183, -9.146784}},
    {{7.662051, 0.183, -9.146784}},
    {{0, 4.24, -10.67332}},
};
// The host reads the colours through pointers for the vessel's whole life: module-wide constants.
constexpr VECTOR3 BEACON_COLOURS[BEACON_COUNT] = {{{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 1}}};
constexpr DWORD BEACON_SHAPE = BEACONSHAPE_STAR;
constexpr double BEACON_SIZE = 0.25; // [m]
constexpr double BEACON_FALLOFF = 0.4;
constexpr double BEACON_PERIOD = 0.8;      // [s]
constexpr double BEACON_DURATION = 0.3;    // [s]
constexpr double BEACON_OFFSET_STEP = 0.2; // [s] beacon i flashes (3 - i) steps into the period

struct MeshRow {
    const char *file;
    UINT RUDERO::*member;
    WORD visibility;
};
// The cockpit mesh must be added second: the virtual cockpit's MFDs name it as mesh 1.
constexpr MeshRow VESSEL_MESHES[] = {
    {"AZORVA1", &RUDERO::exteriorMesh, MESHVIS_ALWAYS},
    {"AZORVA1A", &RUDERO::cockpitMesh, MESHVIS_VC},
};

struct PropellantRow {
    double maxMass; // [kg]
    double mass;    // [kg], -1: full
    double efficiency;
};
constexpr PropellantRow MAIN_PROPELLANT = {8377, -1, 1};
// Attitude thrusters have no thrust and burn nothing; they exist so that the pilot's attitude
// inputs are reported as group levels, which move the stick and the pedals.
constexpr PropellantRow ATTITUDE_PROPELLANT = {0, -1, 1};

struct EngineRow {
    THRUSTER_HANDLE (RUDERO::*pair)[2];
    int index;
    VECTOR3 pos;
    double maxThrust;   // [N]
    double isp;         // vacuum [m/s]
    double flameLength; // exhaust length scale
    double flameWidth;  // exhaust width scale
};
constexpr VECTOR3 ENGINE_DIRECTION = {{0, 0, 1}};
constexpr double ENGINE_ISP_REF = 0;    // [m/s] at the reference pressure
constexpr double ENGINE_P_REF = 101400; // [Pa]
constexpr EngineRow ENGINES[] = {
    {&RUDERO::mainThrusters, 0, {{-0.749, 0, -10.7}}, 55600, 50000, 4.33, 0.4},
    {&RUDERO::mainThrusters, 1, {{0.749, 0, -10.7}}, 55600, 50000, 4.33, 0.4},
    {&RUDERO::afterburnerThrusters, 0, {{-0.749, 0, -10.7}}, 48930, 10000, 10, 0.6},
    {&RUDERO::afterburnerThrusters, 1, {{0.749, 0, -10.7}}, 48930, 10000, 10, 0.6},
};

// The two particle streams, field by field: flags, srcsize [m], srcrate [Hz], v0 [m/s], srcspread,
// lifetime [s], growthrate [m/s], atmslowdown, ltype, levelmap, lmin, lmax, atmsmap, amin, amax, tex.
// The contrail's texture is registered during set-up and put in then; the exhaust uses the default.
// The exhaust's amin is larger than its amax, as the plume was tuned.
// clang-format off
constexpr PARTICLESTREAMSPEC CONTRAIL_STREAM = {
    0, 1.0, 1000, 100, 0.01, 0.5, 0.9, 1.0,
    PARTICLESTREAMSPEC::DIFFUSE, PARTICLESTREAMSPEC::LVL_PLIN, 0.8, 1.8,
    PARTICLESTREAMSPEC::ATM_PLOG, 1e-10, 1e-10,
    nullptr};
constexpr PARTICLESTREAMSPEC EXHAUST_STREAM = {
    0, 1.5, 1000, 100, 0.01, 5.0, 0.3, 1.0,
    PARTICLESTREAMSPEC::DIFFUSE, PARTICLESTREAMSPEC::LVL_PLIN, 0.3, 1.8,
    PARTICLESTREAMSPEC::ATM_PLIN, 0.652, 0.272,
    nullptr};
// clang-format on

// Particle streams behind the main pair: a contrail at the thruster and an exhaust plume below it.
struct StreamRow {
    int mainIndex;
    bool contrail; // false: the exhaust stream
    bool hasPos;   // false: the thruster's own position
    VECTOR3 pos;
};
constexpr StreamRow STREAMS[] = {
    {0, true, false, {{0, 0, 0}}},
    {1, true, false, {{0, 0, 0}}},
    {0, false, true, {{-0.763, -0.464, -10.7}}},
    {1, false, true, {{0.763, -0.464, -10.7}}},
};

// Attitude thrusters, two per group, as position -> direction. Built in pairs of rows:
// the first two rows' four thrusters, then their two groups, and so on.
struct AttitudeRow {
    THGROUP_TYPE group;
    VECTOR3 pos1, dir1;
    VECTOR3 pos2, dir2;
};
constexpr AttitudeRow ATTITUDE_GROUPS[] = {
    {THGROUP_ATT_PITCHDOWN, {{0, 0, 1}}, {{0, -1, 0}}, {{0, 0, -1}}, {{0, 1, 0}}},
    {THGROUP_ATT_PITCHUP, {{0, 0, 1}}, {{0, 1, 0}}, {{0, 0, -1}}, {{0, -1, 0}}},
    {THGROUP_ATT_BANKRIGHT, {{1, 0, 0}}, {{0, -1, 0}}, {{-1, 0, 0}}, {{0, 1, 0}}},
    {THGROUP_ATT_BANKLEFT, {{1, 0, 0}}, {{0, 1, 0}}, {{-1, 0, 0}}, {{0, -1, 0}}},
    {THGROUP_ATT_YAWRIGHT, {{14.6, 0, 0}}, {{0, 0, -1}}, {{-14.6, 0, 0}}, {{0, 0, 1}}},
    {THGROUP_ATT_YAWLEFT, {{14.6, 0, 0}}, {{0, 0, 1}}, {{-14.6, 0, 0}}, {{0, 0, -1}}},
    {THGROUP_ATT_UP, {{1, 0, 0}}, {{0, 1, 0}}, {{-1, 0, 0}}, {{0, 1, 0}}},
    {THGROUP_ATT_DOWN, {{1, 0, 0}}, {{0, -1, 0}}, {{-1, 0, 0}}, {{0, -1, 0}}},
    {THGROUP_ATT_FORWARD, {{1, 0, 0}}, {{0, 0, 1}}, {{-1, 0, 0}}, {{0, 0, 1}}},
    {THGROUP_ATT_BACK, {{1, 0, 0}}, {{0, 0, -1}}, {{-1, 0, 0}}, {{0, 0, -1}}},
    {THGROUP_ATT_RIGHT, {{0, 0, 1}}, {{1, 0, 0}}, {{0, 0, -1}}, {{1, 0, 0}}},
    {THGROUP_ATT_LEFT, {{0, 0, 1}}, {{-1, 0, 0}}, {{0, 0, -1}}, {{-1, 0, 0}}},
};
constexpr int ATTITUDE_GROUP_COUNT = (int)(sizeof(ATTITUDE_GROUPS) / sizeof(ATTITUDE_GROUPS[0]));

} // namespace propulsion
