// AllocationCount.cpp: malloc, calloc, realloc, free and the aligned allocations as the C library
// gives them (its __libc_ entry points), counted on the way. operator new calls malloc, so C++
// allocations are counted too. Single-threaded: the host steps on one thread.
#include "AllocationCount.h"

#include <malloc.h>
#include <stdlib.h>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t n, size_t size);
void *__libc_realloc(void *p, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *p);
}

namespace
{

unsigned long long calls = 0;
long long bytesInUse = 0;

void *counted(void *p)
{
    if (p) {
        calls++;
        bytesInUse += (long long)malloc_usable_size(p);
    }
    return p;
}

void uncounted(void *p)
{
    if (p) bytesInUse -= (long long)malloc_usable_size(p);
}

} // namespace

namespace allocations
{

Totals now()
{
    return Totals{calls, bytesInUse};
}

} // namespace allocations

extern "C" {

void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t n, size_t size)
{
    return counted(__libc_calloc(n, size));
}

void *realloc(void *p, size_t size)
{
    uncounted(p);
    void *q = __libc_realloc(p, size);
    if (!q && p && size) {
        bytesInUse += (long long)malloc_usable_size(p); // the old block stays
        return q;
    }
    return counted(q);
}

void free(void *p)
{
    uncounted(p);
    __libc_free(p);
}

void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *p = counted(__libc_memalign(alignment, size));
    if (!p) return 12; // ENOMEM
    *out = p;
    return 0;
}

} // extern "C"
