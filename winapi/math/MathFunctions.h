// MathFunctions.h: sin, cos, atan2, asin, exp and pow to within a small fraction of a unit in the
// last place, from double arithmetic alone. Each answers for the arguments it covers (finite, far
// from overflow and underflow) and returns false for the others, which the C library then takes.
#ifndef WINAPI_MATH_FUNCTIONS_H
#define WINAPI_MATH_FUNCTIONS_H

namespace winmath
{

bool sinCos(double x, double &s, double &c);
bool atan2(double y, double x, double &result);
bool asin(double x, double &result);
bool exp(double x, double &result);
bool pow(double x, double y, double &result);

} // namespace winmath

#endif // WINAPI_MATH_FUNCTIONS_H
