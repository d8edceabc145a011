// MingwMath.cpp: the math routines every program and module of a MinGW build calls, in place of
// the C library's. MinGW's own compute on the x87 unit (fpatan, fsincos, fyl2x, and msvcrt.dll's
// asin behind a switch of the control word), several times slower than the C library a native
// build has; these answer from SSE2 arithmetic and leave the rare arguments they do not cover to
// the library. The linker sends every call of a routine here (--wrap, cmake/MingwMath.cmake). On
// a processor with fused multiply-add the same routines compiled for it answer, faster.
#include "MathFunctions.h"

namespace chosen
{

// Chosen once, as the module starts. A call made before that, from another file's start-up, takes
// the plain routines, which answer the same.
const bool FUSED = winmath::fusedMultiplyAdd();

bool sinCos(double x, double &s, double &c)
{
    return FUSED ? winmath::fused::sinCos(x, s, c) : winmath::plain::sinCos(x, s, c);
}

bool atan2(double y, double x, double &result)
{
    return FUSED ? winmath::fused::atan2(y, x, result) : winmath::plain::atan2(y, x, result);
}

bool asin(double x, double &result)
{
    return FUSED ? winmath::fused::asin(x, result) : winmath::plain::asin(x, result);
}

bool exp(double x, double &result)
{
    return FUSED ? winmath::fused::exp(x, result) : winmath::plain::exp(x, result);
}

bool pow(double x, double y, double &result)
{
    return FUSED ? winmath::fused::pow(x, y, result) : winmath::plain::pow(x, y, result);
}

} // namespace chosen

extern "C" {

double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double *, double *);
double __real_atan2(double, double);
double __real_asin(double);
double __real_exp(double);
double __real_pow(double, double);

double __wrap_sin(double x)
{
    double s, c;
    return chosen::sinCos(x, s, c) ? s : __real_sin(x);
}

double __wrap_cos(double x)
{
    double s, c;
    return chosen::sinCos(x, s, c) ? c : __real_cos(x);
}

void __wrap_sincos(double x, double *s, double *c)
{
    if (!chosen::sinCos(x, *s, *c)) __real_sincos(x, s, c);
}

double __wrap_atan2(double y, double x)
{
    double r;
    return chosen::atan2(y, x, r) ? r : __real_atan2(y, x);
}

double __wrap_asin(double x)
{
    double r;
    return chosen::asin(x, r) ? r : __real_asin(x);
}

double __wrap_exp(double x)
{
    double r;
    return chosen::exp(x, r) ? r : __real_exp(x);
}

double __wrap_pow(double x, double y)
{
    double r;
    return chosen::pow(x, y, r) ? r : __real_pow(x, y);
}

} // extern "C"
