// FileProbe.cpp: a module that opens, reads, writes and removes files with plain fopen and
// remove, as module code does, on a test's request. The request travels through the one
// pointer its exported InitModule takes, which also makes a fifth export for the export test.
#define STRICT
#define ORBITER_MODULE
#include <stdio.h>
#include <string.h>

#include "Orbitersdk.h"
#include "FileProbeRequest.h"

DLLCLBK VESSEL *ovcInit(OBJHANDLE, int)
{
    return nullptr;
}

DLLCLBK void ovcExit(VESSEL *) {}

DLLCLBK void InitModule(HINSTANCE context)
{
    FileProbeRequest *request = reinterpret_cast<FileProbeRequest *>(context);
    request->result = 0;
    if (request->operation == PROBE_REMOVE) {
        request->result = remove(request->name) == 0;
        return;
    }
    const char *mode = request->operation == PROBE_WRITE  ? "wt"
                       : request->operation == PROBE_READ ? "rt"
                                                          : request->mode;
    FILE *file = fopen(request->name, mode);
    if (!file) return;
    request->result = 1;
    if (request->operation == PROBE_WRITE) fputs(request->text, file);
    if (request->operation == PROBE_READ) {
        if (!fgets(request->text, sizeof request->text, file)) request->text[0] = '\0';
    }
    fclose(file);
}
