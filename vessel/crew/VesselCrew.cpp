// The RUDERO's use of the crew client: its crew set-up, the per-step crew work and giving the crew
// link back when the vessel goes.
#include "../RUDERO.h"
#include "VesselCrewTable.h"

void RUDERO::setUpCrew()
{
    using namespace vesselcrew;
    // Without the crew add-on every step after the first is refused and nobody is aboard.
    crewRoster.initCrew(GetHandle());
    crewRoster.defineAirlock(AIRLOCK.open, AIRLOCK.xmin, AIRLOCK.xmax, AIRLOCK.ymin, AIRLOCK.ymax,
                             AIRLOCK.zmin, AIRLOCK.zmax);
    crewRoster.setEvaPlacement(_V(EVA_POSITION.x, EVA_POSITION.y, EVA_POSITION.z),
                               _V(EVA_ROTATION.x, EVA_ROTATION.y, EVA_ROTATION.z));
    crewRoster.setMaxSeats(SEATS);
    for (const CrewOffer &offer : DEFAULT_CREW)
        crewRoster.addMember(offer.name, offer.age, offer.pulse, offer.weight, offer.functionCode);

    setHudMessage("%s", WELCOME_TEXT);
    selectedCrewSlot = 0;
    addCrewDialog.step = DIALOG_IDLE;
}

void RUDERO::updateCrew()
{
    crewRoster.showAddonWarning(vesselcrew::WARNING_CLASS_NAME);
}

// The crew link entry, which the next vessel reuses, and the dialog's place among those awaiting an
// answer are what a vessel holds outside itself.
RUDERO::~RUDERO()
{
    crewRoster.releaseLink();
    dialogGone(&addCrewDialog);
}
