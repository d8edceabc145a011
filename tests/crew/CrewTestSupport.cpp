// Crew test support: module-wide reset, the add-on's files and ships with a test-owned roster.
#include "CrewTestSupport.h"

#include "CrewAddon.h"
#include "HostFrame.h"
#include "RoleTable.h"
#include "TransferInTransit.h"

#include <filesystem>
#include <string.h>

namespace crewtest
{

// Brings the process-wide crew state and the simulator folder to a known start before each test,
// and builds the ships the tests use. SetUp clears the link table, role table, cached version and
// transfer state, then adds the ship class that newShip creates and writes the add-on's files. The
// helpers that change the version file also zero crewAddonVersion. A ship from newShip has no crew
// set up until makeReady has run on it.
std::string printable(const char *text)
{
    if (!text) return "(none)";
    std::string out;
    // A blank becomes '_', while a quote, a control character or a byte outside ASCII becomes '?':
    // say "x" comes out as say_?x?.
    for (; *text; ++text)
        out += (*text > ' ' && *text <= '~' && *text != '"') ? *text : (*text == ' ' ? '_' : '?');
    return out;
}

void resetCrewModule()
{
    memset(crewLinkTable, 0, sizeof(crewLinkTable));
    memset(roleTable, 0, sizeof(roleTable));
    roleTableBuilt = false;
    crewAddonVersion = 0.0f;
    memset(&transferInTransit, 0, sizeof(transferInTransit));
}

void CrewFixture::SetUp()
{
    resetCrewModule();
    folder.addClass("CrewTestShip", "CrewTestShip");
    // Each test makes the configuration folder it needs.
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(folder.path()) / "Config" / "UMMUIdConfig", ec);
    installAddon("2.0");
}

void CrewFixture::installAddon(const std::string &versionLine)
{
    // Only its presence counts: a built stand-in module already there is left as it is.
    if (!folder.exists("Modules/UMmu.dll")) folder.write("Modules/UMmu.dll", "crew add-on module\n");
    folder.write("Meshes/UMmu/ver.dtf", versionLine + "\n");
    crewAddonVersion = 0.0f;
}

void CrewFixture::removeAddon()
{
    folder.remove("Modules/UMmu.dll");
    removeVersionFile();
}

void CrewFixture::removeVersionFile()
{
    folder.remove("Meshes/UMmu/ver.dtf");
    crewAddonVersion = 0.0f;
    memset(&transferInTransit, 0, sizeof(transferInTransit));
}

void CrewFixture::addRoleFile(const std::string &fileName)
{
    folder.write("Config/UMMUIdConfig/" + fileName, "");
}

RosterShip &CrewFixture::newShip(const std::string &name)
{
    VESSELSTATUS status = testsupport::flyingStatusAt(_V(0, 0, 0));
    host::Result error;
    ::Vessel *record = sim.createVessel(name, "CrewTestShip", status, &error);
    if (!record) throw std::runtime_error("cannot create " + name + ": " + error.message);
    // The vector holds pointers, so a reference handed out earlier stays valid when a later ship
    // makes the vector grow.
    ships.push_back(std::unique_ptr<RosterShip>(new RosterShip(*record)));
    return *ships.back();
}

void CrewFixture::makeReady(RosterShip &ship, int seats)
{
    // ASSERT_* returns from this function only: after a refusal the test is marked failed, but the
    // caller's next lines still run.
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    ASSERT_EQ(1, ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    ASSERT_EQ(1, ship.roster.setMaxSeats(seats));
    ASSERT_TRUE(ship.roster.isReady());
}

std::vector<PointValues> CrewFixture::airlockPoints(::Vessel &vessel)
{
    std::vector<PointValues> points;
    for (host::Attachment *a : vessel.attachmentsOf(false))
        if (a->id == CREW_AIRLOCK_ID) points.push_back(PointValues{a->pos, a->dir, a->rot});
    return points;
}

std::vector<std::string> CrewFixture::savedLines(RosterShip &ship)
{
    return sim.vesselLines(ship.host());
}

} // namespace crewtest
