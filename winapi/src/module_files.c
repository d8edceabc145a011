/* module_files.c: linked into every module on Linux; its fopen and remove take the module's own
   calls, so that "config\\UMmutmp.cfg" means what it means on Windows. Hidden: the module's
   definitions bind its own calls and nobody else's. */
#include <stdio.h>

#include "file_routing.h"

__attribute__((visibility("hidden"))) FILE *fopen(const char *restrict name, const char *restrict mode)
{
    return winapiOpenFile(name, mode);
}

__attribute__((visibility("hidden"))) int remove(const char *name)
{
    return winapiRemoveFile(name);
}
