// MathFunctions.h: sin, cos, atan2, asin, exp and pow to within a small fraction of a unit in the
// last place, from double arithmetic alone. Each answers for the arguments it covers (finite, far
// from overflow and underflow) and returns false for the others, which the C library then takes.
#ifndef WINAPI_MATH_FUNCTIONS_H
#define WINAPI_MATH_FUNCTIONS_H

#ifdef __MINGW32__
#include <emmintrin.h>

// Arguments and answer in SSE registers: a 32-bit build's C library interface passes doubles on
// the stack and hands its answer back through the x87 unit, both through memory, which costs more
// than a short routine itself. The answer is the low half of the register.
#define WINMATH_IN_REGISTERS __attribute__((sseregparm))

// The C library's own routines, which the linker's --wrap leaves under these names.
extern "C" {
double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double *, double *);
double __real_atan2(double, double);
double __real_asin(double);
double __real_exp(double);
double __real_pow(double, double);
}
#endif

namespace winmath
{

// From double arithmetic alone, for any processor with SSE2.
inline namespace plain
{
bool sinCos(double x, double &s, double &c);
bool atan2(double y, double x, double &result);
bool asin(double x, double &result);
bool exp(double x, double &result);
bool pow(double x, double y, double &result);
#ifdef __MINGW32__
// The C library's routines, answered by these or, for what they do not cover, the library's own.
double sinEntry(double x);
double cosEntry(double x);
void sinCosEntry(double x, double *s, double *c);
double atan2Entry(double y, double x);
double asinEntry(double x);
double expEntry(double x);
double powEntry(double x, double y);
// The same in registers; sinCos has the sine in the low half and the cosine in the high one.
WINMATH_IN_REGISTERS __m128d sinCosInRegisters(double x);
WINMATH_IN_REGISTERS __m128d atan2InRegisters(double y, double x);
WINMATH_IN_REGISTERS __m128d asinInRegisters(double x);
WINMATH_IN_REGISTERS __m128d expInRegisters(double x);
WINMATH_IN_REGISTERS __m128d powInRegisters(double x, double y);
#endif
} // namespace plain

// The same routines compiled for processors with fused multiply-add, from which the double-double
// arithmetic's exact products take two instructions instead of seventeen: they give the plain
// ones' results bit for bit, faster. Only for a processor where fusedMultiplyAdd() holds.
namespace fused
{
bool sinCos(double x, double &s, double &c);
bool atan2(double y, double x, double &result);
bool asin(double x, double &result);
bool exp(double x, double &result);
bool pow(double x, double y, double &result);
#ifdef __MINGW32__
// The C library's routines, answered by these or, for what they do not cover, the library's own.
double sinEntry(double x);
double cosEntry(double x);
void sinCosEntry(double x, double *s, double *c);
double atan2Entry(double y, double x);
double asinEntry(double x);
double expEntry(double x);
double powEntry(double x, double y);
// The same in registers; sinCos has the sine in the low half and the cosine in the high one.
WINMATH_IN_REGISTERS __m128d sinCosInRegisters(double x);
WINMATH_IN_REGISTERS __m128d atan2InRegisters(double y, double x);
WINMATH_IN_REGISTERS __m128d asinInRegisters(double x);
WINMATH_IN_REGISTERS __m128d expInRegisters(double x);
WINMATH_IN_REGISTERS __m128d powInRegisters(double x, double y);
#endif
} // namespace fused

// Whether this processor, and the system's saving of its registers, let the fused routines run.
bool fusedMultiplyAdd();

#ifdef __MINGW32__
// The routines in registers, fused or plain as the processor allows (MingwMath.cpp), for callers
// of a 32-bit build that call them often enough for their interface to count.
namespace inRegisters
{
WINMATH_IN_REGISTERS __m128d sinCos(double x);
WINMATH_IN_REGISTERS __m128d atan2(double y, double x);
WINMATH_IN_REGISTERS __m128d asin(double x);
WINMATH_IN_REGISTERS __m128d exp(double x);
WINMATH_IN_REGISTERS __m128d pow(double x, double y);
} // namespace inRegisters
#endif

} // namespace winmath

#endif // WINAPI_MATH_FUNCTIONS_H
