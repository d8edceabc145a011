// Results of evaMember and ejectMember, the ways a person leaves the ship.
#pragma once

const int DEPARTURE_TRANSFERRED = 2; // the carrier is in the docked ship's airlock
const int DEPARTURE_LEFT = 1;        // EVA or ejection: the person vessel is made
const int DEPARTURE_NOBODY_ABOARD = 0;
const int DEPARTURE_AIRLOCK_CLOSED = -1; // this ship's airlock (EVA only)
const int DEPARTURE_DOCKED_AIRLOCK_CLOSED = -2;
const int DEPARTURE_DOCKED_SHIP_FULL = -3;
const int DEPARTURE_NO_SUCH_MEMBER = -4;      // also no name, or one of 40 characters or more
const int DEPARTURE_DOCKED_SHIP_NO_CREW = -5; // the docked ship publishes no crew airlock
const int DEPARTURE_FAILED = -6;              // not ready, or no record or person vessel could be made
// Transfers that cannot go yet; the person stays aboard.
const int DEPARTURE_TRANSFER_PENDING = -7; // a carrier sent earlier still waits for its ship with the record
const int DEPARTURE_CARRIER_NAME_TAKEN = -8; // a vessel in the simulation already has the carrier's name

// Names this long or longer match nobody.
const int DEPARTURE_NAME_LIMIT = 40;
