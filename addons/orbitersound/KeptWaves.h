// KeptWaves.h: the wave names vessels handed over, kept by their pointers as the add-on keeps them (it
// opens a wave when it plays it, long after the call that named it), and read again later.
#pragma once

#include "Orbitersdk.h"

// Keeps the pointer (and what it reads now) for the vessel's id, in place of any name kept before.
void keepWaveName(int soundId, OBJHANDLE vessel, const char *fileName);
// Reads every kept name of a vessel still in the simulation again; a name that now reads otherwise
// is recorded once ("wave name of id 0 changed to ...") and then forgotten.
void rereadKeptWaveNames();
