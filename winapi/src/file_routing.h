/* file_routing.h: the host's entry points through which a module's fopen and remove reach the
   file system with Windows meaning (see module_files.c). Plain C: module_files.c includes it. */
#ifndef WINAPI_FILE_ROUTING_H
#define WINAPI_FILE_ROUTING_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* fopen of a simulator file name; null with errno set when it cannot be opened. */
__attribute__((visibility("default"))) FILE *winapiOpenFile(const char *name, const char *mode);
/* remove of a simulator file name: 0 when removed, else -1 with errno set. */
__attribute__((visibility("default"))) int winapiRemoveFile(const char *name);

#ifdef __cplusplus
}
#endif

#endif /* WINAPI_FILE_ROUTING_H */
