// A person leaves the ship: on EVA beside it, into the docked ship, or thrown out by ejection.
#include "CrewLink.h"
#include "CrewRoster.h"
#include "CaseInsensitive.h"
#include "CrewText.h"
#include "Departures.h"
#include "ExchangeRecord.h"
#include "PersonVessel.h"

#include <stdio.h>
#include <string.h>

namespace
{

// "code-name", or the name alone for a person without a function code.
const int LABEL_SIZE = CREW_FUNCTION_SIZE + 1 + CREW_NAME_SIZE;

// The label buffer must have room for LABEL_SIZE bytes. Code "Capt" and name "Smith" give
// "Capt-Smith"; an empty code gives "Smith" without a dash.
void labelOf(const CrewMember &member, char *label)
{
    if (member.functionCode[0])
        snprintf(label, LABEL_SIZE, "%s-%s", member.functionCode, member.name);
    else
        snprintf(label, LABEL_SIZE, "%s", member.name);
}

// The tests every departure begins with; DEPARTURE_LEFT when the person may go on.
int firstChecks(CrewRoster &roster, const char *name)
{
    if (!roster.isReady() || !roster.link()) return DEPARTURE_FAILED;
    // The null test must come first. A name of 39 characters still passes, one of 40 is refused.
    if (!name || boundedLength(name, DEPARTURE_NAME_LIMIT) >= (size_t)DEPARTURE_NAME_LIMIT)
        return DEPARTURE_NO_SUCH_MEMBER;
    if (roster.count < 1) return DEPARTURE_NOBODY_ABOARD;
    // Cleared only once the tests above have passed: a call they refuse keeps the name of the
    // previous departure, while one refused later leaves it empty.
    memset(roster.lastDepartedName, 0, sizeof(roster.lastDepartedName));
    return DEPARTURE_LEFT;
}

// The first match wins, so of two names that differ only in case the lower slot is taken; -1 when
// nobody matches.
int slotNamed(const CrewRoster &roster, const char *name)
{
    for (int slot = 0; slot < roster.count; slot++)
        if (equalsIgnoringCase(roster.members[slot].name, name)) return slot;
    return -1;
}

// The person vessel is made: only now does the person leave the roster.
int departed(CrewRoster &roster, int slot, int made)
{
    if (made == PERSON_EVA_MADE || made == PERSON_CARRIER_MADE) {
        char name[CREW_NAME_SIZE];
        // Copied out of the slot first, because removeMember changes the roster that holds the
        // original.
        memcpy(name, roster.members[slot].name, sizeof(name));
        copyCut(roster.lastDepartedName, sizeof(roster.lastDepartedName), name, CREW_NAME_SIZE - 1);
        roster.removeMember(name);
        return made == PERSON_EVA_MADE ? DEPARTURE_LEFT : DEPARTURE_TRANSFERRED;
    }
    if (made == PERSON_AIRLOCK_CLOSED) return DEPARTURE_DOCKED_AIRLOCK_CLOSED;
    if (made == PERSON_NO_AIRLOCK_POINT) return DEPARTURE_DOCKED_SHIP_NO_CREW;
    if (made == PERSON_TRANSFER_PENDING) return DEPARTURE_TRANSFER_PENDING;
    if (made == PERSON_CARRIER_NAME_TAKEN) return DEPARTURE_CARRIER_NAME_TAKEN;
    // Whatever has no result of its own ends here, such as an exchange file that could not be
    // written; the roster is left as it was.
    return DEPARTURE_FAILED;
}

// The slot must be a valid one from slotNamed. A null velocityOffset means none is given, as for
// an EVA.
int leave(CrewRoster &roster, int slot, const VECTOR3 &position, const VECTOR3 &rotation,
          const VECTOR3 *velocityOffset)
{
    const CrewMember &member = roster.members[slot];
    char label[LABEL_SIZE];
    labelOf(member, label);
    copyCut(chosenEvaMesh, sizeof(chosenEvaMesh), roster.chooseEvaMesh(member.functionCode),
            CHOSEN_EVA_MESH_SIZE - 1);
    const int made = roster.link()->createPersonVessel(label, member.age, roster.handoverValue, member.pulse,
                                                       (int)member.weight, chosenEvaMesh, &position,
                                                       &rotation, velocityOffset);
    return departed(roster, slot, made);
}

} // namespace

int CrewRoster::evaMember(const char *name)
{
    const int checked = firstChecks(*this, name);
    if (checked != DEPARTURE_LEFT) return checked;
    if (airlockOpen == 0) return DEPARTURE_AIRLOCK_CLOSED;

    CrewLink *entry = link();
    VESSEL *ship = oapiGetVesselInterface(vesselHandle);
    // With no dock port set (negative), or nothing docked there, the person goes on without a seat
    // test. These tests precede the name lookup, so a full docked ship is reported even for an
    // unknown name.
    if (ship && entry->dockPort >= 0) {
        DOCKHANDLE dock = ship->GetDockHandle((UINT)entry->dockPort);
        if (dock && ship->GetDockStatus(dock)) {
            const int seats = entry->dockedFreeSeats(entry->dockPort);
            if (seats == 0) return DEPARTURE_DOCKED_SHIP_FULL;
            if (seats < 0) return DEPARTURE_DOCKED_SHIP_NO_CREW;
        }
    }

    const int slot = slotNamed(*this, name);
    if (slot < 0) return DEPARTURE_NO_SUCH_MEMBER;
    return leave(*this, slot, evaPosition, evaRotation, 0);
}

// Unlike evaMember, this tests neither the airlock nor the docked ship's seats.
int CrewRoster::ejectMember(const char *name)
{
    const int checked = firstChecks(*this, name);
    if (checked != DEPARTURE_LEFT) return checked;
    const int slot = slotNamed(*this, name);
    if (slot < 0) return DEPARTURE_NO_SUCH_MEMBER;

    // With ejecting set the person is never carried into a docked ship.
    CrewLink *entry = link();
    entry->setEjecting(1);
    entry->setEjectMark(1);
    // No return may come between setting and clearing the two marks, or a later EVA would start
    // with them still set.
    const int result = leave(*this, slot, ejectPosition, ejectRotation, &ejectVelocity);
    entry->setEjectMark(0);
    entry->setEjecting(0);
    return result;
}
