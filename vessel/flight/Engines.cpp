// Class set-up, second half of the propulsion side: engines, flames, particle streams, thruster groups.
#include "PropulsionTable.h"

namespace
{

bool isRotationGroup(THGROUP_TYPE group)
{
    // Relies on the SDK's enum order, where the pitch, yaw and bank groups are contiguous and the
    // linear groups come after them.
    return group >= THGROUP_ATT_PITCHUP && group <= THGROUP_ATT_BANKRIGHT;
}

} // namespace

// Handles must exist before use: all four engines are created first, then flames, streams and
// groups refer to them through the member arrays.
void RUDERO::defineEngines(PROPELLANT_HANDLE mainFuel, PROPELLANT_HANDLE attitudeFuel)
{
    using namespace propulsion;
    char contrailName[] = "Contrail";
    // A local copy, because the table's record is constant and its texture is only known once
    // registered.
    PARTICLESTREAMSPEC contrail = CONTRAIL_STREAM;
    contrail.tex = oapiRegisterParticleTexture(contrailName);
    PARTICLESTREAMSPEC exhaust = EXHAUST_STREAM;

    for (const EngineRow &row : ENGINES)
        (this->*row.pair)[row.index] = CreateThruster(row.pos, ENGINE_DIRECTION, row.maxThrust, mainFuel,
                                                      row.isp, ENGINE_ISP_REF, ENGINE_P_REF);
    for (const EngineRow &row : ENGINES)
        AddExhaust((this->*row.pair)[row.index], row.flameLength, row.flameWidth, exhaustTexture);
    for (const StreamRow &row : STREAMS) {
        PARTICLESTREAMSPEC *spec = row.contrail ? &contrail : &exhaust;
        if (row.hasPos)
            AddExhaustStream(mainThrusters[row.mainIndex], row.pos, spec);
        else
            AddExhaustStream(mainThrusters[row.mainIndex], spec);
    }

    // The second pair belongs to no group: the per-step update lights it above 95 % main thrust.
    CreateThrusterGroup(mainThrusters, 2, THGROUP_MAIN);

    // Twelve rows make six passes; an unpaired last row would be skipped.
    for (int r = 0; r + 1 < ATTITUDE_GROUP_COUNT; r += 2) {
        // The pair's first row picks the array for both, so paired rows must be of the same kind.
        THRUSTER_HANDLE *scratch =
            isRotationGroup(ATTITUDE_GROUPS[r].group) ? rotationGroupScratch : linearGroupScratch;
        for (int k = 0; k < 2; k++) {
            const AttitudeRow &row = ATTITUDE_GROUPS[r + k];
            // Row k fills slots 2k and 2k + 1: at r = 0, pitch down takes 0 and 1, pitch up 2 and
            // 3.
            scratch[2 * k] = CreateThruster(row.pos1, row.dir1, 0, attitudeFuel, 0, 0, ENGINE_P_REF);
            scratch[2 * k + 1] = CreateThruster(row.pos2, row.dir2, 0, attitudeFuel, 0, 0, ENGINE_P_REF);
        }
        // Both groups are formed before a later pass overwrites these slots.
        CreateThrusterGroup(scratch, 2, ATTITUDE_GROUPS[r].group);
        CreateThrusterGroup(scratch + 2, 2, ATTITUDE_GROUPS[r + 1].group);
    }
}
