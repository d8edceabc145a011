// CrewLink: a vessel's entry in the module-wide link table: its airlock point and what the crew
// add-on's walkers and the other ships read from it.
#pragma once

#include "ExchangeRecord.h"
#include "Orbitersdk.h"

#include <stdint.h>

const int CREW_LINK_ENTRIES = 100;
const int CREW_ARRIVAL_NAME_SIZE = 40;

// The airlock point's identifier, as the crew add-on's walkers look for it.
constexpr const char CREW_AIRLOCK_ID[] = "UMmu";

struct CrewLink {
    int32_t dockPort;
    OBJHANDLE pendingArrival;
    int32_t deleteOnArrival;
    VESSEL *shipInterface;
    double arrivalTimer; // [s] random start spreads the arrival scans of several ships
    OBJHANDLE shipHandle;
    ATTACHMENTHANDLE airlockAttachment;
    int32_t ejecting;
    int32_t airlockDefined;
    int32_t airlockOpen;
    float airlockBox[6]; // [m] xmin, xmax, ymin, ymax, zmin, zmax in the ship's frame
    char arrivalName[CREW_ARRIVAL_NAME_SIZE];
    int32_t arrivalAge, arrivalPulse, arrivalWeight;
    int32_t airlockAuxValue;
    int32_t freeSeats;
    int32_t ejectMark;
    // Held by a living vessel. Entries are given back when their vessel is destroyed, so a
    // vessel never shares another's airlock.
    int32_t inUse;
    // The arriving vessel last turned away for want of a seat; the pilot is told once per vessel.
    OBJHANDLE refusedArrival;
    // Index in the vessel list of the arriving vessel the scan found last.
    int32_t arrivalIndex;
    // The record of the person a carrier brings to this ship (its name empty when none), kept from
    // the moment the ship learns of it: the transfer file is one for everybody and may go, and a
    // scenario saved meanwhile must bring the person along.
    CrewExchangeRecord awaitedRecord;
    char awaitedCarrier[CREW_ARRIVAL_NAME_SIZE];
    // Whether the transfer file goes once the person the scan found last is aboard: it held them.
    int32_t arrivalTakesFile;

    int initLink(OBJHANDLE ship);
    int defineAirlockAttachment(int open, float xmin, float xmax, float ymin, float ymax, float zmin,
                                float zmax);
    int publishFreeSeats(int seats);
    int publishAuxValue(int value);
    int setDeleteOnArrival(int value);

    // Departures (CrewLinkDepartures.cpp): the person vessel of someone leaving, on EVA, by ejection or
    // into the docked ship; position, rotation and velocityOffset may be null.
    int createPersonVessel(const char *label, int age, int handoverValue, int pulse, int weight,
                           const char *meshName, const VECTOR3 *position, const VECTOR3 *rotation,
                           const VECTOR3 *velocityOffset);
    void orientPersonVessel(const VECTOR3 &angles, OBJHANDLE vessel) const;
    // Free seats the ship docked at port publishes; -1 when there is none to ask.
    int dockedFreeSeats(int port) const;
    void setEjecting(int value) { ejecting = value; }
    void setEjectMark(int value) { ejectMark = value; }
    // The vessel docked at dockPort, or null.
    OBJHANDLE dockedVessel() const;

    // Arrivals (Arrivals.cpp): once a quarter second, a walker in the airlock box or a carrier
    // for this ship; the arriving vessel is then in pendingArrival.
    int scanForArrivals();
    // The same pass goes on after the vessel found last, once that one could not come aboard.
    int continueScan();
    // arrivalName from its sixth character, at most the smaller of limit and 32 characters.
    void copyArrivalName(char *destination, int limit) const;
    int getArrivalAge() const { return arrivalAge; }
    int getArrivalPulse() const { return arrivalPulse; }
    int getArrivalWeight() const { return arrivalWeight; }
    OBJHANDLE getPendingArrival() const { return pendingArrival; }

    // The record of the person this carrier brings: the one kept for it, else the transfer file's
    // when it goes with it. False when neither speaks for it.
    bool recordOfCarrier(OBJHANDLE carrier, const char *carrierName, CrewExchangeRecord &record,
                         bool &fromFile);
    // The carrier named for this ship and the person it brings, when one waits; for the save.
    // carrierName needs CREW_ARRIVAL_NAME_SIZE bytes.
    bool awaitedPerson(char *carrierName, CrewExchangeRecord &record);
    void keepAwaited(const CrewExchangeRecord &record, const char *carrierName);
    void forgetAwaited();
    // The ship leaves: a record it kept for a carrier still there goes back to the transfer file,
    // when that holds none, so that the person steps out or is taken by a ship of the name.
    void handBackAwaited();

private:
    int scanFrom(int firstIndex);
    bool standsInAirlock(OBJHANDLE vessel) const;
    bool carrierIsForThisShip(OBJHANDLE carrier, const char *carrierName, const char *ownCarrierName) const;
    void airlockVectors(VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const;
    void writeAirlockPoint() const; // the stored airlock values onto the existing point
};

// The first crew airlock point ("UMmu", for attaching children) of a ship, in index order, with its
// three vectors; false when it has none.
bool firstCrewAirlockPoint(VESSEL *ship, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot);

// Module-wide: one entry per vessel that holds a crew link.
extern CrewLink crewLinkTable[CREW_LINK_ENTRIES];
// The entry of the ship in this module's table; null when its crew client is another module's.
CrewLink *linkOfShip(OBJHANDLE ship);
