// Class set-up, second half of the propulsion side: engines, flames, particle streams, thruster groups.
#include "PropulsionTable.h"

namespace
{

PARTICLESTREAMSPEC streamSpec(double srcsize, double lifetime, double growthrate, double lmin,
                              PARTICLESTREAMSPEC::ATMSMAP atmsmap, double amin, double amax, SURFHANDLE tex)
{
    PARTICLESTREAMSPEC spec;
    spec.flags = 0;
    spec.srcsize = srcsize;
    spec.srcrate = 1000;
    spec.v0 = 100;
    spec.srcspread = 0.01;
    spec.lifetime = lifetime;
    spec.growthrate = growthrate;
    spec.atmslowdown = 1.0;
    spec.ltype = PARTICLESTREAMSPEC::DIFFUSE;
    spec.levelmap = PARTICLESTREAMSPEC::LVL_PLIN;
    spec.lmin = lmin;
    spec.lmax = 1.8;
    spec.atmsmap = atmsmap;
    spec.amin = amin;
    spec.amax = amax;
    spec.tex = tex;
    return spec;
}

bool isRotationGroup(THGROUP_TYPE group)
{
    return group >= THGROUP_ATT_PITCHUP && group <= THGROUP_ATT_BANKRIGHT;
}

} // namespace

void RUDERO::defineEngines(PROPELLANT_HANDLE mainFuel, PROPELLANT_HANDLE attitudeFuel)
{
    using namespace propulsion;
    char contrailName[] = "Contrail";
    SURFHANDLE contrailTexture = oapiRegisterParticleTexture(contrailName);
    PARTICLESTREAMSPEC contrail =
        streamSpec(1.0, 0.5, 0.9, 0.8, PARTICLESTREAMSPEC::ATM_PLOG, 1e-10, 1e-10, contrailTexture);
    // amin above amax is as the plume was tuned; the host takes the pair as given.
    PARTICLESTREAMSPEC exhaust =
        streamSpec(1.5, 5.0, 0.3, 0.3, PARTICLESTREAMSPEC::ATM_PLIN, 0.652, 0.272, 0);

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

    for (int r = 0; r + 1 < ATTITUDE_GROUP_COUNT; r += 2) {
        THRUSTER_HANDLE *scratch =
            isRotationGroup(ATTITUDE_GROUPS[r].group) ? rotationGroupScratch : linearGroupScratch;
        for (int k = 0; k < 2; k++) {
            const AttitudeRow &row = ATTITUDE_GROUPS[r + k];
            scratch[2 * k] = CreateThruster(row.pos1, row.dir1, 0, attitudeFuel, 0, 0, ENGINE_P_REF);
            scratch[2 * k + 1] = CreateThruster(row.pos2, row.dir2, 0, attitudeFuel, 0, 0, ENGINE_P_REF);
        }
        CreateThrusterGroup(scratch, 2, ATTITUDE_GROUPS[r].group);
        CreateThrusterGroup(scratch + 2, 2, ATTITUDE_GROUPS[r + 1].group);
    }
}
