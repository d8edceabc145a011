// SoundRecord.cpp: copying the sound add-on stand-in's own call record into the trace, found by the
// routines it exports for that, so that a run in a simulator without a console still shows what the
// vessels asked of their sound.
#include "SimDriver.h"

namespace
{

typedef int(__cdecl *RecordCountRoutine)(void);
typedef const char *(__cdecl *RecordLineRoutine)(int index);

} // namespace

void SimDriver::copySoundRecord(double simt)
{
    // Looked for at every step: the add-on may come and go, and only a loaded one answers.
    HMODULE addon = GetModuleHandleA("OrbiterSound.dll");
    if (!addon) return;
    // Through void (*)(void), the one function type any other may be cast from and to.
    RecordCountRoutine count =
        (RecordCountRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordCount");
    RecordLineRoutine line =
        (RecordLineRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordLine");
    if (!count || !line) return; // the add-on itself, not its stand-in: it keeps no record
    const int lines = count();
    if (lines < soundLinesSeen) soundLinesSeen = 0; // the record was cleared
    for (; soundLinesSeen < lines; soundLinesSeen++) {
        const char *text = line(soundLinesSeen);
        trace.begin(simt, "SOUND ");
        trace.text(text ? text : "");
        trace.end();
    }
}
