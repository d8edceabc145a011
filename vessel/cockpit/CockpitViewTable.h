// The pilot's eye positions and the virtual cockpit's settings. Metres, vessel frame: x right, y up, z
// forward.
#pragma once

#include "Orbitersdk.h"

namespace cockpit
{

struct CockpitView {
    VECTOR3 offset;    // camera position
    VECTOR3 direction; // default view direction
};

// Indexed by cockpitViewIndex: 0 the front seat, 1 the rear seat.
constexpr CockpitView COCKPIT_VIEW_OFFSETS[] = {
    {{{0, 0.7, 5.4}}, {{0, 0, 1}}},
    {{{0, 0.7, 3.8}}, {{0, 0, 1}}},
};
constexpr int COCKPIT_VIEW_COUNT = (int)(sizeof(COCKPIT_VIEW_OFFSETS) / sizeof(COCKPIT_VIEW_OFFSETS[0]));

// Head movement in the virtual cockpit: a little forward, a little to either side.
constexpr VECTOR3 VC_SHIFT_FORWARD = {{0, 0, 0.1}};
constexpr VECTOR3 VC_SHIFT_LEFT = {{-0.2, 0, 0}};
constexpr VECTOR3 VC_SHIFT_RIGHT = {{0.2, 0, 0}};
constexpr int VC_NO_NEIGHBOUR = -1; // the virtual cockpit has a single position

// The MFD screens are groups of the cockpit mesh, which class set-up adds second (mesh 1).
constexpr DWORD VC_MFD_MESH = 1;
constexpr DWORD VC_LEFT_MFD_GROUP = 62;
constexpr DWORD VC_RIGHT_MFD_GROUP = 63;

} // namespace cockpit
