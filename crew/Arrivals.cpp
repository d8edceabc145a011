// People coming aboard: walkers that step into the airlock box and carriers that docked ships send,
// found by a scan of every vessel four times a second and taken into the roster.
#include "Arrivals.h"
#include "CrewLink.h"
#include "CrewRoster.h"
#include "CrewText.h"
#include "DeletedVessels.h"
#include "ExchangeRecord.h"
#include "PersonVessel.h"
#include "TransferInTransit.h"

#include <stdio.h>
#include <string.h>

namespace
{

const int OBJECT_NAME_MAX = 94; // of a vessel's name, what the scan reads
const int WALKER_NAME_MAX = 39;

// The scan asks this of every vessel; most names differ at once, and need no call.
bool beginsWith(const char *text, const char *prefix)
{
    if (prefix[0] && text[0] != prefix[0]) return false;
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool strictlyInside(double value, float low, float high)
{
    return low < value && value < high;
}

// A vessel other than ship whose name is exactly name, case counting; null when there is none.
// The simulator's lookup ignores case and gives the first of a name, which may be another's
// ("UMmuTBASE" for "UMmuTBase"), or one this module deleted that stays to the frame's end: then
// the list is searched.
OBJHANDLE otherVesselNamedExactly(const char *name, OBJHANDLE ship)
{
    char lookup[OBJECT_NAME_MAX + 2];
    copyCut(lookup, sizeof(lookup), name, OBJECT_NAME_MAX);
    OBJHANDLE first = oapiGetObjectByName(lookup);
    if (!first) return 0;
    char found[OBJECT_NAME_MAX + 2] = "";
    if (first != ship && oapiIsVessel(first) && !deletedButThere(first)) {
        oapiGetObjectName(first, found, OBJECT_NAME_MAX + 1);
        if (strcmp(found, name) == 0) return first;
    }
    const int vessels = (int)oapiGetVesselCount();
    for (int i = 0; i < vessels; i++) {
        OBJHANDLE other = oapiGetVesselByIndex(i);
        if (!other || other == ship || deletedButThere(other)) continue;
        oapiGetObjectName(other, found, OBJECT_NAME_MAX + 1);
        if (strcmp(found, name) == 0) return other;
    }
    return 0;
}

// Whether the ship is docked to sender; to any vessel when the sender is not known.
bool dockedTo(VESSEL *ship, OBJHANDLE sender)
{
    const UINT ports = ship->DockCount();
    for (UINT i = 0; i < ports; i++) {
        DOCKHANDLE dock = ship->GetDockHandle(i);
        OBJHANDLE mate = dock ? ship->GetDockStatus(dock) : 0;
        if (mate && (!sender || mate == sender)) return true;
    }
    return false;
}

// Whether the vessel stands strictly inside the box (xmin, xmax, ymin, ymax, zmin, zmax) in the
// ship's frame.
bool standsInBox(VESSEL *ship, OBJHANDLE vessel, const double box[6])
{
    VECTOR3 shipGlobal, vesselGlobal, shipLocal, vesselLocal;
    oapiGetGlobalPos(ship->GetHandle(), &shipGlobal);
    oapiGetGlobalPos(vessel, &vesselGlobal);
    ship->Global2Local(shipGlobal, shipLocal);
    ship->Global2Local(vesselGlobal, vesselLocal);
    const VECTOR3 d =
        _V(vesselLocal.x - shipLocal.x, vesselLocal.y - shipLocal.y, vesselLocal.z - shipLocal.z);
    return strictlyInside(d.z, box[4], box[5]) && strictlyInside(d.y, box[2], box[3]) &&
           strictlyInside(d.x, box[0], box[1]);
}

// Whether another ship, by what it publishes, could take the carrier: the carrier stands in the
// box of its crew airlock point, or it is docked to the carrier's sender.
bool couldTakeCarrier(OBJHANDLE ship, OBJHANDLE carrier)
{
    VESSEL *other = oapiGetVesselInterface(ship);
    if (!other) return false;
    if (dockedTo(other, senderOf(carrier))) return true;
    VECTOR3 pos, dir, rot;
    if (!firstCrewAirlockPoint(other, pos, dir, rot)) return false;
    const double box[6] = {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z};
    return standsInBox(other, carrier, box);
}

// What personVessel answers, inline in the scan, which asks it of every vessel.
inline VESSEL *personVesselHere(OBJHANDLE vessel)
{
    // One this module deleted may stay to the end of the frame: its person is aboard, or outside
    // in another vessel, by now.
    if (deletedButThere(vessel)) return 0;
    VESSEL *person = oapiGetVesselInterface(vessel);
    if (!person) return 0;
    const char *className = person->GetClassName();
    if (!className || !beginsWith(className, PERSON_CLASS_PREFIX)) return 0;
    if (person->AttachmentCount(true) < 2) return 0;
    return person;
}

} // namespace

VESSEL *personVessel(OBJHANDLE vessel)
{
    return personVesselHere(vessel);
}

void arrivingPerson(const CrewLink &link, char *code, char *name)
{
    char label[CREW_ARRIVAL_NAME_SIZE];
    memset(label, 0, sizeof(label));
    link.copyArrivalName(label, CREW_ARRIVAL_NAME_SIZE - 1);
    splitArrivalLabel(label, code, name);
    // A vessel whose name holds no label ("UMmu", one character, then the label), or whose label
    // names nobody, comes aboard under its own name; the roster cleans it as it cleans every name.
    if (!beginsWith(link.arrivalName, PERSON_CLASS_PREFIX) || !holdsLetterOrDigit(name)) {
        code[0] = '\0';
        copyCut(name, ARRIVAL_NAME_SIZE, link.arrivalName, CREW_NAME_MAX);
    }
}

void splitArrivalLabel(const char *label, char *code, char *name)
{
    const char *dash = strchr(label, '-');
    if (dash) {
        const size_t codeLength = (size_t)(dash - label);
        copyCut(code, ARRIVAL_CODE_SIZE, label, codeLength);
        copyCut(name, ARRIVAL_NAME_SIZE, dash + 1, CREW_NAME_MAX);
    } else {
        code[0] = '\0';
        copyCut(name, ARRIVAL_NAME_SIZE, label, CREW_NAME_MAX);
    }
}

void CrewLink::copyArrivalName(char *destination, int limit) const
{
    if (!destination || limit <= 0) return;
    const int most = limit < ARRIVAL_LABEL_MAX ? limit : ARRIVAL_LABEL_MAX;
    const size_t length = strnlen(arrivalName, sizeof(arrivalName));
    const char *label = length > (size_t)ARRIVAL_LABEL_SKIP ? arrivalName + ARRIVAL_LABEL_SKIP : "";
    int n = 0;
    for (; n < most && label[n] && ARRIVAL_LABEL_SKIP + n < (int)sizeof(arrivalName); n++)
        destination[n] = label[n];
    if (n < most) destination[n] = '\0';
}

bool CrewLink::standsInAirlock(OBJHANDLE vessel) const
{
    const double box[6] = {airlockBox[0], airlockBox[1], airlockBox[2],
                           airlockBox[3], airlockBox[4], airlockBox[5]};
    return standsInBox(shipInterface, vessel, box);
}

// A carrier is for this ship when its name is this ship's as carriers write it, and the carrier
// stands in this ship's airlock, where its sender put it, or this ship is docked to its sender (to
// anybody, for a carrier this module did not send: one of a scenario, say). Two ships whose names
// agree once blanks are "_" (or once cut) could both take it: the one whose name the carrier holds
// exactly wins.
bool CrewLink::carrierIsForThisShip(OBJHANDLE carrier, const char *carrierName,
                                    const char *ownCarrierName) const
{
    const char *meantFor = carrierName + sizeof(TRANSFER_PREFIX) - 1;
    const bool exact = strcmp(meantFor, shipInterface->GetName()) == 0;
    if (!exact && strcmp(carrierName, ownCarrierName) != 0) return false;
    if (!standsInAirlock(carrier) && !dockedTo(shipInterface, senderOf(carrier))) return false;
    if (exact) return true;
    OBJHANDLE namesake = otherVesselNamedExactly(meantFor, shipHandle);
    return !namesake || !couldTakeCarrier(namesake, carrier);
}

int CrewLink::scanForArrivals()
{
    arrivalTimer += oapiGetSimStep();
    if (!(arrivalTimer > ARRIVAL_SCAN_SECONDS)) return ARRIVAL_NOBODY;
    arrivalTimer = 0.0;
    if (airlockOpen != 1) return ARRIVAL_NOBODY;
    if (!shipInterface || !shipHandle) return ARRIVAL_NO_SHIP;
    return scanFrom(0);
}

int CrewLink::continueScan()
{
    if (!shipInterface || !shipHandle) return ARRIVAL_NO_SHIP;
    return scanFrom(arrivalIndex + 1);
}

void CrewLink::keepAwaited(const CrewExchangeRecord &record, const char *carrierName)
{
    awaitedRecord = record;
    bindRecordTo(awaitedRecord, carrierName);
    copyCut(awaitedCarrier, sizeof(awaitedCarrier), carrierName, sizeof(awaitedCarrier) - 1);
}

void CrewLink::forgetAwaited()
{
    memset(&awaitedRecord, 0, sizeof(awaitedRecord));
    memset(awaitedCarrier, 0, sizeof(awaitedCarrier));
}

void CrewLink::handBackAwaited()
{
    if (!awaitedRecord.name[0] || !shipHandle) return;
    OBJHANDLE carrier = otherVesselNamedExactly(awaitedCarrier, shipHandle);
    CrewExchangeRecord onDisk;
    if (carrier && personVessel(carrier) && !readTransferRecord(onDisk)) {
        exchangeRecord = awaitedRecord;
        if (!writeExchangeFile(CREW_TRANSFER_FILE)) remove(CREW_TRANSFER_FILE); // a part is no record
    }
    forgetAwaited();
}

bool CrewLink::recordOfCarrier(OBJHANDLE carrier, const char *carrierName, CrewExchangeRecord &record,
                               bool &fromFile)
{
    // The kept record first: the file on disk may be another scenario's, or another carrier's.
    if (awaitedRecord.name[0] && strcmp(awaitedCarrier, carrierName) == 0 &&
        recordGoesWith(awaitedRecord, carrier, carrierName)) {
        record = awaitedRecord;
        fromFile = false;
        return true;
    }
    fromFile = true;
    return readTransferRecord(record) && recordGoesWith(record, carrier, carrierName);
}

bool CrewLink::awaitedPerson(char *carrierName, CrewExchangeRecord &record)
{
    if (!shipInterface) return false;
    char own[PERSON_NAME_BUFFER];
    carrierNameFor(shipInterface->GetName(), own);
    OBJHANDLE carrier = otherVesselNamedExactly(own, shipHandle);
    if (!carrier || !personVessel(carrier)) return false;
    bool fromFile = false;
    if (!recordOfCarrier(carrier, own, record, fromFile)) return false;
    if (fromFile) keepAwaited(record, own);
    copyCut(carrierName, CREW_ARRIVAL_NAME_SIZE, own, CREW_ARRIVAL_NAME_SIZE - 1);
    return true;
}

int CrewLink::scanFrom(int first)
{
    pendingArrival = 0;
    // The ship's name as carriers write it is made at the first carrier the scan meets: most scans
    // meet none. Nothing the scan does before then renames the ship.
    const char *shipName = shipInterface->GetName();
    char ownCarrierName[PERSON_NAME_BUFFER] = "";
    // A kept record whose carrier has gone (deleted with its person) brings nobody any more.
    if (awaitedCarrier[0]) {
        OBJHANDLE carrier = otherVesselNamedExactly(awaitedCarrier, shipHandle);
        if (!carrier || !personVessel(carrier)) forgetAwaited();
    }

    const int vessels = (int)oapiGetVesselCount();
    for (int i = first < 0 ? 0 : first; i < vessels; i++) {
        OBJHANDLE vessel = oapiGetVesselByIndex(i);
        if (!vessel || vessel == shipHandle) continue;
        VESSEL *person = personVesselHere(vessel);
        if (!person) continue;
        char name[OBJECT_NAME_MAX + 2] = "";
        oapiGetObjectName(vessel, name, OBJECT_NAME_MAX + 1);

        if (beginsWith(name, TRANSFER_PREFIX)) {
            if (!ownCarrierName[0]) carrierNameFor(shipName, ownCarrierName);
            // A carrier for another ship is left to that ship, and the scan goes on past it; but
            // when that ship has gone, its person steps out (and the vessel list has changed).
            if (!carrierIsForThisShip(vessel, name, ownCarrierName)) {
                if (shiplessCarrierStepsOut(vessel, name)) return ARRIVAL_NOBODY;
                continue;
            }
            // Without its record a carrier says nothing of whom it carries: nobody is taken aboard,
            // least of all the person a record left for another carrier describes.
            CrewExchangeRecord carried;
            bool fromFile = false;
            if (!recordOfCarrier(vessel, name, carried, fromFile)) continue;
            // From now on the ship keeps the record: the file may go while the person waits.
            if (fromFile) keepAwaited(carried, name);
            CrewExchangeRecord onDisk;
            arrivalTakesFile = fromFile || (readTransferRecord(onDisk) &&
                                            onDisk.reserved == carrierTag(name) && onDisk.reserved != 0);
            copyCut(arrivalName, sizeof(arrivalName), carried.name, WALKER_NAME_MAX);
            arrivalAge = carried.age;
            arrivalPulse = carried.pulse;
            arrivalWeight = carried.weight;
            pendingArrival = vessel;
            arrivalIndex = i;
            return ARRIVAL_TRANSFER;
        }

        const DWORD points = person->AttachmentCount(true);
        ATTACHMENTHANDLE dataPoint = person->GetAttachmentHandle(true, points - 1);
        const char *id = dataPoint ? person->GetAttachmentId(dataPoint) : 0;
        if (!id || strcmp(id, PERSON_DATA_POINT_ID) != 0) continue;
        VECTOR3 data, dir, rot;
        person->GetAttachmentParams(dataPoint, data, dir, rot);

        copyCut(arrivalName, sizeof(arrivalName), person->GetName(), WALKER_NAME_MAX);
        for (char *c = arrivalName; *c; ++c)
            if (*c == '_') *c = ' ';
        arrivalAge = truncatedInt(data.x);
        arrivalPulse = truncatedInt(data.y);
        arrivalWeight = truncatedInt(data.z);

        if (standsInAirlock(vessel)) {
            pendingArrival = vessel;
            arrivalIndex = i;
            return ARRIVAL_WALKER;
        }
    }
    return ARRIVAL_NOBODY;
}

// Takes the person the scan found aboard and deletes their vessel: the result of the scan, or
// ARRIVAL_NO_SEAT (every seat taken) or ARRIVAL_REFUSED, with the person left outside.
int CrewRoster::takeArrival(CrewLink &entry, int found)
{
    OBJHANDLE arriving = entry.getPendingArrival();
    entry.pendingArrival = 0;
    if (!arriving) return ARRIVAL_REFUSED;
    // The person is taken into the roster before their vessel goes, so that nobody who finds no
    // seat is lost: they stay outside.
    if (count >= maxSeats) return ARRIVAL_NO_SEAT;
    char code[ARRIVAL_CODE_SIZE], name[ARRIVAL_NAME_SIZE];
    arrivingPerson(entry, code, name);
    if (addMember(name, entry.arrivalAge, entry.arrivalPulse, entry.arrivalWeight, code) != 1)
        return ARRIVAL_REFUSED;

    OBJHANDLE focus = oapiGetFocusObject();
    if (found == ARRIVAL_WALKER) oapiSetFocusObject(vesselHandle);
    if (!deletePersonVessel(arriving)) {
        // Aboard and outside at once would make two of one person: they stay outside.
        removeSlot(count - 1);
        if (focus) oapiSetFocusObject(focus);
        return ARRIVAL_REFUSED;
    }
    if (entry.refusedArrival == arriving) entry.refusedArrival = 0;
    // As stored, so that the lookups by this name find the person.
    copyCut(lastArrivedName, sizeof(lastArrivedName), members[count - 1].name, CREW_NAME_MAX);
    // The record has done its work only now that the person is aboard.
    if (found == ARRIVAL_TRANSFER) {
        if (entry.arrivalTakesFile) remove(CREW_TRANSFER_FILE);
        entry.forgetAwaited();
        transferArrived(arriving);
    }
    return found;
}

int CrewRoster::receiveArrivals()
{
    if (!isReady()) return ARRIVAL_NOT_READY;
    if (airlockOpen == 0) return ARRIVAL_NOBODY;
    CrewLink *entry = link();
    if (!entry) return ARRIVAL_NOT_READY;
    // A person who cannot come aboard does not keep out those behind them in the vessel list:
    // the pass goes on past them.
    for (int found = entry->scanForArrivals(); found > 0; found = entry->continueScan()) {
        OBJHANDLE arriving = entry->getPendingArrival();
        const int taken = takeArrival(*entry, found);
        if (taken == found) return found;
        if (taken == ARRIVAL_NO_SEAT) {
            // Nobody behind them finds a seat either. The pilot hears of it once per vessel.
            if (entry->refusedArrival == arriving) return ARRIVAL_NOBODY;
            entry->refusedArrival = arriving;
            return ARRIVAL_NO_SEAT;
        }
    }
    return ARRIVAL_NOBODY;
}
