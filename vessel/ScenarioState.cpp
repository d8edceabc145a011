// The vessel's scenario lines: gear and canopies with state and proportion, so that a door
// saved in mid-travel goes on moving after loading.
#include "RUDERO.h"
#include "../crew/CaseInsensitive.h"
#include "flight/GearGeometry.h"

#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

namespace
{

// Room for "%d %0.4f" of any int and any double (a double can print 309 digits before the point).
const int DOOR_VALUE_TEXT_SIZE = 400;

void writeDoorLine(FILEHANDLE scn, const char *key, DoorState state, double proportion)
{
    char item[16];
    char value[DOOR_VALUE_TEXT_SIZE];
    snprintf(item, sizeof(item), "%s", key);
    snprintf(value, sizeof(value), "%d %0.4f", (int)state, proportion);
    oapiWriteScenario_string(scn, item, value);
}

// Reads "<integer> <number>" as far as it goes: no integer leaves both values as they were,
// an integer alone sets only the state. An integer beyond 32 bits is held at the nearest limit.
// A number that is not finite ("1e999", "inf", "nan") counts as no number: it would reach the
// touchdown points and the drag, and be saved back as a line that no longer reads.
void readDoorValues(const char *text, DoorState &state, double &proportion)
{
    char *end;
    errno = 0;
    long long readState = strtoll(text, &end, 10);
    if (end == text) return;
    if (readState > INT_MAX) readState = INT_MAX;
    if (readState < INT_MIN) readState = INT_MIN;
    state = (DoorState)(int)readState;

    const char *rest = end;
    double readProportion = strtod(rest, &end);
    if (end != rest && isfinite(readProportion)) proportion = readProportion;
}

} // namespace

void RUDERO::clbkSaveState(FILEHANDLE scn)
{
    SaveDefaultState(scn);
    writeDoorLine(scn, "GEAR", gearState, gearProportion);
    writeDoorLine(scn, "CANOPY1", canopy1State, canopy1Proportion);
    writeDoorLine(scn, "CANOPY2", canopy2State, canopy2Proportion);
    crewRoster.saveCrewLines(scn);
}

void RUDERO::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    char *line;
    while (oapiReadScenario_nextline(scn, line)) {
        // The crew roster sees every line first; the lines it takes go nowhere else.
        if (crewRoster.loadCrewLine(line) == 1) continue;
        if (hasPrefixIgnoringCase(line, "GEAR"))
            readDoorValues(line + 4, gearState, gearProportion);
        else if (hasPrefixIgnoringCase(line, "CANOPY1"))
            readDoorValues(line + 7, canopy1State, canopy1Proportion);
        else if (hasPrefixIgnoringCase(line, "CANOPY2"))
            readDoorValues(line + 7, canopy2State, canopy2Proportion);
        // The host also sees the vessel's own lines.
        ParseScenarioLineEx(line, status);
    }
    SetAnimation(animGear, gearProportion);
    SetAnimation(animCanopy1, canopy1Proportion);
    SetAnimation(animCanopy2, canopy2Proportion);
    // The legs stand as the loaded gear does, and the touchdown points go there now, before the
    // simulator sets the loaded state: from the belly a vessel parked on its wheels would be lifted
    // off the ground.
    gearLegProportion = legProportionOf(gearProportion);
    placeTouchdownPointsFor(gearLegProportion);
}
