// Where the wheels touch the ground for a given leg extension.
#pragma once

#include "Orbitersdk.h"

// Leg extension from the gear proportion: the legs move only in the second half of the gear travel,
// after the doors have opened.
inline double legProportionOf(double gearProportion)
{
    const double legs = 2.0 * (gearProportion - 0.5);
    return legs < 0.0 ? 0.0 : legs;
}

// Nose, left main and right main touchdown points for leg extension L: the belly at L = 0, the
// wheels at L = 1.
inline void touchdownPointsFor(double L, VECTOR3 points[3])
{
    points[0] = _V(0, -1.44 - 1.87 * L, 5);
    points[1] = _V(-1.6, -0.97 - 1.75 * L, -5);
    points[2] = _V(1.6, -0.97 - 1.75 * L, -5);
}
