// Walker.h: the vessel class "UMmu": one person outside a ship, walking, floating or thrown clear.
//
// Order of set-up: clbkSetClassCaps takes the person from the exchange record when the record was
// written for this vessel and makes the points for a parent, clbkLoadStateEx lets the walker's own
// scenario lines override the person, and clbkPostCreation shows the person's mesh and writes age,
// pulse and weight onto the last point ("U-Mm"), which the ship taking the person aboard reads. A
// person who has just left a ship then steps out of its airlock box and, after an EVA, takes the
// focus.
#pragma once

#define STRICT
#include "Orbitersdk.h"

#include "PersonRecord.h"

// Playback events the walker answers; the event text names the ship.
constexpr char WALK_EVENT[] = "UMMU_WALK";   // "<ship>": step into the ship's airlock
constexpr char PLACE_EVENT[] = "UMMU_PLACE"; // "<ship> <x> <y> <z>": stand at that offset in the ship's frame

// Final: ovcExit deletes through this class, and VESSEL has no virtual destructor.
class Walker final : public VESSEL2
{
public:
    Walker(OBJHANDLE hVessel, int flightModel);

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkPostCreation() override;
    bool clbkPlaybackEvent(double simt, double event_t, const char *event_type, const char *event) override;

private:
    void publishPerson();
    // Moves the walker to a point given in the ship's frame, at rest relative to the ship.
    void standBeside(VESSEL *ship, const VECTOR3 &shipLocal);
    bool walkIntoAirlock(const char *shipName);
    void stepOutOfAirlocks();
    bool placeBeside(const char *event);
    // Writes onto the host's debug line; the headless host prints it after an event.
    void report(const char *format, const char *shipName);

    PersonData personData;
    ATTACHMENTHANDLE carryPoint;
    ATTACHMENTHANDLE dataPoint;
    bool meshShown;
    bool leftShip; // made just now for a person who left a ship: the record was written for it
};
