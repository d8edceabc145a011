// The crew keys and the per-step crew work of the RUDERO: departures, selection, information, the
// EVA mesh, the airlock, arrivals and the add-crew dialog, each ending in a HUD message.
#include "../RUDERO.h"
#include "AddCrewDialog.h"
#include "Arrivals.h"
#include "CrewCommands.h"
#include "CrewLink.h"
#include "CrewMessages.h"
#include "CrewText.h"
#include "VesselCrewTable.h"

#include <string.h>

namespace
{

// The host may hold the title while its box is open; one box is open at a time.
char inputBoxTitle[64];

void openDialogBox(RUDERO &vessel, const char *title)
{
    copyCut(inputBoxTitle, sizeof(inputBoxTitle), title, sizeof(inputBoxTitle) - 1);
    dialogAwaitsAnswers(&vessel.addCrewDialog);
    oapiOpenInputBox(inputBoxTitle, onCrewInput, 0, DIALOG_BOX_WIDTH, &vessel.addCrewDialog);
}

const char *textOrEmpty(const char *text)
{
    return text ? text : "";
}

void showSelected(RUDERO &vessel, const char *format)
{
    const CrewRoster &roster = vessel.crewRoster;
    const int slot = vessel.selectedCrewSlot;
    vessel.setHudMessage(format, slot, roster.memberFunction(slot), roster.memberName(slot),
                         roster.memberAge(slot));
}

} // namespace

void evaOrTransferKey(RUDERO &vessel)
{
    CrewRoster &roster = vessel.crewRoster;
    const int result = roster.evaMember(roster.memberName(vessel.selectedCrewSlot));
    for (const DepartureText &entry : EVA_TEXTS) {
        if (entry.result != result) continue;
        vessel.setHudMessage(entry.text, roster.lastDepartedName);
        break;
    }
    if (result == DEPARTURE_TRANSFERRED || result == DEPARTURE_LEFT) vessel.selectedCrewSlot = 0;
}

// A slot beyond the roster (it shrinks when a scenario is loaded) comes back to the last person.
void selectNextCrewKey(RUDERO &vessel)
{
    const int count = vessel.crewRoster.memberCount();
    if (count == 0) {
        vessel.setHudMessage(NOBODY_TO_SELECT_TEXT);
        return;
    }
    if (vessel.selectedCrewSlot < count - 1)
        vessel.selectedCrewSlot += 1;
    else
        vessel.selectedCrewSlot = count - 1;
    showSelected(vessel, SELECTED_NEXT_TEXT);
}

void selectPreviousCrewKey(RUDERO &vessel)
{
    const int count = vessel.crewRoster.memberCount();
    if (count == 0) {
        vessel.setHudMessage(NOBODY_TO_SELECT_TEXT);
        return;
    }
    if (vessel.selectedCrewSlot > count - 1)
        vessel.selectedCrewSlot = count - 1;
    else if (vessel.selectedCrewSlot > 0)
        vessel.selectedCrewSlot -= 1;
    showSelected(vessel, SELECTED_PREVIOUS_TEXT);
}

void crewInfoKey(RUDERO &vessel)
{
    const CrewRoster &roster = vessel.crewRoster;
    const int aboard = roster.memberCount();
    vessel.setHudMessage(CREW_INFO_TEXT, aboard, vessel.GetName(), roster.maxSeats - aboard);
}

void ejectCrewKey(RUDERO &vessel)
{
    CrewRoster &roster = vessel.crewRoster;
    if (roster.ejectMember(roster.memberName(vessel.selectedCrewSlot)) == DEPARTURE_LEFT)
        vessel.setHudMessage(EJECTED_TEXT, roster.lastDepartedName);
    vessel.selectedCrewSlot = 0;
}

void changeEvaMeshKey(RUDERO &vessel)
{
    vessel.crewRoster.setEvaMesh(EVA_MESH_FOR_ALL);
    vessel.setHudMessage(MESH_CHANGED_TEXT);
}

void startAddCrewKey(RUDERO &vessel)
{
    memset(&vessel.addCrewDialog, 0, sizeof(vessel.addCrewDialog));
    vessel.addCrewDialog.step = DIALOG_NAME_TO_OPEN;
}

// The airlock is defined again with the same box, open or closed: walkers read the new state from
// its point, and a closed airlock lets nobody in or out.
void toggleAirlockKey(RUDERO &vessel)
{
    using vesselcrew::AIRLOCK;
    CrewRoster &roster = vessel.crewRoster;
    const int open = roster.isReady() && roster.airlockOpen == 0 ? 1 : 0;
    if (roster.defineAirlock(open, AIRLOCK.xmin, AIRLOCK.xmax, AIRLOCK.ymin, AIRLOCK.ymax, AIRLOCK.zmin,
                             AIRLOCK.zmax) != 1) {
        vessel.setHudMessage(AIRLOCK_FAILED_TEXT);
        return;
    }
    vessel.setHudMessage(open ? AIRLOCK_OPENED_TEXT : AIRLOCK_CLOSED_TEXT);
}

void showCrewArrivals(RUDERO &vessel)
{
    CrewRoster &roster = vessel.crewRoster;
    const int result = roster.receiveArrivals();
    if (result == ARRIVAL_WALKER || result == ARRIVAL_TRANSFER) {
        const char *name = roster.lastArrivedName;
        vessel.setHudMessage(result == ARRIVAL_WALKER ? WALKER_ARRIVED_TEXT : TRANSFER_ARRIVED_TEXT,
                             textOrEmpty(roster.functionByName(name)), name, roster.ageByName(name));
    } else if (result == ARRIVAL_NO_SEAT) {
        const CrewLink *entry = roster.link();
        char code[ARRIVAL_CODE_SIZE] = "", name[ARRIVAL_NAME_SIZE] = "";
        if (entry) arrivingPerson(*entry, code, name);
        vessel.setHudMessage(NO_SEAT_TEXT, code, name, entry ? entry->getArrivalAge() : -1);
    }
}

void stepAddCrewDialog(RUDERO &vessel)
{
    AddCrewDialog &dialog = vessel.addCrewDialog;
    if (dialog.nameRefused) {
        dialog.nameRefused = 0;
        vessel.setHudMessage(CREW_NAME_REFUSED_TEXT);
    }
    switch (dialog.step) {
    case DIALOG_NAME_TO_OPEN:
        dialog.step = DIALOG_NAME_OPEN;
        openDialogBox(vessel, DIALOG_NAME_TITLE);
        break;
    case DIALOG_AGE_TO_OPEN:
        dialog.step = DIALOG_AGE_OPEN;
        openDialogBox(vessel, DIALOG_AGE_TITLE);
        break;
    case DIALOG_FUNCTION_TO_OPEN:
        dialog.step = DIALOG_FUNCTION_OPEN;
        openDialogBox(vessel, DIALOG_FUNCTION_TITLE);
        break;
    case DIALOG_COMPLETE: {
        dialog.step = DIALOG_IDLE;
        const int age = dialogAge(dialog.enteredAge);
        if (vessel.crewRoster.addMember(dialog.enteredName, age, DIALOG_PULSE, DIALOG_WEIGHT,
                                        dialog.enteredFunction) == 1)
            vessel.setHudMessage(CREW_ADDED_TEXT, dialog.enteredName, age);
        else
            vessel.setHudMessage(CREW_NOT_ADDED_TEXT);
        break;
    }
    default:
        break; // idle, or a box is open and waits for its answer
    }
}
