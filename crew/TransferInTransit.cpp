// Transfers under way: when a second one must wait, which carrier a record goes with, and a carrier
// left without its ship made a walker.
#include "TransferInTransit.h"
#include "CrewText.h"
#include "DeletedVessels.h"
#include "PersonVessel.h"
#include "RoleTable.h"

#include <stdio.h>
#include <string.h>

TransferInTransit transferInTransit;

namespace
{

const int OBJECT_NAME_MAX = 94; // of a vessel's name, what is read

void know(KnownVessel &known, OBJHANDLE vessel)
{
    known.handle = vessel;
    memset(known.name, 0, sizeof(known.name));
    if (vessel) oapiGetObjectName(vessel, known.name, TRANSIT_NAME_SIZE - 1);
}

bool stillThere(const KnownVessel &known)
{
    if (!known.handle || !oapiIsVessel(known.handle)) return false;
    char name[TRANSIT_NAME_SIZE] = "";
    oapiGetObjectName(known.handle, name, TRANSIT_NAME_SIZE - 1);
    return strcmp(name, known.name) == 0;
}

// The carrier this module sent, by handle, name and the person data on its last point for a parent.
bool sentCarrierStillThere()
{
    if (!stillThere(transferInTransit.carrier)) return false;
    VESSEL *carrier = oapiGetVesselInterface(transferInTransit.carrier.handle);
    const DWORD points = carrier ? carrier->AttachmentCount(true) : 0;
    ATTACHMENTHANDLE last = points ? carrier->GetAttachmentHandle(true, points - 1) : 0;
    const char *id = last ? carrier->GetAttachmentId(last) : 0;
    if (!id || strcmp(id, PERSON_DATA_POINT_ID) != 0) return false;
    VECTOR3 data, dir, rot;
    carrier->GetAttachmentParams(last, data, dir, rot);
    const VECTOR3 &sent = transferInTransit.carrierData;
    return data.x == sent.x && data.y == sent.y && data.z == sent.z;
}

// A vessel of the carrier's name that is not the carrier this module sent under it: the record of
// that carrier is not its own.
bool takesTheNameOfOurCarrier(OBJHANDLE vessel, const char *carrierName)
{
    if (!transferInTransit.sent || strcmp(transferInTransit.carrier.name, carrierName) != 0) return false;
    return transferInTransit.carrier.handle != vessel || !sentCarrierStillThere();
}

bool beginsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

// A transfer carrier: a person vessel whose name begins with the carrier prefix; its name in name.
bool isCarrier(OBJHANDLE vessel, char *name, size_t nameSize)
{
    if (!vessel || !personVessel(vessel)) return false;
    name[0] = '\0';
    oapiGetObjectName(vessel, name, (int)nameSize - 1);
    return beginsWith(name, TRANSFER_PREFIX);
}

// The person of a carrier whose ship has gone steps out where the carrier stands, as a walker of
// the crew add-on built from the carrier's record. False, with the carrier left as it was, when
// that cannot be done.
bool carrierBecomesWalker(OBJHANDLE carrier, const CrewExchangeRecord &record)
{
    VESSEL *carrierInterface = oapiGetVesselInterface(carrier);
    if (!carrierInterface) return false;
    exchangeRecord = record;

    // The code is what the label holds before its "-".
    char code[EXCHANGE_TEXT_SIZE] = "";
    const char *label = exchangeRecord.name + sizeof(PERSON_NAME_PREFIX) - 1;
    const char *dash = strchr(label, '-');
    if (dash) copyCut(code, sizeof(code), label, (size_t)(dash - label));
    copyCut(exchangeRecord.mesh, sizeof(exchangeRecord.mesh), roleMesh(code), EXCHANGE_TEXT_MAX);
    exchangeRecord.ejectMark = 0;
    if (!writeExchangeFile(CREW_EXCHANGE_FILE)) return false;

    VESSELSTATUS status;
    memset(&status, 0, sizeof(status));
    carrierInterface->GetStatus(status);
    char name[PERSON_NAME_BUFFER];
    copyCut(name, sizeof(name), exchangeRecord.name, PERSON_VESSEL_NAME_MAX);
    // A walker takes the focus when it steps out; this one leaves it where it was.
    OBJHANDLE focus = oapiGetFocusObject();
    OBJHANDLE walker = createPersonVesselNamed(name, status);
    if (focus) oapiSetFocusObject(focus);
    if (!walker) return false;
    if (!deletePersonVessel(carrier)) {
        deletePersonVessel(walker); // one person, one vessel
        return false;
    }
    remove(CREW_TRANSFER_FILE);
    transferArrived(carrier);
    return true;
}

} // namespace

