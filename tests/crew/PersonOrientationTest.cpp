// The orientation of a person vessel: M · X(a) · Y(b) · Z(c), in that order, with the matrices'
// rows as given.
#include "PersonOrientation.h"

#include <gtest/gtest.h>

#include <math.h>

namespace
{

const double HALF_TURN = 3.14159265358979323846;

void expectMatrix(const MATRIX3 &expected, const MATRIX3 &actual, const char *what)
{
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(expected.data[i], actual.data[i], 1e-12) << what << " element " << i;
}

const MATRIX3 IDENTITY = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);

TEST(PersonOrientation, EachTurnAloneHasTheRowsAsGiven)
{
    const double a = 0.3;
    expectMatrix(_M(1, 0, 0, 0, cos(a), sin(a), 0, -sin(a), cos(a)), personOrientation(IDENTITY, _V(a, 0, 0)),
                 "X");
    expectMatrix(_M(cos(a), 0, sin(a), 0, 1, 0, -sin(a), 0, cos(a)), personOrientation(IDENTITY, _V(0, a, 0)),
                 "Y");
    expectMatrix(_M(cos(a), sin(a), 0, -sin(a), cos(a), 0, 0, 0, 1), personOrientation(IDENTITY, _V(0, 0, a)),
                 "Z");
}

TEST(PersonOrientation, TheTurnsMultiplyInTheOrderXThenYThenZ)
{
    // With quarter turns every element is 0, 1 or -1, so a wrong order shows as a wrong sign or place.
    const double q = HALF_TURN / 2;
    // X(q) = rows (1,0,0), (0,0,1), (0,-1,0); Y(q) = (0,0,1), (0,1,0), (-1,0,0); Z(q) = (0,1,0), (-1,0,0),
    // (0,0,1) X·Y = (0,0,1), (-1,0,0), (0,-1,0); X·Y·Z = (0,0,1), (0,-1,0), (1,0,0)
    expectMatrix(_M(0, 0, 1, 0, -1, 0, 1, 0, 0), personOrientation(IDENTITY, _V(q, q, q)), "X·Y·Z");

    // The ship's matrix stands on the left: a ship turned by Z(q) gives Z(q)·X·Y·Z.
    const MATRIX3 ship = _M(0, 1, 0, -1, 0, 0, 0, 0, 1);
    expectMatrix(_M(0, -1, 0, 0, 0, -1, 1, 0, 0), personOrientation(ship, _V(q, q, q)), "M·X·Y·Z");
}

TEST(PersonOrientation, TheVesselsDefaultTurnKeepsARotation)
{
    const MATRIX3 ship = _M(0.36, 0.48, -0.8, -0.8, 0.6, 0, 0.48, 0.64, 0.6);
    const MATRIX3 r = personOrientation(ship, _V(0, -1.5, 0));
    // Rows stay unit length and at right angles: the person is turned, not distorted.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double dot = 0;
            for (int k = 0; k < 3; k++)
                dot += r.data[3 * i + k] * r.data[3 * j + k];
            EXPECT_NEAR(i == j ? 1.0 : 0.0, dot, 1e-12) << i << "," << j;
        }
    EXPECT_NEAR(0.36 * cos(-1.5) + 0.8 * sin(-1.5), r.m11, 1e-12);
}

} // namespace
