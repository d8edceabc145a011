// Lift, moment and drag of the wing and the fin: the measured rows' segment (through a grid for the
// wing), one linear interpolation, and the host's induced and wave drag. Called many times per step: no
// allocation.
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

// A grid of 5 degree cells over the whole circle names, for each cell, the segment of the wing's
// 29 rows that holds the cell's middle (the fin's 8 rows are searched faster than looked up). Every
// row lies on a cell edge, so an angle's segment is the cell's
// or, when rounding put the angle on the other side of a row, the one beside it.
const int GRID_CELLS = 72;
const double GRID_CELL = 5.0 * RAD;
int wingCellSegments[GRID_CELLS];

// The segment [i, i+1] that holds x: the first whose upper end is not below x. An angle on a row
// belongs to the segment ending there; angles beyond either end extrapolate the outermost segment.
int searchSegment(const double *angles, int rows, double x)
{
    for (int i = 0; i < rows - 2; i++)
        if (x <= angles[i + 1]) return i;
    return rows - 2;
}

void fillRadians(const double *degrees, double *radians, int rows, bool &filled)
{
    for (int i = 0; i < rows; i++)
        radians[i] = degrees[i] * RAD;
    filled = true;
}

void fillWingGrid()
{
    fillRadians(WING_AOA, wingAoaRadians, WING_ROWS, wingAoaRadiansFilled);
    for (int c = 0; c < GRID_CELLS; c++)
        wingCellSegments[c] = searchSegment(wingAoaRadians, WING_ROWS, -PI + (c + 0.5) * GRID_CELL);
}

// The same segment as searchSegment, from the grid: one look and at most a step either way.
int segmentOf(const double *angles, const int *cellSegments, int rows, double x)
{
    if (x != x) return rows - 2; // NaN: the search runs to the end
    const double cell = (x + PI) / GRID_CELL;
    int i = cellSegments[cell < 1 ? 0 : (cell >= GRID_CELLS ? GRID_CELLS - 1 : (int)cell)];
    while (i > 0 && x <= angles[i])
        i--;
    while (i < rows - 2 && x > angles[i + 1])
        i++;
    return i;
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
    if (!wingAoaRadiansFilled) fillWingGrid();

    const double x = aoa - WING_AOA_OFFSET;
    const int i = segmentOf(wingAoaRadians, wingCellSegments, WING_ROWS, x);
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

    const int i = searchSegment(sideBetaRadians, SIDE_ROWS, beta);
    *cl = SIDE_CL[i] + (SIDE_CL[i + 1] - SIDE_CL[i]) * (beta - sideBetaRadians[i]) /
                           (sideBetaRadians[i + 1] - sideBetaRadians[i]);
    *cm = 0.0;
    *cd = ZERO_LIFT_DRAG + oapiGetInducedDrag(*cl, INDUCED_DRAG_ASPECT, SIDE_EFFICIENCY) + waveDrag(M);
}
