// AllocationCount.cpp: malloc, calloc, realloc, free and the aligned allocations as the C library
// gives them (its __libc_ entry points), counted on the way. operator new calls malloc, so C++
// allocations are counted too. Single-threaded: the host steps on one thread.
//
// Which code asked for a block is read from the stack: the unwinder walks it from the allocation
// up, and each return address is looked up among the loaded objects' address ranges, found once
// when attribution starts. The walk runs only while attributing, so the step figures pay nothing.
#include "AllocationCount.h"

#include <link.h>
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unwind.h>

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
long long moduleBytesInUse = 0;

// Who a return address belongs to: the runtime (the program itself, the C and C++ libraries, the
// unwinder, the loader), whose frames are passed over; the module; or anything else, the host.
enum Owner { RUNTIME, MODULE, HOST };

struct Range {
    uintptr_t begin, end;
    Owner owner;
};
const int MAX_RANGES = 256;
Range ranges[MAX_RANGES];
int rangeCount = 0;

bool attributing = false;
bool walking = false; // the unwinder may allocate: those blocks are the runtime's, never walked
bool failed = false;

// The module's blocks not yet freed, in an open-addressed table kept in static storage: the table
// must not allocate what it keeps track of.
const size_t TABLE_SIZE = size_t(1) << 18;
void *table[TABLE_SIZE];
size_t tableCount = 0;

size_t slotOf(const void *p)
{
    return (size_t(uintptr_t(p)) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - 18);
}

bool remember(void *p)
{
    if (tableCount * 4 >= TABLE_SIZE * 3) return false; // kept well short of full for short probes
    size_t i = slotOf(p);
    while (table[i])
        i = (i + 1) & (TABLE_SIZE - 1);
    table[i] = p;
    tableCount++;
    return true;
}

// True when p was the module's; the entries after it in its run move back so none is cut off.
bool forget(const void *p)
{
    size_t i = slotOf(p);
    while (table[i] && table[i] != p)
        i = (i + 1) & (TABLE_SIZE - 1);
    if (!table[i]) return false;
    size_t hole = i;
    for (size_t j = (i + 1) & (TABLE_SIZE - 1); table[j]; j = (j + 1) & (TABLE_SIZE - 1)) {
        const size_t home = slotOf(table[j]);
        // An entry may fill the hole unless its home lies after the hole, up to its own slot.
        const bool homeAfterHole = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeAfterHole) {
            table[hole] = table[j];
            hole = j;
        }
    }
    table[hole] = nullptr;
    tableCount--;
    return true;
}

Owner ownerOf(uintptr_t address)
{
    for (int k = 0; k < rangeCount; k++)
        if (address >= ranges[k].begin && address < ranges[k].end) return ranges[k].owner;
    return HOST;
}

struct Walk {
    Owner decided;
};

_Unwind_Reason_Code visitFrame(struct _Unwind_Context *context, void *arg)
{
    const uintptr_t ip = _Unwind_GetIP(context);
    if (!ip) return _URC_NO_REASON;
    const Owner owner = ownerOf(ip - 1); // inside the call, not at the instruction after it
    if (owner == RUNTIME) return _URC_NO_REASON;
    static_cast<Walk *>(arg)->decided = owner;
    return _URC_END_OF_STACK; // decided: the walk stops here
}

// A block asked for by no code but the program's and the runtime's is the host's.
bool askedByModule()
{
    Walk walk{HOST};
    walking = true;
    _Unwind_Backtrace(visitFrame, &walk);
    walking = false;
    return walk.decided == MODULE;
}

void *counted(void *p)
{
    if (p) {
        calls++;
        const long long size = (long long)malloc_usable_size(p);
        bytesInUse += size;
        if (attributing && !walking && askedByModule()) {
            if (remember(p))
                moduleBytesInUse += size;
            else
                failed = true;
        }
    }
    return p;
}

void uncounted(void *p)
{
    if (!p) return;
    const long long size = (long long)malloc_usable_size(p);
    bytesInUse -= size;
    if (attributing && forget(p)) moduleBytesInUse -= size;
}

bool endsWith(const char *path, const char *file)
{
    const size_t n = strlen(path), m = strlen(file);
    return n >= m && strcmp(path + n - m, file) == 0 && (n == m || path[n - m - 1] == '/');
}

bool startsWithName(const char *path, const char *prefix)
{
    const char *slash = strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    return strncmp(name, prefix, strlen(prefix)) == 0;
}

Owner ownerOfObject(const char *path, const char *moduleFile)
{
    if (!path[0]) return RUNTIME; // the program: this counter and the benchmark's own code
    if (endsWith(path, moduleFile)) return MODULE;
    static const char *const runtime[] = {"libc.so", "libstdc++.so", "libgcc_s.so",
                                          "libm.so", "ld-linux",     "linux-vdso"};
    for (const char *r : runtime)
        if (startsWithName(path, r)) return RUNTIME;
    return HOST;
}

struct Search {
    const char *moduleFile;
    bool moduleFound;
};

int addObject(struct dl_phdr_info *info, size_t, void *arg)
{
    Search &search = *static_cast<Search *>(arg);
    const Owner owner = ownerOfObject(info->dlpi_name ? info->dlpi_name : "", search.moduleFile);
    for (int k = 0; k < info->dlpi_phnum; k++) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[k];
        if (ph.p_type != PT_LOAD) continue;
        if (rangeCount == MAX_RANGES) return 1;
        const uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        ranges[rangeCount++] = Range{begin, begin + ph.p_memsz, owner};
        search.moduleFound = search.moduleFound || owner == MODULE;
    }
    return 0;
}

} // namespace

namespace allocations
{

Totals now()
{
    return Totals{calls, bytesInUse, moduleBytesInUse};
}

bool attributeTo(const char *file)
{
    Search search{file, false};
    rangeCount = 0;
    dl_iterate_phdr(addObject, &search);
    attributing = search.moduleFound && rangeCount < MAX_RANGES;
    failed = !attributing;
    return attributing;
}

bool attributionFailed()
{
    return failed;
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
