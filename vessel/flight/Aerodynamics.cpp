// Lift, moment and drag of the wing and the fin: a forward search over the measured rows, one
// linear interpolation, and the host's induced and wave drag. Called many times per step: no allocation.
#include "Aerodynamics.h"

#include <math.h>

namespace aero
{

double wingAoaRadians[WING_ROWS];
bool wingAoaRadiansFilled = false;
double sideBetaRadians[SIDE_ROWS];
bool sideBetaRadiansFilled = false;

namespace
{

void fillRadians(const double *degrees, double *radians, int rows, bool &filled)
{
    for (int i = 0; i < rows; i++)
        radians[i] = degrees[i] * RAD;
    filled = true;
}

// The segment [i, i+1] that holds x: the first whose upper end is not below x. An angle on a row
// belongs to the segment ending there; angles beyond either end extrapolate the outermost segment.
int segmentOf(const double *angles, int rows, double x)
{
    for (int i = 0; i < rows - 2; i++)
        if (x <= angles[i + 1]) return i;
    return rows - 2;
}

// Wave drag profile of the airframe: rising from Mach 0.75, peak 0.04 between Mach 1.0 and 1.1.
double waveDrag(double mach)
{
    return oapiGetWaveDrag(mach, 0.75, 1.0, 1.1, 0.04);
}

// The induced drag uses aspect ratio 1.5, not the registered 2.04: the airframe's drag was tuned so.
const double INDUCED_DRAG_ASPECT = 1.5;
const double WING_EFFICIENCY = 0.7;
const double SIDE_EFFICIENCY = 0.6;
const double ZERO_LIFT_DRAG = 0.015;

} // namespace
} // namespace aero

void wingCoefficients(VESSEL *, double aoa, double M, double, void *, double *cl, double *cm, double *cd)
{
    using namespace aero;
    if (!wingAoaRadiansFilled) fillRadians(WING_AOA, wingAoaRadians, WING_ROWS, wingAoaRadiansFilled);

    const double x = aoa - WING_AOA_OFFSET;
    const int i = segmentOf(wingAoaRadians, WING_ROWS, x);
    const double t = (x - wingAoaRadians[i]) / (wingAoaRadians[i + 1] - wingAoaRadians[i]);
    *cl = WING_CL[i] + t * (WING_CL[i + 1] - WING_CL[i]);
    *cm = WING_CM[i] + t * (WING_CM[i + 1] - WING_CM[i]);
    const double s = sin(x);
    *cd = ZERO_LIFT_DRAG + 0.4 * s * s + oapiGetInducedDrag(*cl, INDUCED_DRAG_ASPECT, WING_EFFICIENCY) +
          waveDrag(M);
}

void sideCoefficients(VESSEL *, double beta, double M, double, void *, double *cl, double *cm, double *cd)
{
    using namespace aero;
    if (!sideBetaRadiansFilled) fillRadians(SIDE_BETA, sideBetaRadians, SIDE_ROWS, sideBetaRadiansFilled);

    const int i = segmentOf(sideBetaRadians, SIDE_ROWS, beta);
    *cl = SIDE_CL[i] + (SIDE_CL[i + 1] - SIDE_CL[i]) * (beta - sideBetaRadians[i]) /
                           (sideBetaRadians[i + 1] - sideBetaRadians[i]);
    *cm = 0.0;
    *cd = ZERO_LIFT_DRAG + oapiGetInducedDrag(*cl, INDUCED_DRAG_ASPECT, SIDE_EFFICIENCY) + waveDrag(M);
}
