// MathFunctions.h: sin, cos, atan2, asin, exp and pow to within a small fraction of a unit in the
// last place, from double arithmetic alone. Each answers for the arguments it covers (finite, far
// from overflow and underflow) and returns false for the others, which the C library then takes.
#ifndef WINAPI_MATH_FUNCTIONS_H
#define WINAPI_MATH_FUNCTIONS_H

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
// The same, with the library's routine answering what they do not cover.
double sinOr(double x, double (*library)(double));
double cosOr(double x, double (*library)(double));
void sinCosOr(double x, double *s, double *c, void (*library)(double, double *, double *));
double atan2Or(double y, double x, double (*library)(double, double));
double asinOr(double x, double (*library)(double));
double expOr(double x, double (*library)(double));
double powOr(double x, double y, double (*library)(double, double));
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
// The same, with the library's routine answering what they do not cover.
double sinOr(double x, double (*library)(double));
double cosOr(double x, double (*library)(double));
void sinCosOr(double x, double *s, double *c, void (*library)(double, double *, double *));
double atan2Or(double y, double x, double (*library)(double, double));
double asinOr(double x, double (*library)(double));
double expOr(double x, double (*library)(double));
double powOr(double x, double y, double (*library)(double, double));
} // namespace fused

// Whether this processor, and the system's saving of its registers, let the fused routines run.
bool fusedMultiplyAdd();

} // namespace winmath

#endif // WINAPI_MATH_FUNCTIONS_H
