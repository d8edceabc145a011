// The person vessels this module deleted, module-wide, kept until their frame has surely ended.
#include "DeletedVessels.h"
#include "PersonVessel.h"

#include <string.h>

namespace
{

const int NOTED_MAX = 64;       // deletions in one frame this module keeps track of
const int NOTED_NAME_SIZE = 48; // of a vessel's name, what is compared

struct Deletion {
    OBJHANDLE vessel;
    double simt; // of the frame it was asked for in, or of the last frame before it
    char name[NOTED_NAME_SIZE];
};

Deletion notes[NOTED_MAX];

// Asked for at simt: the vessel is there for the rest of that frame and, asked between frames,
// the whole next one, which ends one step later. Time running back means another session was
// loaded, with vessels of its own.
bool mayBeThere(const Deletion &d, double now, double step)
{
    const double since = now - d.simt;
    return since >= 0 && since <= step * 1.5 + 1e-9;
}

} // namespace

int deletedvessels::notedCount = 0;
using deletedvessels::notedCount;

bool deletePersonVessel(OBJHANDLE vessel)
{
    if (!oapiDeleteVessel(vessel, 0)) return false;
    const double now = oapiGetSimTime();
    int slot = notedCount;
    if (notedCount < NOTED_MAX)
        notedCount++;
    else
        for (int i = slot = 0; i < NOTED_MAX; i++)
            if (notes[i].simt < notes[slot].simt) slot = i; // the table full: the oldest goes
    notes[slot].vessel = vessel;
    notes[slot].simt = now;
    memset(notes[slot].name, 0, sizeof(notes[slot].name));
    oapiGetObjectName(vessel, notes[slot].name, NOTED_NAME_SIZE - 1);
    return true;
}

OBJHANDLE createPersonVessel(const char *name, const VESSELSTATUS &status)
{
    OBJHANDLE made = oapiCreateVessel(name, PERSON_CLASS_NAME, status);
    for (int i = 0; made && i < notedCount;)
        if (notes[i].vessel == made)
            notes[i] = notes[--notedCount];
        else
            i++;
    return made;
}

bool deletedvessels::notedAndThere(OBJHANDLE vessel)
{
    const double now = oapiGetSimTime(), step = oapiGetSimStep();
    for (int i = 0; i < notedCount;) {
        if (!mayBeThere(notes[i], now, step)) {
            notes[i] = notes[--notedCount]; // gone for good
            continue;
        }
        // A later vessel may get the handle of one that went: its name tells them apart.
        if (notes[i].vessel == vessel) {
            char name[NOTED_NAME_SIZE] = "";
            oapiGetObjectName(vessel, name, NOTED_NAME_SIZE - 1);
            if (strcmp(name, notes[i].name) == 0) return true;
        }
        i++;
    }
    return false;
}
