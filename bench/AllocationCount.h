// AllocationCount.h: every heap allocation of the process counted, with the bytes it holds: the
// program that links AllocationCount.cpp takes over malloc and its kin and hands each call on to
// the C library's own, so the host library and the modules are counted as well.
#pragma once

#include <cstddef>

namespace allocations
{

struct Totals {
    unsigned long long calls; // allocations made (malloc, calloc, realloc, aligned ones)
    long long bytesInUse;     // usable bytes of the blocks not yet freed
};

Totals now();

} // namespace allocations
