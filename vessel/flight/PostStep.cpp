// The update after every simulation step: doors, touchdown points, the second engine pair and the
// animations that follow the pilot's controls.
#include "../RUDERO.h"
#include "../crew/CrewCommands.h"
#include "ControlFollowing.h"
#include "DoorMotion.h"
#include "GearGeometry.h"

namespace
{

// The second engine pair lights above this main thrust level and goes out below it.
const double AFTERBURNER_THRESHOLD = 0.95;

} // namespace

void RUDERO::clbkPostStep(double, double simdt, double)
{
    // Crew work comes before the systems: arrivals, the add-on warning, the add-crew dialog.
    showCrewArrivals(*this);
    updateCrew();
    stepAddCrewDialog(*this);

    moveDoors(simdt);
    placeTouchdownPoints();
    followLevers();
    switchAfterburners();
    followControls();
}

void RUDERO::moveDoors(double simdt)
{
    const double distance = doorSpeed * simdt;
    if (advanceDoor(gearState, gearProportion, distance)) SetAnimation(animGear, gearProportion);
    if (advanceDoor(canopy1State, canopy1Proportion, distance)) SetAnimation(animCanopy1, canopy1Proportion);
    if (advanceDoor(canopy2State, canopy2Proportion, distance)) SetAnimation(animCanopy2, canopy2Proportion);
}

// The touchdown points follow the legs one step behind: they are placed from the leg extension the
// previous step derived.
void RUDERO::placeTouchdownPoints()
{
    placeTouchdownPointsFor(gearLegProportion);
    gearLegProportion = legProportionOf(gearProportion);
}

// The simulator lifts a landed vessel into free flight at every SetTouchdownPoints call, so the
// points are passed only when they move: a parked ship then stays parked.
void RUDERO::placeTouchdownPointsFor(double legProportion)
{
    if (legProportion == placedLegProportion) return;
    VECTOR3 points[3];
    touchdownPointsFor(legProportion, points);
    SetTouchdownPoints(points[0], points[1], points[2]);
    placedLegProportion = legProportion;
}

void RUDERO::followLevers()
{
    SetAnimation(animThrottle, GetThrusterLevel(mainThrusters[0]));
    SetAnimation(animGearLever, gearProportion);
}

void RUDERO::switchAfterburners()
{
    // Exactly at the threshold neither rule applies and the pair keeps its level.
    if (GetThrusterLevel(mainThrusters[0]) > AFTERBURNER_THRESHOLD)
        for (THRUSTER_HANDLE th : afterburnerThrusters)
            SetThrusterLevel(th, 1.0);
    if (GetThrusterLevel(mainThrusters[0]) < AFTERBURNER_THRESHOLD)
        for (THRUSTER_HANDLE th : afterburnerThrusters)
            SetThrusterLevel(th, 0.0);
}

void RUDERO::followControls()
{
    pitchUpLevel = GetThrusterGroupLevel(THGROUP_ATT_PITCHUP);
    pitchDownLevel = GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN);
    stickPitchPosition = followedControlPosition(stickPitchPosition, pitchUpLevel, pitchDownLevel);
    SetAnimation(animStickPitch, stickPitchPosition);

    bankRightLevel = GetThrusterGroupLevel(THGROUP_ATT_BANKRIGHT);
    bankLeftLevel = GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT);
    stickRollPosition = followedControlPosition(stickRollPosition, bankRightLevel, bankLeftLevel);
    SetAnimation(animStickRoll, stickRollPosition);

    SetAnimation(animAirbrake, airbrakeSetting);

    yawRightLevel = GetThrusterGroupLevel(THGROUP_ATT_YAWRIGHT);
    yawLeftLevel = GetThrusterGroupLevel(THGROUP_ATT_YAWLEFT);
    pedalPosition = followedControlPosition(pedalPosition, yawRightLevel, yawLeftLevel);
    SetAnimation(animPedalA, pedalPosition);
    SetAnimation(animPedalB, pedalPosition);
}
