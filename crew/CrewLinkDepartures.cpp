// The crew link's side of departures: the vessel of a person who leaves, beside the ship for an EVA
// or an ejection, or as a carrier in the docked ship's airlock for a transfer; its name, its record
// and its orientation; the free seats of the docked ship.
#include "CrewLink.h"
#include "CrewText.h"
#include "DeletedVessels.h"
#include "ExchangeRecord.h"
#include "PersonOrientation.h"
#include "PersonVessel.h"
#include "TransferInTransit.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace
{

int inRangeOr(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}

// "<prefix><text>", at most PERSON_VESSEL_NAME_MAX characters.
void prefixedName(char *name, const char *prefix, const char *text)
{
    char full[PERSON_NAME_BUFFER * 2];
    snprintf(full, sizeof(full), "%s%s", prefix, text ? text : "");
    copyCut(name, PERSON_NAME_BUFFER, full, PERSON_VESSEL_NAME_MAX);
}

// Blanks become "_", and a name the host already knows gets the first free number from 1 to 399
// (the last one when all are taken).
void uniqueVesselName(char *name)
{
    for (char *c = name; *c; ++c)
        if (*c == ' ') *c = '_';
    if (!oapiGetObjectByName(name)) return;
    char base[PERSON_VESSEL_NAME_MAX + 2];
    copyCut(base, sizeof(base), name, PERSON_VESSEL_NAME_MAX);
    for (int n = 1; n <= PERSON_NAME_SUFFIX_MAX; n++) {
        snprintf(name, PERSON_NAME_BUFFER, "%s%i", base, n);
        if (!oapiGetObjectByName(name)) return;
    }
}

void setRecordPerson(const char *name, int age, int handoverValue, int pulse, int weight)
{
    copyCut(exchangeRecord.name, sizeof(exchangeRecord.name), name, EXCHANGE_TEXT_MAX);
    exchangeRecord.age = age;
    exchangeRecord.pulse = pulse;
    exchangeRecord.handoverValue = handoverValue;
    exchangeRecord.weight = weight;
    exchangeRecord.reserved = 0;
}

// The fuel full and the engines off, whatever the vessel the status was taken from was doing.
void quietStatus(VESSELSTATUS &status)
{
    // A landed ship's status holds its altitude in vrot.x, not a rotation: a person set down in free
    // flight with it would spin at that many radians a second.
    if (status.status == 1) status.vrot = _V(0, 0, 0);
    status.fuel = 1.0;
    status.eng_main = 0.0;
    status.eng_hovr = 0.0;
    status.status = 0; // in flight, not landed
}

} // namespace

void carrierNameFor(const char *shipName, char *name)
{
    prefixedName(name, TRANSFER_PREFIX, shipName);
    for (char *c = name; *c; ++c)
        if (*c == ' ') *c = '_';
}

OBJHANDLE createPersonVesselNamed(char *name, const VESSELSTATUS &status)
{
    uniqueVesselName(name);
    return createPersonVessel(name, status);
}

OBJHANDLE CrewLink::dockedVessel() const
{
    if (!shipInterface || dockPort < 0) return 0;
    DOCKHANDLE dock = shipInterface->GetDockHandle((UINT)dockPort);
    return dock ? shipInterface->GetDockStatus(dock) : 0;
}

int CrewLink::dockedFreeSeats(int port) const
{
    if (!airlockAttachment || !shipInterface || port < 0) return -1;
    DOCKHANDLE dock = shipInterface->GetDockHandle((UINT)port);
    if (!dock) return -1;
    OBJHANDLE mate = shipInterface->GetDockStatus(dock);
    if (!mate) return -1;
    VESSEL *docked = oapiGetVesselInterface(mate);
    if (!docked) return -1;
    VECTOR3 pos, dir, rot;
    return firstCrewAirlockPoint(docked, pos, dir, rot) ? truncatedInt(rot.z) : -1;
}

void CrewLink::orientPersonVessel(const VECTOR3 &angles, OBJHANDLE vessel) const
{
    VESSEL *person = oapiGetVesselInterface(vessel);
    if (!person) return;
    MATRIX3 shipRotation;
    person->GetRotationMatrix(shipRotation);
    person->SetRotationMatrix(personOrientation(shipRotation, angles));
}

