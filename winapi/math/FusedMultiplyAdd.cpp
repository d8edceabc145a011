// FusedMultiplyAdd.cpp: whether the fused routines can run here: the processor has the
// instructions, and the system saves the registers they work in when it switches threads.
#include <cpuid.h>

#include "MathFunctions.h"

bool winmath::fusedMultiplyAdd()
{
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    constexpr unsigned FMA = 1u << 12, OSXSAVE = 1u << 27, AVX = 1u << 28;
    if ((c & (FMA | OSXSAVE | AVX)) != (FMA | OSXSAVE | AVX)) return false;
    unsigned low, high;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & 6) == 6; // the SSE and AVX registers are saved
}
