// Where the pilot's eye sits: the two cockpit seats and the virtual cockpit.
#include "../RUDERO.h"
#include "CockpitViewTable.h"

void RUDERO::applyCockpitView(int viewIndex)
{
    using namespace cockpit;
    if (viewIndex < 0 || viewIndex >= COCKPIT_VIEW_COUNT) return;
    const CockpitView &view = COCKPIT_VIEW_OFFSETS[viewIndex];
    SetCameraDefaultDirection(view.direction);
    SetCameraOffset(view.offset);
    oapiCameraSetCockpitDir(0, 0, false); // straight ahead, no transition
}

// Loading the virtual cockpit always puts the eye in the front seat; cockpitViewIndex is left as the
// V key set it, so the next V goes on from there.
bool RUDERO::clbkLoadVC(int id)
{
    using namespace cockpit;
    if (id != 0) return true; // the only position is 0

    const CockpitView &front = COCKPIT_VIEW_OFFSETS[0];
    SetCameraDefaultDirection(front.direction);
    SetCameraOffset(front.offset);
    SetCameraShiftRange(VC_SHIFT_FORWARD, VC_SHIFT_LEFT, VC_SHIFT_RIGHT);
    oapiVCSetNeighbours(VC_NO_NEIGHBOUR, VC_NO_NEIGHBOUR, VC_NO_NEIGHBOUR, VC_NO_NEIGHBOUR);

    VCMFDSPEC left = {VC_MFD_MESH, VC_LEFT_MFD_GROUP};
    oapiVCRegisterMFD(MFD_LEFT, &left);
    VCMFDSPEC right = {VC_MFD_MESH, VC_RIGHT_MFD_GROUP};
    oapiVCRegisterMFD(MFD_RIGHT, &right);
    return true;
}
