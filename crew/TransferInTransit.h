// The transfer this module sent last and that has not arrived yet: its carrier, the ship that sent
// it and the ship meant to take the person aboard. The transfer file holds one record, so only
// while that carrier waits for a living ship may a second transfer not overwrite it.
#pragma once

#include "Orbitersdk.h"

const int TRANSIT_NAME_SIZE = 48;

// A vessel known by handle and name: the host may give a later vessel the handle of one that went.
struct KnownVessel {
    OBJHANDLE handle;
    char name[TRANSIT_NAME_SIZE];
};

struct TransferInTransit {
    int sent; // 1 from a transfer until its carrier is aboard, gone or made a walker
    KnownVessel carrier, sender, receiver;
    // What the carrier's person data point holds: a later vessel given the carrier's handle and
    // name is not the carrier unless it holds it too.
    VECTOR3 carrierData;
};

// Module-wide, like the record it watches.
extern TransferInTransit transferInTransit;

void transferSent(OBJHANDLE carrier, const VECTOR3 &personData, OBJHANDLE sender, OBJHANDLE receiver);
// The carrier is aboard its ship; the transfer is over.
void transferArrived(OBJHANDLE carrier);

// Whether a new transfer must wait: the carrier this module sent still exists, its record is still
// on disk and the ship it was sent to is still there. A carrier whose ship has gone first becomes
// a walker where it stands, so that its person is not lost when the record is written anew; only
// if that fails does the transfer wait.
bool transferMustWait();

// Whether the transfer record on disk may be the one this carrier brings: a carrier this module
// sent brings only its own record; while one of its own is under way, or after one has gone
// without arriving, the record on disk is nobody else's. A record written by another module, or
// before this one was loaded (a scenario's carrier), goes with the carrier named for the ship.
bool recordIsFor(OBJHANDLE carrier);

// The ship that sent this carrier, when this module sent it and the ship is still there; null
// otherwise.
OBJHANDLE senderOf(OBJHANDLE carrier);
