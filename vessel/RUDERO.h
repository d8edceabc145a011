// RUDERO: the vessel class. One object per vessel holds all its per-vessel state.
//
// Callbacks are spread over files by concern:
//   vessel/RUDERO.cpp              construction and defaults
//   vessel/ScenarioState.cpp       clbkSaveState, clbkLoadStateEx
//   vessel/flight/Animations.cpp   the fourteen animations
//   vessel/flight/...              class set-up and the per-step update
//   vessel/cockpit/...             keys, views and the HUD message line
//   vessel/crew/...                the crew set-up, the per-step crew work, crew keys and the dialog
#pragma once

#include "Orbitersdk.h"
#include "DoorState.h"
#include "HudMessage.h"
#include "../crew/CrewRoster.h"
#include "crew/AddCrewDialog.h"

class RUDERO final : public VESSEL2
{
public:
    RUDERO(OBJHANDLE hVessel, int flightmodel);
    // Gives the crew link entry back (vessel/crew/VesselCrew.cpp); ovcExit deletes through this class.
    ~RUDERO();

    // Class set-up (flight/ClassCaps.cpp)
    void clbkSetClassCaps(FILEHANDLE cfg) override;

    // Scenario lines (ScenarioState.cpp)
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;

    // Sound set-up with the outside sound add-on (sound/VesselSound.cpp)
    void clbkPostCreation() override;

    // Per-step update (flight/PostStep.cpp)
    void clbkPostStep(double simt, double simdt, double mjd) override;

    // Keys, views, virtual cockpit and the HUD message line (cockpit/)
    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override;
    bool clbkLoadVC(int id) override;
    void clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC hDC) override;

    // Formats a message like printf (cut at 255 characters) and shows it for HUD_MESSAGE_SECONDS.
    // The format is always the module's own text; outside text goes in through "%s".
    void setHudMessage(const char *format, ...);
    // Puts the pilot's eye at cockpit position 0 (front seat) or 1 (rear seat); other indices do nothing.
    void applyCockpitView(int viewIndex);

    // Crew (vessel/crew/VesselCrew.cpp): the set-up that class set-up runs, the work at the start of each
    // step.
    void setUpCrew();
    void updateCrew();

    // Members in their declared order; the host keeps pointers to some of them
    // (beacons, drag-element factors), so they stay inside the object for its life.
    DoorState gearState;
    DoorState canopy1State; // front canopy
    DoorState canopy2State; // rear canopy
    THRUSTER_HANDLE mainThrusters[2];
    THRUSTER_HANDLE afterburnerThrusters[2];
    THRUSTER_HANDLE rotationGroupScratch[4];
    THRUSTER_HANDLE linearGroupScratch[4];
    SURFHANDLE exhaustTexture;
    UINT exteriorMesh;
    UINT cockpitMesh;
    double airbrakeSetting; // 0 or 1; also a drag-element factor
    BEACONLIGHTSPEC beaconSpecs[3];
    VECTOR3 beaconPositions[3];
    double gearLegProportion;   // leg extension derived from the gear proportion
    double placedLegProportion; // leg extension the touchdown points were last placed for
    double doorSpeed;           // [1/s] travel rate of gear and canopies
    double gearProportion;      // 0 retracted to 1 down; also a drag-element factor
    double canopy1Proportion;
    double canopy2Proportion;
    double pitchUpLevel, bankRightLevel, pitchDownLevel, bankLeftLevel;
    double stickPitchPosition, stickRollPosition;
    double yawLeftLevel, yawRightLevel;
    double pedalPosition;
    CrewRoster crewRoster{}; // all zero, not ready, until the crew set-up
    int32_t selectedCrewSlot;
    HudMessage hudMessage;
    AddCrewDialog addCrewDialog{}; // idle until key M
    int32_t cockpitViewIndex;      // 0 front seat, 1 rear seat
    int32_t soundId = -1;          // id with the sound add-on, set in clbkPostCreation; -1: no sound
    UINT animThrottle, animGear, animCanopy2, animCanopy1, animAileronRight, animAileronLeft, animElevator,
        animRudder, animGearLever, animStickRoll, animStickPitch, animAirbrake, animPedalA, animPedalB;

private:
    void setDefaults();
    void defineAnimations();
    void defineAirframe();        // flight/Airframe.cpp
    void defineLightsAndMeshes(); // flight/LightsAndMeshes.cpp
    void defineEngines(PROPELLANT_HANDLE mainFuel, PROPELLANT_HANDLE attitudeFuel); // flight/Engines.cpp
    void moveDoors(double simdt);                                                   // flight/PostStep.cpp
    void placeTouchdownPoints();
    void placeTouchdownPointsFor(double legProportion);
    void followLevers();
    void switchAfterburners();
    void followControls();
};
