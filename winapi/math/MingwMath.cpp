// MingwMath.cpp: the math routines every program and module of a MinGW build calls, in place of
// the C library's. MinGW's own compute on the x87 unit (fpatan, fsincos, fyl2x, and msvcrt.dll's
// asin behind a switch of the control word), several times slower than the C library a native
// build has; these answer from SSE2 arithmetic and leave the rare arguments they do not cover to
// the library. The linker sends every call of a routine here (--wrap, cmake/MingwMath.cmake). On
// a processor with fused multiply-add the same routines compiled for it answer, faster.
#include "MathFunctions.h"

extern "C" {

double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double *, double *);
double __real_atan2(double, double);
double __real_asin(double);
double __real_exp(double);
double __real_pow(double, double);

// Chosen once, as the module starts. A call made before that, from another file's start-up, takes
// the plain routines, which answer the same.
static const bool FUSED = winmath::fusedMultiplyAdd();

double __wrap_sin(double x)
{
    return FUSED ? winmath::fused::sinOr(x, __real_sin) : winmath::plain::sinOr(x, __real_sin);
}

double __wrap_cos(double x)
{
    return FUSED ? winmath::fused::cosOr(x, __real_cos) : winmath::plain::cosOr(x, __real_cos);
}

void __wrap_sincos(double x, double *s, double *c)
{
    if (FUSED)
        winmath::fused::sinCosOr(x, s, c, __real_sincos);
    else
        winmath::plain::sinCosOr(x, s, c, __real_sincos);
}

double __wrap_atan2(double y, double x)
{
    return FUSED ? winmath::fused::atan2Or(y, x, __real_atan2) : winmath::plain::atan2Or(y, x, __real_atan2);
}

double __wrap_asin(double x)
{
    return FUSED ? winmath::fused::asinOr(x, __real_asin) : winmath::plain::asinOr(x, __real_asin);
}

double __wrap_exp(double x)
{
    return FUSED ? winmath::fused::expOr(x, __real_exp) : winmath::plain::expOr(x, __real_exp);
}

double __wrap_pow(double x, double y)
{
    return FUSED ? winmath::fused::powOr(x, y, __real_pow) : winmath::plain::powOr(x, y, __real_pow);
}

} // extern "C"
