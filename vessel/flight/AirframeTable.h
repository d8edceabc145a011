// The airframe as data: body constants, airfoils, control surfaces and drag elements, in the order
// they are handed to the host. Lengths [m], vessel frame: x right, y up, z forward.
#pragma once

#include "../RUDERO.h"
#include "Aerodynamics.h"

namespace airframe
{

constexpr double VESSEL_SIZE = 11;   // [m]
constexpr double EMPTY_MASS = 22245; // [kg]
constexpr double CW_Z_POS = 0.3, CW_Z_NEG = 0.3, CW_X = 0.6, CW_Y = 0.9;
constexpr double WING_ASPECT = 0.1;
constexpr double WING_EFFECTIVENESS = 0.1;
constexpr VECTOR3 CROSS_SECTIONS = {{50.49, 126.07, 9.59}}; // [m^2]
constexpr VECTOR3 ROT_DRAG = {{0.1, 0.1, 0.1}};
constexpr double MOMENT_SCALE = 0.0001;         // pitch and bank, realistic flight model only
constexpr VECTOR3 PMI = {{33.6, 39.94, 10.01}}; // [m^2]
constexpr double TRIM_SCALE = 0.05;
constexpr VECTOR3 FRONT_SEAT_CAMERA = {{0, 0.7, 5.4}};

// Gear-down touchdown points: nose, left main, right main. The per-step update moves them with the gear.
constexpr VECTOR3 TOUCHDOWN_GEAR_DOWN[3] = {{{0, -3.31, 5}}, {{-1.6, -2.72, -5}}, {{1.6, -2.72, -5}}};

struct AirfoilRow {
    AIRFOIL_ORIENTATION orientation;
    VECTOR3 ref;
    AirfoilCoeffFuncEx coefficients;
    double chord;  // [m]
    double area;   // [m^2]
    double aspect; // aspect ratio
};

constexpr AirfoilRow AIRFOILS[] = {
    {LIFT_VERTICAL, {{0, 0.2, 0}}, wingCoefficients, 13.6, 113, 2.04},
    {LIFT_HORIZONTAL, {{0, 0, -17}}, sideCoefficients, 3, 25, 1.0},
};

struct ControlSurfaceRow {
    AIRCTRL_TYPE type;
    double area; // [m^2]
    double dCl;  // lift change at full deflection
    VECTOR3 ref;
    int axis;
    UINT RUDERO::*animation; // null: the surface moves no part of the mesh
};

constexpr ControlSurfaceRow CONTROL_SURFACES[] = {
    {AIRCTRL_ELEVATOR, 10, 0.4, {{0, 0, -15}}, AIRCTRL_AXIS_XPOS, &RUDERO::animElevator},
    {AIRCTRL_RUDDER, 5, 0.2, {{0, 2, -15}}, AIRCTRL_AXIS_YPOS, &RUDERO::animRudder},
    {AIRCTRL_AILERON, 10, 0.5, {{15, 0, -15}}, AIRCTRL_AXIS_XPOS, &RUDERO::animAileronRight},
    {AIRCTRL_AILERON, 10, 0.5, {{-15, 0, -15}}, AIRCTRL_AXIS_XNEG, &RUDERO::animAileronLeft},
    {AIRCTRL_ELEVATORTRIM, 2, 0.3, {{0, 0, -15}}, AIRCTRL_AXIS_XPOS, nullptr},
    {AIRCTRL_FLAP, 24, 1.5, {{0, 0, -1}}, AIRCTRL_AXIS_XPOS, nullptr},
};

// The host reads the driving member through a pointer every step: the member lives as long as the vessel.
struct DragElementRow {
    double RUDERO::*member;
    double factor;
    VECTOR3 ref;
};

constexpr DragElementRow DRAG_ELEMENTS[] = {
    {&RUDERO::airbrakeSetting, 8, {{0, 0, 0}}},
    {&RUDERO::gearProportion, 0.8, {{0, -1, 0}}},
};

} // namespace airframe