namespace
{

// What every person vessel carries, its values already within their ranges.
struct Person {
    const char *label;
    int age, handoverValue, pulse, weight;
};

// A carrier in the docked ship's first open crew airlock, its person in the transfer file.
int makeCarrier(const CrewLink &link, OBJHANDLE mate, const Person &person, const VECTOR3 *rotation)
{
    VESSEL *docked = oapiGetVesselInterface(mate);
    if (!docked) return PERSON_NO_INTERFACE;
    const DWORD points = docked->AttachmentCount(false);
    if (points == 0) return PERSON_NO_AIRLOCK_POINT;
    bool closedMet = false;
    bool found = false;
    VECTOR3 pos, dir, rot;
    for (DWORD i = 0; i < points && !found; i++) {
        ATTACHMENTHANDLE point = docked->GetAttachmentHandle(false, i);
        const char *id = point ? docked->GetAttachmentId(point) : 0;
        if (!id || strcmp(id, CREW_AIRLOCK_ID) != 0) continue;
        docked->GetAttachmentParams(point, pos, dir, rot);
        if (rot.x == 0.0)
            closedMet = true;
        else
            found = true;
    }
    if (!found) return closedMet ? PERSON_AIRLOCK_CLOSED : PERSON_NO_AIRLOCK_POINT;
    if (transferMustWait()) return PERSON_TRANSFER_PENDING;

    VESSELSTATUS status;
    memset(&status, 0, sizeof(status));
    docked->GetStatus(status);
    quietStatus(status);
    // The box is carried as (xmin, xmax, ymin) and (ymax, zmin, zmax).
    const VECTOR3 centre = _V((pos.x + pos.y) / 2, (pos.z + dir.x) / 2, (dir.y + dir.z) / 2);
    docked->Local2Rel(centre, status.rpos);
    char name[PERSON_NAME_BUFFER];
    carrierNameFor(docked->GetName(), name);
    // The receiving ship knows its carrier by this name alone: under another one nobody would take
    // the person aboard. The transfer waits until the vessel of this name is gone.
    if (oapiGetObjectByName(name)) return PERSON_CARRIER_NAME_TAKEN;

    char recordName[PERSON_NAME_BUFFER];
    prefixedName(recordName, PERSON_NAME_PREFIX, person.label);
    setRecordPerson(recordName, person.age, person.handoverValue, person.pulse, person.weight);
    exchangeRecord.ejectMark = 0;
    bindRecordTo(exchangeRecord, name);
    if (!writeExchangeFile(CREW_TRANSFER_FILE)) {
        remove(CREW_TRANSFER_FILE); // a part of a record is no record
        return PERSON_RECORD_NOT_WRITTEN;
    }

    OBJHANDLE carrier = createPersonVessel(name, status);
    if (carrier && rotation) link.orientPersonVessel(*rotation, carrier);
    VESSEL *carrierInterface = carrier ? oapiGetVesselInterface(carrier) : 0;
    if (!carrierInterface) {
        // Neither a carrier nor its record may be left behind for a person who stays aboard.
        if (carrier) deletePersonVessel(carrier);
        remove(CREW_TRANSFER_FILE);
        return PERSON_CARRIER_LOST;
    }
    const VECTOR3 personData = _V(person.age, person.pulse, person.weight);
    carrierInterface->CreateAttachment(true, personData, _V(0, 0, 0), _V(0, 0, 0), PERSON_DATA_POINT_ID,
                                       false);
    transferSent(carrier, personData, link.shipHandle);
    // A receiving ship of this module keeps the record from now on: the file may go, and a scenario
    // saved meanwhile must bring the person along.
    if (CrewLink *receiver = linkOfShip(mate)) receiver->keepAwaited(exchangeRecord, name);
    return PERSON_CARRIER_MADE;
}

// A walker beside the ship, moving with it, its person in the crew add-on's exchange file.
int makeWalker(const CrewLink &link, const Person &person, const char *meshName, const VECTOR3 *position,
               const VECTOR3 *rotation, const VECTOR3 *velocityOffset)
{
    VESSEL *ship = link.shipInterface;
    // A turning ship flings the person forward: the faster it turns, the faster they go.
    VECTOR3 spin;
    ship->GetAngularVel(spin);
    const double fling = (fabs(spin.x) + fabs(spin.y)) * 5.0;
    VESSELSTATUS status;
    memset(&status, 0, sizeof(status));
    ship->GetStatus(status);
    quietStatus(status);
    const VECTOR3 localVelocity = velocityOffset
                                      ? _V(velocityOffset->x, velocityOffset->y, velocityOffset->z + fling)
                                      : _V(0, 0, fling);
    VECTOR3 addedVelocity;
    ship->GlobalRot(localVelocity, addedVelocity);
    status.rvel =
        _V(status.rvel.x + addedVelocity.x, status.rvel.y + addedVelocity.y, status.rvel.z + addedVelocity.z);
    ship->Local2Rel(position ? *position : _V(0, 0, 0), status.rpos);

    char name[PERSON_NAME_BUFFER];
    prefixedName(name, PERSON_NAME_PREFIX, person.label);
    setRecordPerson(name, person.age, person.handoverValue, person.pulse, person.weight);
    copyCut(exchangeRecord.mesh, sizeof(exchangeRecord.mesh), meshName, EXCHANGE_TEXT_MAX);
    exchangeRecord.ejectMark = link.ejectMark;
    if (!writeExchangeFile(CREW_EXCHANGE_FILE)) return PERSON_RECORD_NOT_WRITTEN;

    OBJHANDLE walker = createPersonVesselNamed(name, status);
    if (!walker) return PERSON_VESSEL_NOT_MADE;
    if (rotation) link.orientPersonVessel(*rotation, walker);
    return PERSON_EVA_MADE;
}

} // namespace

int CrewLink::createPersonVessel(const char *label, int age, int handoverValue, int pulse, int weight,
                                 const char *meshName, const VECTOR3 *position, const VECTOR3 *rotation,
                                 const VECTOR3 *velocityOffset)
{
    const Person person = {
        label, inRangeOr(age, PERSON_AGE_MIN, PERSON_AGE_MAX, PERSON_AGE_FALLBACK),
        inRangeOr(handoverValue, PERSON_HANDOVER_MIN, PERSON_HANDOVER_MAX, PERSON_HANDOVER_FALLBACK),
        inRangeOr(pulse, PERSON_PULSE_MIN, PERSON_PULSE_MAX, PERSON_PULSE_FALLBACK), weight};
    if (!shipInterface) return PERSON_NO_INTERFACE;
    // Into the docked ship, unless the person is being ejected.
    OBJHANDLE mate = ejecting == 0 && shipInterface->DockCount() != 0 ? dockedVessel() : 0;
    if (mate) return makeCarrier(*this, mate, person, rotation);
    return makeWalker(*this, person, meshName, position, rotation, velocityOffset);
}
