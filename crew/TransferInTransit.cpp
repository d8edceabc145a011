// The transfer under way: when a second one must wait, when a record belongs to a carrier, and a
// carrier left without its ship made a walker.
#include "TransferInTransit.h"
#include "CrewText.h"
#include "ExchangeRecord.h"
#include "PersonVessel.h"
#include "RoleTable.h"

#include <stdio.h>
#include <string.h>

TransferInTransit transferInTransit;

namespace
{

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
bool carrierStillThere()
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

bool recordOnDisk()
{
    FILE *file = fopen(CREW_TRANSFER_FILE, "rb");
    if (!file) return false;
    fclose(file);
    return true;
}

void forget()
{
    memset(&transferInTransit, 0, sizeof(transferInTransit));
}

// The person of a carrier whose ship has gone steps out where the carrier stands, as a walker of
// the crew add-on built from the carrier's record. False, with the carrier left as it was, when
// that cannot be done.
bool carrierBecomesWalker()
{
    OBJHANDLE carrier = transferInTransit.carrier.handle;
    VESSEL *carrierInterface = oapiGetVesselInterface(carrier);
    if (!carrierInterface || !readExchangeFile(CREW_TRANSFER_FILE)) return false;
    if (strncmp(exchangeRecord.name, PERSON_NAME_PREFIX, sizeof(PERSON_NAME_PREFIX) - 1) != 0) return false;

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
    if (!oapiDeleteVessel(carrier, 0)) {
        oapiDeleteVessel(walker, 0); // one person, one vessel
        return false;
    }
    remove(CREW_TRANSFER_FILE);
    forget();
    return true;
}

} // namespace

void transferSent(OBJHANDLE carrier, const VECTOR3 &personData, OBJHANDLE sender, OBJHANDLE receiver)
{
    transferInTransit.sent = 1;
    transferInTransit.carrierData = personData;
    know(transferInTransit.carrier, carrier);
    know(transferInTransit.sender, sender);
    know(transferInTransit.receiver, receiver);
}

void transferArrived(OBJHANDLE carrier)
{
    if (transferInTransit.sent && transferInTransit.carrier.handle == carrier) forget();
}

bool transferMustWait()
{
    if (!transferInTransit.sent) return false;
    if (!carrierStillThere() || !recordOnDisk()) return false;
    if (stillThere(transferInTransit.receiver)) return true;
    return !carrierBecomesWalker();
}

bool recordIsFor(OBJHANDLE carrier)
{
    if (!transferInTransit.sent) return true;
    return transferInTransit.carrier.handle == carrier && carrierStillThere();
}

OBJHANDLE senderOf(OBJHANDLE carrier)
{
    if (!transferInTransit.sent || transferInTransit.carrier.handle != carrier || !carrierStillThere())
        return 0;
    return stillThere(transferInTransit.sender) ? transferInTransit.sender.handle : 0;
}
