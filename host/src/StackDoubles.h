// StackDoubles.h: doubles that reach an exported function of a 32-bit build through the stack, and
// leave it, without a stall.
//
// A 32-bit caller hands doubles over on the stack, and GCC writes a constant one there as two
// 32-bit halves. A 64-bit read of such a slot cannot be forwarded from the two writes and waits until
// they reach the cache, longer than a small function takes: read half by half, it is forwarded
// whatever wrote it. The result goes back on the x87 stack through memory as well, where GCC writes a
// constant zero as two halves again. Elsewhere these are plain copies.
#ifndef HOST_STACKDOUBLES_H
#define HOST_STACKDOUBLES_H

#if defined(__i386__) && defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#endif

namespace host
{

#if defined(__i386__) && defined(__SSE2__)

inline double stackArgument(const double &slot)
{
    std::uint32_t low, high;
    std::memcpy(&low, &slot, 4);
    std::memcpy(&high, reinterpret_cast<const char *>(&slot) + 4, 4);
    __m128i bits = _mm_unpacklo_epi32(_mm_cvtsi32_si128((int)low), _mm_cvtsi32_si128((int)high));
    return _mm_cvtsd_f64(_mm_castsi128_pd(bits));
}

// Made in a register, so that GCC cannot write it as an immediate constant.
inline double zeroResult()
{
    double zero = 0.0;
    __asm__("" : "+x"(zero));
    return zero;
}

#else

inline double stackArgument(const double &slot)
{
    return slot;
}

inline double zeroResult()
{
    return 0.0;
}

#endif

} // namespace host

#endif // HOST_STACKDOUBLES_H
