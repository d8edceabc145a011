// Person vessels: the names and points by which a ship's crew client and the crew add-on know the
// people walking outside, and the results of making one.
#pragma once

#include "Orbitersdk.h"

#include <stdint.h>

// The crew add-on's vessel class: one vessel per person outside a ship.
constexpr const char PERSON_CLASS_NAME[] = "UMmu";
// Every person vessel's name begins with these characters; class names are tested against them.
constexpr const char PERSON_CLASS_PREFIX[] = "UMmu";
// A person who left on EVA or by ejection: "UMmu_" and the label.
constexpr const char PERSON_NAME_PREFIX[] = "UMmu_";
// A transfer carrier: "UMmuT" and the name of the ship that takes the person aboard.
constexpr const char TRANSFER_PREFIX[] = "UMmuT";
// The point for attaching to a parent whose position holds the person's age, pulse and weight.
constexpr const char PERSON_DATA_POINT_ID[] = "U-Mm";

const int PERSON_VESSEL_NAME_MAX = 38; // before blanks become "_" and a number is added
// Room for a vessel name of PERSON_VESSEL_NAME_MAX characters and a numeric suffix.
const int PERSON_NAME_BUFFER = 48;
const int PERSON_NAME_SUFFIX_MAX = 399; // numbers tried to make a vessel name unique

// Results of createPersonVessel.
const int PERSON_EVA_MADE = 1;
const int PERSON_CARRIER_MADE = 2;
const int PERSON_NO_AIRLOCK_POINT = -1; // the docked ship publishes no crew airlock
const int PERSON_AIRLOCK_CLOSED = -2;   // it publishes only closed ones
const int PERSON_NO_INTERFACE = -3;     // the link or the docked ship has no host interface
const int PERSON_CARRIER_LOST = 3;      // the carrier's interface could not be had after creation
// Refusals that keep the person aboard rather than let them go without a record or a vessel.
const int PERSON_RECORD_NOT_WRITTEN = -4; // the exchange file could not be written
const int PERSON_VESSEL_NOT_MADE = -5;    // the host made no person vessel
const int PERSON_TRANSFER_PENDING = -6;   // an earlier carrier still waits with its transfer file
const int PERSON_CARRIER_NAME_TAKEN = -7; // a vessel already has the carrier's name

// Ranges of the values handed to the crew add-on; a value outside becomes the fall-back.
const int PERSON_AGE_MIN = 0, PERSON_AGE_MAX = 120, PERSON_AGE_FALLBACK = 41;
const int PERSON_HANDOVER_MIN = 0, PERSON_HANDOVER_MAX = 4000, PERSON_HANDOVER_FALLBACK = 100;
const int PERSON_PULSE_MIN = 0, PERSON_PULSE_MAX = 140, PERSON_PULSE_FALLBACK = 60;

// A double towards zero as a 32-bit integer; values beyond the integer's range stop at its ends
// (a host value of any size must not make the conversion undefined).
inline int32_t truncatedInt(double value)
{
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return (-2147483647 - 1);
    return (int32_t)value;
}

// A vessel of the crew add-on's class that has the points a person vessel has; null otherwise.
VESSEL *personVessel(OBJHANDLE vessel);

// The name of a carrier sent to this ship: the prefix and the ship's name, cut to a person
// vessel's length, blanks as "_" (name needs PERSON_NAME_BUFFER bytes).
void carrierNameFor(const char *shipName, char *name);

// Creates a person vessel of the crew add-on's class: blanks in name become "_", and a name the
// host already knows gets the first free number (name needs PERSON_NAME_BUFFER bytes).
OBJHANDLE createPersonVesselNamed(char *name, const VESSELSTATUS &status);
