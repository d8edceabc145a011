// The rotation product that turns a person vessel relative to the ship it leaves.
#include "PersonOrientation.h"

#include <math.h>

namespace
{

// Elements lie row by row, so (1, 2) is data[5]; swapping a and b generally gives another
// rotation.
MATRIX3 product(const MATRIX3 &a, const MATRIX3 &b)
{
    MATRIX3 p;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double sum = 0.0;
            for (int k = 0; k < 3; k++)
                sum += a.data[3 * i + k] * b.data[3 * k + j];
            p.data[3 * i + j] = sum;
        }
    return p;
}

// Angles are in radians: a = π/2 takes the column vector (0, 0, 1) to (0, 1, 0).
MATRIX3 turnAboutX(double a)
{
    return _M(1, 0, 0, 0, cos(a), sin(a), 0, -sin(a), cos(a));
}

MATRIX3 turnAboutY(double b)
{
    return _M(cos(b), 0, sin(b), 0, 1, 0, -sin(b), 0, cos(b));
}

MATRIX3 turnAboutZ(double c)
{
    return _M(cos(c), sin(c), 0, -sin(c), cos(c), 0, 0, 0, 1);
}

} // namespace

MATRIX3 personOrientation(const MATRIX3 &shipRotation, const VECTOR3 &angles)
{
    // On a column vector the z turn acts first and the ship's rotation last; zero angles leave
    // shipRotation as it is.
    return product(product(product(shipRotation, turnAboutX(angles.x)), turnAboutY(angles.y)),
                   turnAboutZ(angles.z));
}
