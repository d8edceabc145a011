// How a person vessel is turned as it leaves: the ship's rotation matrix times the turns about the
// x, y and z axes, in that order.
#pragma once

#include "Orbitersdk.h"

// M · X(a) · Y(b) · Z(c) for the angles (a, b, c) [rad]; element (i, j) of each product is row i of
// the left factor times column j of the right one.
MATRIX3 personOrientation(const MATRIX3 &shipRotation, const VECTOR3 &angles);
