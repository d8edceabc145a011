// MingwMath.cpp: the math routines every program and module of a MinGW build calls, in place of
// the C library's. MinGW's own compute on the x87 unit (fpatan, fsincos, fyl2x, and msvcrt.dll's
// asin behind a switch of the control word), several times slower than the C library a native
// build has; these answer from SSE2 arithmetic and leave the rare arguments they do not cover to
// the library. The linker sends every call of a routine here (--wrap, cmake/MingwMath.cmake).
#include "MathFunctions.h"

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
    return winmath::sinCos(x, s, c) ? s : __real_sin(x);
}

double __wrap_cos(double x)
{
    double s, c;
    return winmath::sinCos(x, s, c) ? c : __real_cos(x);
}

void __wrap_sincos(double x, double *s, double *c)
{
    if (!winmath::sinCos(x, *s, *c)) __real_sincos(x, s, c);
}

double __wrap_atan2(double y, double x)
{
    double r;
    return winmath::atan2(y, x, r) ? r : __real_atan2(y, x);
}

double __wrap_asin(double x)
{
    double r;
    return winmath::asin(x, r) ? r : __real_asin(x);
}

double __wrap_exp(double x)
{
    double r;
    return winmath::exp(x, r) ? r : __real_exp(x);
}

double __wrap_pow(double x, double y)
{
    double r;
    return winmath::pow(x, y, r) ? r : __real_pow(x, y);
}

} // extern "C"
