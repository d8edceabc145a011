// FlightMath.h: the math routines the flight model calls at every step, several times a vessel.
//
// A 32-bit MinGW build calls the routines of winapi/math with their arguments and answers in SSE
// registers: the C library's interface would pass the arguments on the stack and hand the answer
// back through the x87 unit, both through memory, which costs about as much as a short routine
// itself. The answers are the same either way. Other builds call the C library.
#ifndef HOST_FLIGHT_FLIGHTMATH_H
#define HOST_FLIGHT_FLIGHTMATH_H

#include <cmath>

#if defined(__MINGW32__) && defined(__i386__)
#include "winapi/math/MathFunctions.h"
#define HOST_FLIGHT_MATH_IN_REGISTERS 1
#endif

namespace host
{
namespace flight
{
namespace math
{

#ifdef HOST_FLIGHT_MATH_IN_REGISTERS

inline double atan2(double y, double x)
{
    return _mm_cvtsd_f64(winmath::inRegisters::atan2(y, x));
}

inline double asin(double x)
{
    return _mm_cvtsd_f64(winmath::inRegisters::asin(x));
}

inline double exp(double x)
{
    return _mm_cvtsd_f64(winmath::inRegisters::exp(x));
}

inline double pow(double x, double y)
{
    return _mm_cvtsd_f64(winmath::inRegisters::pow(x, y));
}

inline void sinCos(double x, double &s, double &c)
{
    __m128d v = winmath::inRegisters::sinCos(x);
    s = _mm_cvtsd_f64(v);
    c = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
}

#else

inline double atan2(double y, double x)
{
    return std::atan2(y, x);
}

inline double asin(double x)
{
    return std::asin(x);
}

inline double exp(double x)
{
    return std::exp(x);
}

inline double pow(double x, double y)
{
    return std::pow(x, y);
}

inline void sinCos(double x, double &s, double &c)
{
    s = std::sin(x);
    c = std::cos(x);
}

#endif

} // namespace math
} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_FLIGHTMATH_H