void transferSent(OBJHANDLE carrier, const VECTOR3 &personData, OBJHANDLE sender)
{
    transferInTransit.sent = 1;
    transferInTransit.carrierData = personData;
    know(transferInTransit.carrier, carrier);
    know(transferInTransit.sender, sender);
}

void transferArrived(OBJHANDLE carrier)
{
    if (transferInTransit.sent && transferInTransit.carrier.handle == carrier)
        memset(&transferInTransit, 0, sizeof(transferInTransit));
}

// The 32-bit FNV-1a hash of the name; never 0, which tags nothing.
int32_t carrierTag(const char *carrierName)
{
    uint32_t hash = 2166136261u;
    for (const char *c = carrierName; *c; ++c) {
        hash ^= (unsigned char)*c;
        hash *= 16777619u;
    }
    return hash ? (int32_t)hash : 1;
}

void bindRecordTo(CrewExchangeRecord &record, const char *carrierName)
{
    record.reserved = carrierTag(carrierName);
}

bool recordGoesWith(const CrewExchangeRecord &record, OBJHANDLE carrier, const char *carrierName)
{
    if (takesTheNameOfOurCarrier(carrier, carrierName)) return false;
    return record.reserved == 0 || record.reserved == carrierTag(carrierName);
}

bool readTransferRecord(CrewExchangeRecord &record)
{
    if (!readExchangeFile(CREW_TRANSFER_FILE)) return false;
    if (!beginsWith(exchangeRecord.name, PERSON_NAME_PREFIX)) return false;
    record = exchangeRecord;
    return true;
}

bool carriersShipIsThere(const char *carrierName)
{
    const int vessels = (int)oapiGetVesselCount();
    for (int i = 0; i < vessels; i++) {
        OBJHANDLE vessel = oapiGetVesselByIndex(i);
        if (!vessel || personVessel(vessel)) continue;
        char name[OBJECT_NAME_MAX + 2] = "";
        oapiGetObjectName(vessel, name, OBJECT_NAME_MAX + 1);
        char meantFor[PERSON_NAME_BUFFER];
        carrierNameFor(name, meantFor);
        if (strcmp(meantFor, carrierName) == 0) return true;
    }
    return false;
}

bool transferMustWait()
{
    CrewExchangeRecord record;
    if (!readTransferRecord(record)) return false;
    OBJHANDLE shipless = 0;
    const int vessels = (int)oapiGetVesselCount();
    for (int i = 0; i < vessels; i++) {
        OBJHANDLE vessel = oapiGetVesselByIndex(i);
        char name[OBJECT_NAME_MAX + 2];
        if (!isCarrier(vessel, name, sizeof(name)) || !recordGoesWith(record, vessel, name)) continue;
        if (carriersShipIsThere(name)) return true;
        if (!shipless) shipless = vessel;
    }
    return shipless && !carrierBecomesWalker(shipless, record);
}

bool shiplessCarrierStepsOut(OBJHANDLE carrier, const char *carrierName)
{
    if (carriersShipIsThere(carrierName)) return false;
    CrewExchangeRecord record;
    if (!readTransferRecord(record) || !recordGoesWith(record, carrier, carrierName)) return false;
    return carrierBecomesWalker(carrier, record);
}

OBJHANDLE senderOf(OBJHANDLE carrier)
{
    if (!transferInTransit.sent || transferInTransit.carrier.handle != carrier || !sentCarrierStillThere())
        return 0;
    return stillThere(transferInTransit.sender) ? transferInTransit.sender.handle : 0;
}
