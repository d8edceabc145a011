// Class set-up, the lights and looks: beacons and meshes.
#include "PropulsionTable.h"

void RUDERO::defineLightsAndMeshes()
{
    using namespace propulsion;
    for (int i = 0; i < BEACON_COUNT; i++) {
        BEACONLIGHTSPEC &spec = beaconSpecs[i];
        spec.shape = BEACON_SHAPE;
        spec.pos = &beaconPositions[i];
        // The host only reads the colour; the SDK's record simply has no const there.
        spec.col = const_cast<VECTOR3 *>(&BEACON_COLOURS[i]);
        spec.size = BEACON_SIZE;
        spec.falloff = BEACON_FALLOFF;
        spec.period = BEACON_PERIOD;
        spec.duration = BEACON_DURATION;
        spec.tofs = (BEACON_COUNT - i) * BEACON_OFFSET_STEP;
        spec.active = true;
        AddBeacon(&spec);
    }
    // The host holds pointers to these and reads them where they are.
    for (int i = 0; i < BEACON_COUNT; i++)
        beaconPositions[i] = BEACON_POSITIONS[i];

    for (const MeshRow &row : VESSEL_MESHES) {
        const UINT index = AddMesh(oapiLoadMeshGlobal(row.file));
        this->*row.member = index;
        SetMeshVisibilityMode(index, row.visibility);
    }
}
