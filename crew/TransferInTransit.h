// Transfers under way, as the simulation and the disk show them: the carriers in the simulation,
// the ships they are for, and the one transfer record on disk, which names the carrier it goes
// with. Whoever sent a carrier and whenever, after a load or a restart too, a second transfer does
// not overwrite the record while its carrier waits for a ship that is there.
#pragma once

#include "ExchangeRecord.h"
#include "Orbitersdk.h"

const int TRANSIT_NAME_SIZE = 48;

// A vessel known by handle and name: the host may give a later vessel the handle of one that went.
struct KnownVessel {
    OBJHANDLE handle;
    char name[TRANSIT_NAME_SIZE];
};

// The carrier this module sent last, while it waits. Only used to tell it from a later vessel given
// its name (its person data point holds what this module put there); the world decides the rest.
struct TransferInTransit {
    int sent;
    KnownVessel carrier, sender;
    VECTOR3 carrierData;
};

// Module-wide, like the record it watches.
extern TransferInTransit transferInTransit;

void transferSent(OBJHANDLE carrier, const VECTOR3 &personData, OBJHANDLE sender);
// The carrier is aboard its ship, or stepped out: the transfer is over.
void transferArrived(OBJHANDLE carrier);

// A transfer record names the carrier the person travels in by a tag of its name in the field that
// the record's readers leave alone (0 in every other record). A record of a client that tags none
// goes with any carrier.
int32_t carrierTag(const char *carrierName);
void bindRecordTo(CrewExchangeRecord &record, const char *carrierName);
bool recordGoesWith(const CrewExchangeRecord &record, OBJHANDLE carrier, const char *carrierName);
// The person record of the transfer file, when it holds a whole one.
bool readTransferRecord(CrewExchangeRecord &record);

// Whether a vessel that the ship the carrier is named for would answer to is in the simulation.
bool carriersShipIsThere(const char *carrierName);

// Whether a new transfer must wait: a carrier that the record on disk goes with is still in the
// simulation, and so is its ship. A carrier whose ship has gone first steps out as a walker where it
// stands, so that its person is not lost when the record is written anew; only if that fails does
// the transfer wait.
bool transferMustWait();

// The person of a carrier whose ship has gone steps out as a walker, when the record on disk goes
// with it. True when it did.
bool shiplessCarrierStepsOut(OBJHANDLE carrier, const char *carrierName);

// The ship that sent this carrier, when this module sent it and the ship is still there; null
// otherwise.
OBJHANDLE senderOf(OBJHANDLE carrier);
