// CrewLink: a vessel's entry in the module-wide link table: its airlock point and what the crew
// add-on's walkers and the other ships read from it.
#pragma once

#include "Orbitersdk.h"

#include <stdint.h>

const int CREW_LINK_ENTRIES = 100;
const int CREW_ARRIVAL_NAME_SIZE = 40;

// The airlock point's identifier, as the crew add-on's walkers look for it.
constexpr const char CREW_AIRLOCK_ID[] = "UMmu";

struct CrewLink {
    int32_t dockPort;
    OBJHANDLE pendingArrival;
    int32_t deleteOnArrival;
    VESSEL *shipInterface;
    double arrivalTimer; // [s] random start spreads the arrival scans of several ships
    OBJHANDLE shipHandle;
    ATTACHMENTHANDLE airlockAttachment;
    int32_t ejecting;
    int32_t airlockDefined;
    int32_t airlockOpen;
    float airlockBox[6]; // [m] xmin, xmax, ymin, ymax, zmin, zmax in the ship's frame
    char arrivalName[CREW_ARRIVAL_NAME_SIZE];
    int32_t arrivalAge, arrivalPulse, arrivalWeight;
    int32_t airlockAuxValue;
    int32_t freeSeats;
    int32_t ejectMark;
    // Held by a living vessel. Entries are given back when their vessel is destroyed, so a
    // vessel never shares another's airlock.
    int32_t inUse;

    int initLink(OBJHANDLE ship);
    int defineAirlockAttachment(int open, float xmin, float xmax, float ymin, float ymax, float zmin,
                                float zmax);
    int publishFreeSeats(int seats);
    int publishAuxValue(int value);
    int setDeleteOnArrival(int value);

private:
    void airlockVectors(VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const;
};

// Module-wide: one entry per vessel that holds a crew link.
extern CrewLink crewLinkTable[CREW_LINK_ENTRIES];
