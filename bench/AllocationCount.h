// AllocationCount.h: every heap allocation of the process counted, with the bytes it holds: the
// program that links AllocationCount.cpp takes over malloc and its kin and hands each call on to
// the C library's own, so the host library and the modules are counted as well.
//
// Once told a module's library, it also tells which blocks are the module's own: a block is the
// module's when the first code on the stack that asked for it, past the program itself and the C
// and C++ runtime (malloc, operator new, the string and container code the runtime library holds),
// belongs to the module's library. What the host allocates on the module's behalf (its record of
// the vessel, the elements the module registers) is the host's.
#pragma once

#include <cstddef>

namespace allocations
{

struct Totals {
    unsigned long long calls;   // allocations made (malloc, calloc, realloc, aligned ones)
    long long bytesInUse;       // usable bytes of the blocks not yet freed
    long long moduleBytesInUse; // of those, the blocks the module's own code asked for since told
};

Totals now();

// Starts telling apart the blocks of the loaded library whose file is named `file` (as
// "RUDERO.dll"). False when no such library is loaded or too many blocks are the module's to keep
// track of; the module's figure then means nothing.
bool attributeTo(const char *file);
bool attributionFailed();

} // namespace allocations
