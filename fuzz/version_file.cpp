// The crew add-on's version file "meshes\UMmu\ver.dtf": the input is the file (an empty input: no
// file). A roster of the program's own is set up on a bare ship, as a ship's crew set-up does, and
// the add-on warning runs on the debug line past its time. Checked: the crew is set up whatever the
// file says (the add-on's module is there), the debug line always holds a whole text, a version
// below 2 is warned of as outdated and one of 2 or more is not, and the warning ends on time.
#include "FuzzSim.h"

#include <math.h>
#include <string.h>

#include "CrewAddon.h"
#include "CrewLink.h"
#include "CrewRoster.h"
#include "RoleTable.h"
#include "RosterShip.h"

namespace
{

const size_t DEBUG_LINE_SIZE = 256;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::folder().addClass("CrewTestShip", "CrewTestShip");
    fuzz::keepModulesOf({"CrewTestShip"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string file((const char *)data, size);
    if (size == 0)
        fuzz::folder().remove("Meshes/UMmu/ver.dtf");
    else
        fuzz::folder().write("Meshes/UMmu/ver.dtf", file);

    host::Simulation &sim = fuzz::simulation();
    sim.clear();
    memset(crewLinkTable, 0, sizeof(crewLinkTable));
    roleTableBuilt = false;
    crewAddonVersion = 0.0f;
    VESSELSTATUS status;
    memset(&status, 0, sizeof(status));
    host::Result error;
    ::Vessel *record = sim.createVessel("Ship", "CrewTestShip", status, &error);
    fuzz::check(record != nullptr, "no bare ship", error.message);
    {
        crewtest::RosterShip ship(*record);
        fuzz::check(ship.roster.initCrew((OBJHANDLE)record) == 1 &&
                        ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0) == 1 &&
                        ship.roster.setMaxSeats(8) == 1,
                    "the version file keeps the crew from set-up");
        const float version = addonVersion();
        if (!isnan(version))
            fuzz::check(ship.roster.versionOutdated == (version < CREW_ADDON_MIN_VERSION ? 1 : 0),
                        "the version is judged wrongly", std::to_string(version));

        char *line = sim.debugBuffer();
        line[0] = '\0';
        for (int i = 0; i < 260; i++) {
            sim.step(0.1);
            ship.roster.showAddonWarning("RUDERO");
            fuzz::check(memchr(line, 0, DEBUG_LINE_SIZE) != nullptr, "the debug line holds no whole text");
        }
        fuzz::check(line[0] == '\0', "the add-on warning outlives its time", line);
    }
    return 0;
}
