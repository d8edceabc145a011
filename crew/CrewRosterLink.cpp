// A roster's set-up: its entry in the link table, the airlock, seats and EVA settings.
#include "CrewRoster.h"
#include "CrewAddon.h"
#include "CrewLink.h"
#include "CrewText.h"
#include "RoleTable.h"

#include <string.h>

namespace
{

const int CREW_MAX_SEATS_DEFAULT = 8;
const int CREW_HANDOVER_VALUE = 100;

// The first entry nobody holds, taken; -1 when every entry is held.
int takeFreeLinkEntry()
{
    for (int i = 0; i < CREW_LINK_ENTRIES; i++) {
        if (!crewLinkTable[i].inUse) {
            crewLinkTable[i].inUse = 1;
            return i;
        }
    }
    return -1;
}

void giveBackLinkEntry(int index)
{
    memset(&crewLinkTable[index], 0, sizeof(CrewLink));
}

} // namespace

CrewLink *CrewRoster::link() const
{
    if (!(setupState & CREW_LINKED)) return 0;
    if (linkIndex < 0 || linkIndex >= CREW_LINK_ENTRIES) return 0;
    CrewLink &entry = crewLinkTable[linkIndex];
    // Never another vessel's entry, even for a roster copied or set up twice.
    if (!entry.inUse || entry.shipHandle != vesselHandle) return 0;
    return &entry;
}

void CrewRoster::releaseLink()
{
    if (CrewLink *entry = link()) {
        entry->handBackAwaited();
        giveBackLinkEntry((int)(entry - crewLinkTable));
    }
    setupState = 0;
    linkIndex = CREW_NO_LINK;
}

int CrewRoster::initCrew(OBJHANDLE ship)
{
    if (!ship) return -1;
    releaseLink(); // a roster set up again gives back what it held first
    versionOutdated = 0;

    const int index = takeFreeLinkEntry();
    if (index < 0) {
        // Sharing a living ship's entry would share its airlock: stay unlinked instead.
        warningEndTime = 0.0;
        return CREW_LINK_TABLE_FULL;
    }
    const int linked = crewLinkTable[index].initLink(ship);
    if (linked != 1) {
        giveBackLinkEntry(index);
        // Only a missing add-on has something to tell the pilot in the timed warning.
        warningEndTime = linked == CREW_ADDON_MISSING ? oapiGetSysTime() + CREW_WARNING_SECONDS : 0.0;
        return linked;
    }

    warningEndTime = 0.0;
    if (addonVersion() < CREW_ADDON_MIN_VERSION) {
        versionOutdated = 1;
        warningEndTime = oapiGetSysTime() + CREW_WARNING_SECONDS;
    }
    if (!roleTableBuilt) buildRoleTable();

    memset(members, 0, sizeof(members));
    count = 0;
    maxSeats = CREW_MAX_SEATS_DEFAULT;
    totalWeight = 0.0;
    loadedLines = -1;
    updateEmptyMass = 1;
    airlockOpen = 1;
    handoverValue = CREW_HANDOVER_VALUE;
    copyCut(evaMesh, sizeof(evaMesh), CREW_EVA_MESH_BY_ROLE, CREW_EVA_MESH_MAX);
    evaPosition = _V(0, 0, 3);
    evaRotation = _V(0, 0, 0);
    ejectPosition = _V(0, 0, 0);
    ejectRotation = _V(0, 0, 0);
    ejectVelocity = _V(0, 2, 0);
    emptyText[0] = '\0';
    memset(lastDepartedName, 0, sizeof(lastDepartedName));
    memset(lastArrivedName, 0, sizeof(lastArrivedName));
    vesselHandle = ship;
    keptLines.clear();

    linkIndex = index;
    setupState = CREW_LINKED;
    return 1;
}

int CrewRoster::defineAirlock(int open, float xmin, float xmax, float ymin, float ymax, float zmin,
                              float zmax)
{
    CrewLink *entry = link();
    if (!entry) return 0;
    if (entry->defineAirlockAttachment(open, xmin, xmax, ymin, ymax, zmin, zmax) != 1) return 0;
    setupState |= CREW_AIRLOCK_DEFINED;
    airlockOpen = open;
    entry->publishFreeSeats(maxSeats - count);
    entry->setDeleteOnArrival(0);
    return 1;
}

int CrewRoster::setEvaPlacement(const VECTOR3 &position, const VECTOR3 &rotation)
{
    if (!isReady()) return 0;
    evaPosition = position;
    evaRotation = rotation;
    return 1;
}

int CrewRoster::setMaxSeats(int seats)
{
    if (!isReady()) return 0;
    if (seats < 1 || seats > CREW_MAX_ABOARD) return 0;
    if (seats < count) return 0; // free seats never go negative
    maxSeats = seats;
    publishSeats(maxSeats - count, true);
    return 1;
}

int CrewRoster::setEvaMesh(const char *mesh)
{
    if (!mesh || !isReady()) return 0;
    copyCut(evaMesh, sizeof(evaMesh), mesh, CREW_EVA_MESH_MAX);
    return 1;
}

void CrewRoster::publishSeats(int freeSeats, bool resetAuxValue) const
{
    CrewLink *entry = link();
    if (!entry) return;
    entry->publishFreeSeats(freeSeats);
    if (resetAuxValue) entry->publishAuxValue(0);
}
