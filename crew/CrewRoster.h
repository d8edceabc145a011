// CrewRoster: the people aboard one vessel, their scenario lines and the vessel's side of the crew link.
//
// A plain record embedded in the vessel; all zero (not ready) until initCrew and defineAirlock have run.
// Operations report through their result and never touch another vessel's state.
#pragma once

#include "KeptCrewLines.h"
#include "Orbitersdk.h"

#include <stdint.h>

struct CrewLink;

// Roster capacity: two spare slots beyond the most people ever aboard.
const int CREW_MEMBER_SLOTS = 102;
const int CREW_MAX_ABOARD = 100;

const int CREW_NAME_SIZE = 40;
const int CREW_NAME_MAX = 25;        // longer names are cut
const int CREW_LOOKUP_NAME_MAX = 39; // longer names never match in a lookup
const int CREW_FUNCTION_SIZE = 8;
const int CREW_FUNCTION_MAX = 4; // longer codes are cut
const int CREW_EVA_MESH_MAX = 150;
const int CREW_LINE_VALUE_MAX = 399; // of a UMMUCREW line, the most the reader looks at

const int CREW_AGE_MIN = 1, CREW_AGE_MAX = 140;       // [years]
const int CREW_PULSE_MIN = 1, CREW_PULSE_MAX = 180;   // [beats per minute]
const int CREW_WEIGHT_MIN = 5, CREW_WEIGHT_MAX = 300; // [kg]

// setupState bits
const int32_t CREW_LINKED = 1;          // the link to the crew add-on works
const int32_t CREW_AIRLOCK_DEFINED = 2; // the airlock point exists
const int32_t CREW_READY = 3;           // both: the roster can be used

const int32_t CREW_NO_LINK = -1;     // linkIndex of a roster that holds no link entry
const int CREW_LINK_TABLE_FULL = -2; // initCrew's result while every link entry is in use

const double CREW_WARNING_SECONDS = 20.0; // how long the add-on warning runs after set-up

// The initial EVA mesh setting: while it holds, people leave with the mesh of their function.
constexpr const char CREW_EVA_MESH_BY_ROLE[] = "UMmu\\UMMu";

struct CrewMember {
    char name[CREW_NAME_SIZE]; // ASCII letters, digits and blanks only
    int32_t age;
    int32_t pulse;
    double weight; // [kg], always a whole number
    char functionCode[CREW_FUNCTION_SIZE];
};

struct CrewRoster {
    CrewMember members[CREW_MEMBER_SLOTS]; // slots 0 to count - 1 hold the people aboard
    int32_t setupState;
    int32_t count;
    int32_t maxSeats;
    double totalWeight;  // [kg] sum over the people aboard
    int32_t loadedLines; // -1 until the first scenario line; then crew lines accepted
    int32_t updateEmptyMass;
    int32_t airlockOpen;
    int32_t handoverValue;
    char evaMesh[CREW_EVA_MESH_MAX + 1];
    VECTOR3 evaPosition, evaRotation;
    VECTOR3 ejectPosition, ejectRotation, ejectVelocity;
    char emptyText[1]; // what the queries give for a missing person
    char lastDepartedName[50];
    char lastArrivedName[52];
    OBJHANDLE vesselHandle;
    int32_t linkIndex;
    double warningEndTime; // system time the add-on warning ends; 0 none, -1 over for good
    int32_t versionOutdated;

    // UMMUCREW lines the roster could not take (the crew add-on missing, no seat left, a value out
    // of range): kept as read, however many, and written back on save, so that a save does not
    // lose anybody.
    KeptCrewLines keptLines;

    // People aboard
    int addMember(const char *name, int age, int pulse, int weight, const char *functionCode);
    int removeMember(const char *name);
    int memberCount() const;
    const char *memberName(int slot) const;
    int memberAge(int slot) const;
    const char *memberFunction(int slot) const;
    int ageByName(const char *name) const;
    const char *functionByName(const char *name) const; // null: no name given or not ready

    // Scenario lines (the key "UMMUCREW", one line per person)
    int saveCrewLines(FILEHANDLE scn) const;
    int loadCrewLine(const char *line);

    // Link to the crew add-on and the airlock
    int initCrew(OBJHANDLE ship);
    int defineAirlock(int open, float xmin, float xmax, float ymin, float ymax, float zmin, float zmax);
    int setEvaPlacement(const VECTOR3 &position, const VECTOR3 &rotation);
    int setMaxSeats(int seats);
    int setEvaMesh(const char *mesh);
    const char *chooseEvaMesh(const char *functionCode) const;
    void showAddonWarning(const char *className);

    // Departures (Departures.cpp): EVA, or a transfer while a crew ship is docked; ejection.
    int evaMember(const char *name);
    int ejectMember(const char *name);
    // Arrivals (Arrivals.cpp): a walker in the airlock or a carrier for this ship, taken aboard.
    int receiveArrivals();
    // Gives the link entry back to the module-wide table; the vessel calls it when it is destroyed.
    void releaseLink();
    // The ship's entry in the link table; null when the roster holds none.
    CrewLink *link() const;

    bool isReady() const { return setupState == CREW_READY; }

private:
    void changeEmptyMass(double change) const;
    void publishSeats(int freeSeats, bool resetAuxValue) const;
    int readCrewValue(const char *value, CrewMember &slot) const;
    int keepCrewLine(const char *line);
    int readAwaitedLine(const char *value);
    void removeSlot(int slot);
    int takeArrival(CrewLink &entry, int found);
};
