// Crew test support: a ship whose roster lives in the test, and a fixture with the crew add-on's
// files in a fresh simulator folder.
#pragma once

#include "RosterShip.h"
#include "SimTest.h"

#include "CrewLink.h"
#include "CrewRoster.h"
#include "Orbitersdk.h"
#include "host/Vessel.h"

#include <memory>
#include <string>
#include <vector>

namespace crewtest
{

// Text for test names: visible ASCII kept, everything else shown as '?'.
std::string printable(const char *text);

// Clears the module-wide crew state (link table, role table, cached version) that the code under
// test keeps for the whole process.
void resetCrewModule();

// The three vectors of an attachment point, as the crew add-on reads them.
struct PointValues {
    VECTOR3 pos, dir, rot;
};

class CrewFixture : public testsupport::SimTest
{
protected:
    void SetUp() override;

    // The crew add-on's module file and a version file whose first line is given.
    void installAddon(const std::string &versionLine);
    void removeAddon();
    void removeVersionFile();
    void addRoleFile(const std::string &fileName);

    RosterShip &newShip(const std::string &name);
    // initCrew, the RUDERO's airlock box and the seats; fails the test when one is refused.
    void makeReady(RosterShip &ship, int seats);
    // Every crew airlock point of the vessel (there should be exactly one).
    std::vector<PointValues> airlockPoints(::Vessel &vessel);
    // What saving the ship writes.
    std::vector<std::string> savedLines(RosterShip &ship);

    std::vector<std::unique_ptr<RosterShip>> ships; // destroyed before the simulation
};

// One ready ship of eight seats, named "Ship".
class ReadyShipFixture : public CrewFixture
{
protected:
    void SetUp() override
    {
        CrewFixture::SetUp();
        ship = &newShip("Ship");
        makeReady(*ship, 8);
    }
    CrewRoster &roster() { return ship->roster; }
    RosterShip *ship = nullptr;
};

} // namespace crewtest
