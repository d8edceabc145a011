// The airframe's lift and moment tables, by angle in degrees, as the wind-tunnel rows give them.
#pragma once

namespace aero
{

// Wing (the vertical-lift airfoil): angle of attack [deg], lift and pitching-moment coefficients.
// The two ends differ (-0.131 at -180, -0.132 at +180): the lift is not continuous across +-180.
constexpr int WING_ROWS = 29;
constexpr double WING_AOA[WING_ROWS] = {
    -180, -165, -150, -135, -120, -105, -90, -75, -60, -45, -30, -25, -20, -15, -10,
    -5,   0,    5,    10,   15,   20,   25,  30,  60,  90,  120, 150, 165, 180,
};
constexpr double WING_CL[WING_ROWS] = {
    -0.131, -0.665, -0.1,  -0.032, -0.015, -0.011, -0.009, -0.009, -0.011, -0.02,
    -0.05,  -0.08,  -0.13, -0.24,  -0.4,   -0.32,  -0.13,  0.56,   0.82,   0.54,
    0.26,   0.14,   0.081, 0.013,  0.008,  0.013,  0.062,  0.295,  -0.132,
};
constexpr double WING_CM[WING_ROWS] = {
    -0.015, -0.008, -0.018, -0.027, -0.03,  -0.033, -0.031, -0.025, -0.017, -0.011,
    -0.005, 0,      0.03,   0.003,  0.001,  0,      0,      -0.001, -0.004, -0.008,
    -0.011, -0.014, -0.018, -0.03,  -0.031, -0.017, -0.005, -0.003, -0.015,
};

// Fin (the horizontal-lift airfoil): sideslip angle [deg] and side-lift coefficient; no moment.
constexpr int SIDE_ROWS = 8;
constexpr double SIDE_BETA[SIDE_ROWS] = {-180, -135, -90, -45, 45, 90, 135, 180};
constexpr double SIDE_CL[SIDE_ROWS] = {0, 0.3, 0, -0.3, 0.3, 0, -0.3, 0};

} // namespace aero
