// FileProbeRequest.h: what a test asks the file probe module to do with a simulator file name.
#ifndef TESTS_PLATFORM_FILEPROBEREQUEST_H
#define TESTS_PLATFORM_FILEPROBEREQUEST_H

enum FileProbeOperation { PROBE_WRITE = 1, PROBE_READ = 2, PROBE_REMOVE = 3, PROBE_OPEN = 4 };

struct FileProbeRequest {
    int operation;
    const char *name; // as a module writes it: "config\\X.cfg"
    const char *mode; // PROBE_OPEN: the fopen mode
    char text[64];    // written, or what was read
    int result;       // 1 when fopen (or remove) succeeded, else 0
};

#endif // TESTS_PLATFORM_FILEPROBEREQUEST_H
