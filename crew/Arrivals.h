// Results of the arrival scan and of receiveArrivals, and how an arriving person's label is read.
#pragma once

// receiveArrivals
const int ARRIVAL_NOT_READY = -1;
const int ARRIVAL_NOBODY = 0;
const int ARRIVAL_WALKER = 1;   // a walker came in through the airlock
const int ARRIVAL_TRANSFER = 2; // a person was transferred in from a docked ship
// Somebody is at the airlock but could not be taken aboard (every seat taken): they stay outside.
// Given once per arriving vessel, so that the pilot is told once.
const int ARRIVAL_NO_SEAT = 3;
// takeArrival only: the person could not come aboard for another reason (the roster refused them,
// or their vessel could not be deleted); they stay outside.
const int ARRIVAL_REFUSED = 4;

// scanForArrivals: also ARRIVAL_NOBODY, ARRIVAL_WALKER and ARRIVAL_TRANSFER.
const int ARRIVAL_NO_SHIP = -3; // the link has no ship interface or handle

// Simulation time between two scans of one ship [s].
const double ARRIVAL_SCAN_SECONDS = 0.25;

// copyArrivalName's limits: the label of an arrival name, after "UMmu_" or "UMmu ".
const int ARRIVAL_LABEL_SKIP = 5;
const int ARRIVAL_LABEL_MAX = 32;

const int ARRIVAL_CODE_SIZE = 40;
const int ARRIVAL_NAME_SIZE = 26;

struct CrewLink;

// The label "code-name" (or a name alone) split at its first "-": the code, and the name cut to 25
// characters. code needs ARRIVAL_CODE_SIZE bytes, name ARRIVAL_NAME_SIZE.
void splitArrivalLabel(const char *label, char *code, char *name);
// The code and name of the person the link's scan found last, as they come aboard.
void arrivingPerson(const CrewLink &link, char *code, char *name);
