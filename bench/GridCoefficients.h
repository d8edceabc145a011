// GridCoefficients.h: the yardstick of the coefficient functions: the cheapest correct code for the
// same tables. A grid of 5 degree cells gives the segment at once (every row lies on a cell edge),
// a step either way settles an angle that rounding put on the wrong side of a row, and the induced
// and wave drag are written out inline.
#pragma once

#include <math.h>

#include "flight/AeroTables.h"
#include "OrbiterAPI.h"

namespace grid
{

constexpr int CELLS = 72; // 5 degrees each over the whole circle
const double CELL = 5.0 * RAD;

template <int ROWS> struct Segments {
    double radians[ROWS];
    int ofCell[CELLS];
    explicit Segments(const double *degrees)
    {
        for (int i = 0; i < ROWS; i++)
            radians[i] = degrees[i] * RAD;
        for (int c = 0; c < CELLS; c++) {
            const double middle = -PI + (c + 0.5) * CELL;
            int i = 0;
            while (i < ROWS - 2 && middle > radians[i + 1])
                i++;
            ofCell[c] = i;
        }
    }
    // The segment the forward search finds: the first whose upper end is not below x.
    int of(double x) const
    {
        int c = (int)((x + PI) * (1.0 / CELL));
        c = c < 0 ? 0 : (c >= CELLS ? CELLS - 1 : c);
        int i = ofCell[c];
        while (i > 0 && x <= radians[i])
            i--;
        while (i < ROWS - 2 && x > radians[i + 1])
            i++;
        return i;
    }
};

inline const Segments<aero::WING_ROWS> &wingSegments()
{
    static const Segments<aero::WING_ROWS> s(aero::WING_AOA);
    return s;
}
inline const Segments<aero::SIDE_ROWS> &sideSegments()
{
    static const Segments<aero::SIDE_ROWS> s(aero::SIDE_BETA);
    return s;
}

inline double inducedDrag(double cl, double aspect, double efficiency)
{
    return cl * cl / (PI * aspect * efficiency);
}

// Rising from Mach 0.75, peak 0.04 between Mach 1.0 and 1.1, falling off above.
inline double waveDrag(double M)
{
    if (M < 0.75) return 0.0;
    if (M < 1.0) return 0.04 * (M - 0.75) / (1.0 - 0.75);
    if (M < 1.1) return 0.04;
    return 0.04 * sqrt(1.1 * 1.1 - 1) / sqrt(M * M - 1);
}

inline void wing(VESSEL *, double aoa, double M, double, void *, double *cl, double *cm, double *cd)
{
    const Segments<aero::WING_ROWS> &s = wingSegments();
    const double x = aoa - 1.0 * RAD;
    const int i = s.of(x);
    const double t = (x - s.radians[i]) / (s.radians[i + 1] - s.radians[i]);
    *cl = aero::WING_CL[i] + t * (aero::WING_CL[i + 1] - aero::WING_CL[i]);
    *cm = aero::WING_CM[i] + t * (aero::WING_CM[i + 1] - aero::WING_CM[i]);
    const double sx = sin(x);
    *cd = 0.015 + 0.4 * sx * sx + inducedDrag(*cl, 1.5, 0.7) + waveDrag(M);
}

inline void side(VESSEL *, double beta, double M, double, void *, double *cl, double *cm, double *cd)
{
    const Segments<aero::SIDE_ROWS> &s = sideSegments();
    const int i = s.of(beta);
    *cl = aero::SIDE_CL[i] + (aero::SIDE_CL[i + 1] - aero::SIDE_CL[i]) * (beta - s.radians[i]) /
                                 (s.radians[i + 1] - s.radians[i]);
    *cm = 0.0;
    *cd = 0.015 + inducedDrag(*cl, 1.5, 0.6) + waveDrag(M);
}

} // namespace grid
