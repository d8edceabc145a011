// People coming aboard: walkers that step into the airlock box and carriers that docked ships send,
// found by a scan of every vessel four times a second and taken into the roster.
#include "Arrivals.h"
#include "CrewLink.h"
#include "CrewRoster.h"
#include "CrewText.h"
#include "ExchangeRecord.h"
#include "PersonVessel.h"

#include <stdio.h>
#include <string.h>

namespace
{

const int OBJECT_NAME_MAX = 94; // of a vessel's name, what the scan reads
const int WALKER_NAME_MAX = 39;

bool beginsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

// A vessel of the crew add-on's class that has the points a person vessel has.
VESSEL *personVessel(OBJHANDLE vessel)
{
    VESSEL *person = oapiGetVesselInterface(vessel);
    if (!person) return 0;
    const char *className = person->GetClassName();
    if (!className || !beginsWith(className, PERSON_CLASS_PREFIX)) return 0;
    if (person->AttachmentCount(true) < 2) return 0;
    return person;
}

// The ship's name as a carrier sent to it carries it: blanks as "_", cut where the carrier's name is.
void nameAsCarriersWriteIt(const char *shipName, char *out, size_t outSize)
{
    const size_t limit = (size_t)PERSON_VESSEL_NAME_MAX - (sizeof(TRANSFER_PREFIX) - 1);
    copyCut(out, outSize, shipName, limit);
    for (char *c = out; *c; ++c)
        if (*c == ' ') *c = '_';
}

bool strictlyInside(double value, float low, float high)
{
    return low < value && value < high;
}

} // namespace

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

int CrewLink::scanForArrivals()
{
    arrivalTimer += oapiGetSimStep();
    if (!(arrivalTimer > ARRIVAL_SCAN_SECONDS)) return ARRIVAL_NOBODY;
    arrivalTimer = 0.0;
    if (airlockOpen != 1) return ARRIVAL_NOBODY;
    if (!shipInterface || !shipHandle) return ARRIVAL_NO_SHIP;
    pendingArrival = 0;

    char ownCarrierName[CREW_ARRIVAL_NAME_SIZE];
    nameAsCarriersWriteIt(shipInterface->GetName(), ownCarrierName, sizeof(ownCarrierName));

    const DWORD vessels = oapiGetVesselCount();
    for (DWORD i = 0; i < vessels; i++) {
        OBJHANDLE vessel = oapiGetVesselByIndex((int)i);
        if (!vessel || vessel == shipHandle) continue;
        VESSEL *person = personVessel(vessel);
        if (!person) continue;
        char name[OBJECT_NAME_MAX + 2] = "";
        oapiGetObjectName(vessel, name, OBJECT_NAME_MAX + 1);

        if (beginsWith(name, TRANSFER_PREFIX)) {
            // A carrier for another ship is left to that ship; the scan goes on past it.
            if (strcmp(name + sizeof(TRANSFER_PREFIX) - 1, ownCarrierName) != 0) continue;
            // Without its record a carrier says nothing of whom it carries: nobody is taken aboard,
            // least of all the person an earlier record described.
            if (!readExchangeFile(CREW_TRANSFER_FILE) || !beginsWith(exchangeRecord.name, PERSON_NAME_PREFIX))
                continue;
            copyCut(arrivalName, sizeof(arrivalName), exchangeRecord.name, WALKER_NAME_MAX);
            arrivalAge = exchangeRecord.age;
            arrivalPulse = exchangeRecord.pulse;
            arrivalWeight = exchangeRecord.weight;
            pendingArrival = vessel;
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

        VECTOR3 shipGlobal, walkerGlobal, shipLocal, walkerLocal;
        oapiGetGlobalPos(shipHandle, &shipGlobal);
        oapiGetGlobalPos(vessel, &walkerGlobal);
        shipInterface->Global2Local(shipGlobal, shipLocal);
        shipInterface->Global2Local(walkerGlobal, walkerLocal);
        const VECTOR3 d =
            _V(walkerLocal.x - shipLocal.x, walkerLocal.y - shipLocal.y, walkerLocal.z - shipLocal.z);
        if (strictlyInside(d.z, airlockBox[4], airlockBox[5]) &&
            strictlyInside(d.y, airlockBox[2], airlockBox[3]) &&
            strictlyInside(d.x, airlockBox[0], airlockBox[1])) {
            pendingArrival = vessel;
            return ARRIVAL_WALKER;
        }
    }
    return ARRIVAL_NOBODY;
}

int CrewRoster::receiveArrivals()
{
    if (!isReady()) return ARRIVAL_NOT_READY;
    if (airlockOpen == 0) return ARRIVAL_NOBODY;
    CrewLink *entry = link();
    if (!entry) return ARRIVAL_NOT_READY;
    const int found = entry->scanForArrivals();
    if (found <= 0) return ARRIVAL_NOBODY;

    char label[CREW_ARRIVAL_NAME_SIZE];
    memset(label, 0, sizeof(label));
    entry->copyArrivalName(label, CREW_ARRIVAL_NAME_SIZE - 1);
    char code[ARRIVAL_CODE_SIZE], name[ARRIVAL_NAME_SIZE];
    splitArrivalLabel(label, code, name);
    OBJHANDLE arriving = entry->getPendingArrival();
    if (!arriving) return ARRIVAL_NOBODY;

    // The person is taken into the roster before their vessel goes, so that nobody who finds no
    // seat is lost: they stay outside, and the pilot hears of it once.
    if (addMember(name, entry->arrivalAge, entry->arrivalPulse, entry->arrivalWeight, code) != 1) {
        entry->pendingArrival = 0;
        if (entry->refusedArrival == arriving) return ARRIVAL_NOBODY;
        entry->refusedArrival = arriving;
        return ARRIVAL_NO_SEAT;
    }
    if (entry->refusedArrival == arriving) entry->refusedArrival = 0;
    if (found == ARRIVAL_WALKER) oapiSetFocusObject(vesselHandle);
    oapiDeleteVessel(arriving, 0);
    entry->pendingArrival = 0;
    // As stored, so that the lookups by this name find the person.
    copyCut(lastArrivedName, sizeof(lastArrivedName), members[count - 1].name, CREW_NAME_MAX);
    // The record has done its work only now that the person is aboard.
    if (found == ARRIVAL_TRANSFER) remove(CREW_TRANSFER_FILE);
    return found;
}
