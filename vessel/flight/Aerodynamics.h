// The airfoil coefficient functions the host calls whenever it evaluates the wing or the fin.
#pragma once

#include "Orbitersdk.h"
#include "AeroTables.h"

namespace aero
{

// The wing table is read one degree below the incoming angle of attack [rad].
const double WING_AOA_OFFSET = 1.0 * RAD;

// Radian copies of WING_AOA and SIDE_BETA, one per loaded module, filled on the first call of
// each function and then shared by every vessel.
extern double wingAoaRadians[WING_ROWS];
extern bool wingAoaRadiansFilled;
extern double sideBetaRadians[SIDE_ROWS];
extern bool sideBetaRadiansFilled;

} // namespace aero

// Wing: aoa is the angle of attack [rad, within +-pi]. Writes lift, moment and drag coefficients.
void wingCoefficients(VESSEL *v, double aoa, double M, double Re, void *context, double *cl, double *cm,
                      double *cd);

// Fin: beta is the sideslip angle [rad, within +-pi]. Writes side lift, a moment of 0, and drag.
void sideCoefficients(VESSEL *v, double beta, double M, double Re, void *context, double *cl, double *cm,
                      double *cd);
