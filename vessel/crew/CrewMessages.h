// The texts the crew commands show on the HUD message line.
#pragma once

#include "Departures.h"

struct DepartureText {
    int result;
    const char *text; // a format: "%s" takes the name of the person who left, where it has one
};

// What the pilot reads after E, by the result of evaMember; other results show nothing.
constexpr DepartureText EVA_TEXTS[] = {
    {DEPARTURE_TRANSFERRED, "Transfer to docked ship Ok - %s transfered"},
    {DEPARTURE_LEFT, "EVA OK - %s left the ship"},
    {DEPARTURE_NOBODY_ABOARD, "Error, no one on board, unable to EVA"},
    {DEPARTURE_AIRLOCK_CLOSED, "Error, airlock is closed, unable to EVA"},
    {DEPARTURE_DOCKED_AIRLOCK_CLOSED, "Error, docked ship's airlock is closed, unable to transfer"},
    {DEPARTURE_DOCKED_SHIP_FULL, "Error, docked ship is already full transfer failed"},
    {DEPARTURE_NO_SUCH_MEMBER, "Error, no crew by this name in ship"},
    {DEPARTURE_DOCKED_SHIP_NO_CREW, "Error, docked ship do not use UMmu 2.0, ask author to add it"},
    {DEPARTURE_FAILED, "Misc error with UMMU install it again"},
    // The transfer record is one for everybody: a second transfer waits until the person sent
    // earlier is aboard the ship they were sent to, or has stepped out because that ship is gone.
    {DEPARTURE_TRANSFER_PENDING, "Error, a person sent earlier still waits to board a docked ship: let them "
                                 "aboard there (open its airlock or free a seat), then E again"},
    // The docked ship knows its carrier by name alone: another vessel of that name must go first.
    {DEPARTURE_CARRIER_NAME_TAKEN, "Error, a vessel named like our carrier is at the docked ship: "
                                   "wait until it has gone, or dock with another ship, then E again"},
};

constexpr const char EJECTED_TEXT[] = "%s EJECTED";
constexpr const char NOBODY_TO_SELECT_TEXT[] = "Sorry no one aboard unable to select";
constexpr const char SELECTED_NEXT_TEXT[] =
    "Slot %i  %s \"%s\" aged %i Selected for EVA or Transfer, please press \"E\" to EVA";
constexpr const char SELECTED_PREVIOUS_TEXT[] =
    "Slot %i %s \"%s\" aged %i Selected for EVA or Transfer, please press \"E\" to EVA";
constexpr const char CREW_INFO_TEXT[] = "%i souls aboard ship %s, %i seats available";
constexpr const char MESH_CHANGED_TEXT[] = "Mesh changed";
constexpr const char EVA_MESH_FOR_ALL[] = "mmu";

constexpr const char WALKER_ARRIVED_TEXT[] = "%s \"%s\" aged %i entered into our ship";
constexpr const char TRANSFER_ARRIVED_TEXT[] = "%s \"%s\" aged %i was transfered to our ship";
// Somebody at the airlock while every seat is taken: they stay outside until one is free.
constexpr const char NO_SEAT_TEXT[] = "%s \"%s\" aged %i stays outside, no free seat in our ship";

constexpr const char CREW_ADDED_TEXT[] = "Crew \"%s\" aged %i added to vessel";
constexpr const char CREW_NOT_ADDED_TEXT[] = "ERROR: Crew not added (vessel full?)";
// The name box stays open for another answer.
constexpr const char CREW_NAME_REFUSED_TEXT[] =
    "ERROR: a crew name needs a letter or a digit, type another name (or escape)";

// Key D
constexpr const char AIRLOCK_OPENED_TEXT[] = "Airlock open";
constexpr const char AIRLOCK_CLOSED_TEXT[] = "Airlock closed";
constexpr const char AIRLOCK_FAILED_TEXT[] = "Misc error with UMMU install it again";
