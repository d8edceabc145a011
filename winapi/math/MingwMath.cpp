// MingwMath.cpp: the math routines every program and module of a MinGW build calls, in place of
// the C library's. MinGW's own compute on the x87 unit (fpatan, fsincos, fyl2x, and msvcrt.dll's
// asin behind a switch of the control word), several times slower than the C library a native
// build has; these answer from SSE2 arithmetic and leave the rare arguments they do not cover to
// the library. The linker sends every call of a routine here (--wrap, cmake/MingwMath.cmake). On
// a processor with fused multiply-add the same routines compiled for it answer, faster.
#include "MathFunctions.h"

extern "C" {

// Chosen once, as the module starts. A call made before that, from another file's start-up, takes
// the plain routines, which answer the same.
static const bool FUSED = winmath::fusedMultiplyAdd();

double __wrap_sin(double x)
{
    return FUSED ? winmath::fused::sinEntry(x) : winmath::plain::sinEntry(x);
}

double __wrap_cos(double x)
{
    return FUSED ? winmath::fused::cosEntry(x) : winmath::plain::cosEntry(x);
}

void __wrap_sincos(double x, double *s, double *c)
{
    if (FUSED)
        winmath::fused::sinCosEntry(x, s, c);
    else
        winmath::plain::sinCosEntry(x, s, c);
}

double __wrap_atan2(double y, double x)
{
    return FUSED ? winmath::fused::atan2Entry(y, x) : winmath::plain::atan2Entry(y, x);
}

double __wrap_asin(double x)
{
    return FUSED ? winmath::fused::asinEntry(x) : winmath::plain::asinEntry(x);
}

double __wrap_exp(double x)
{
    return FUSED ? winmath::fused::expEntry(x) : winmath::plain::expEntry(x);
}

double __wrap_pow(double x, double y)
{
    return FUSED ? winmath::fused::powEntry(x, y) : winmath::plain::powEntry(x, y);
}

} // extern "C"

// The same routines in registers: each jumps to the chosen one, its arguments still in place.
WINMATH_IN_REGISTERS __m128d winmath::inRegisters::sinCos(double x)
{
    return FUSED ? fused::sinCosInRegisters(x) : plain::sinCosInRegisters(x);
}

WINMATH_IN_REGISTERS __m128d winmath::inRegisters::atan2(double y, double x)
{
    return FUSED ? fused::atan2InRegisters(y, x) : plain::atan2InRegisters(y, x);
}

WINMATH_IN_REGISTERS __m128d winmath::inRegisters::asin(double x)
{
    return FUSED ? fused::asinInRegisters(x) : plain::asinInRegisters(x);
}

WINMATH_IN_REGISTERS __m128d winmath::inRegisters::exp(double x)
{
    return FUSED ? fused::expInRegisters(x) : plain::expInRegisters(x);
}

WINMATH_IN_REGISTERS __m128d winmath::inRegisters::pow(double x, double y)
{
    return FUSED ? fused::powInRegisters(x, y) : plain::powInRegisters(x, y);
}
