// Departure and arrival test support: ready ships with people aboard, walkers placed in a ship's
// frame, docked pairs and the exchange files as bytes.
#pragma once

#include "CrewTestSupport.h"

#include "Arrivals.h"
#include "Departures.h"
#include "ExchangeRecord.h"
#include "PersonVessel.h"

#include <string.h>

#include <string>
#include <vector>

namespace crewtest
{

struct Person {
    const char *name;
    int age, pulse, weight;
    const char *functionCode;
};

// Two people the departure and transfer tests send on their way.
const Person ILKA = {"Ilka Dorn", 35, 70, 60, "Capt"};
const Person BOB = {"Bob", 30, 66, 80, ""};

// The simulator folder's name of an exchange file ("config\\UMmutmp.cfg" lives in Config/).
const char EXCHANGE_PATH[] = "Config/UMmutmp.cfg";
const char TRANSFER_PATH[] = "Config/UMmutmpT.cfg";

class DepartureFixture : public CrewFixture
{
protected:
    void SetUp() override
    {
        CrewFixture::SetUp();
        // Exchange files left in the simulator folder by earlier runs are no part of a test.
        folder.remove(EXCHANGE_PATH);
        folder.remove(TRANSFER_PATH);
        memset(&exchangeRecord, 0, sizeof(exchangeRecord));
        memset(chosenEvaMesh, 0, sizeof(chosenEvaMesh));
    }

    // A ship with the RUDERO's airlock box, the seats given and these people aboard.
    RosterShip &readyShip(const std::string &name, int seats, const std::vector<Person> &people = {})
    {
        RosterShip &ship = newShip(name);
        makeReady(ship, seats);
        for (const Person &p : people)
            if (ship.roster.addMember(p.name, p.age, p.pulse, p.weight, p.functionCode) != 1)
                ADD_FAILURE() << "cannot add " << p.name;
        return ship;
    }

    // A person vessel of the crew add-on, at pos in the ship's frame.
    ::Vessel &walkerAt(const std::string &name, RosterShip &ship, const VECTOR3 &pos)
    {
        VESSELSTATUS status;
        memset(&status, 0, sizeof(status));
        ship.Local2Rel(pos, status.rpos);
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "UMmu", status, &error);
        if (!v) throw std::runtime_error("cannot create walker " + name + ": " + error.message);
        return *v;
    }

    // Gives a vessel's last point for a parent the person data (age, pulse, weight).
    static void setPersonData(::Vessel &v, const VECTOR3 &data)
    {
        host::Attachment *last = 0;
        for (host::Attachment *a : v.attachmentsOf(true))
            last = a;
        ASSERT_TRUE(last);
        last->pos = data;
    }

    // Docks port 0 of a to port 0 of b, making the ports.
    void dockShips(RosterShip &a, RosterShip &b)
    {
        sim.addDockPort(a.host(), _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0));
        sim.addDockPort(b.host(), _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
        ASSERT_TRUE(sim.dock(a.host(), 0, b.host(), 0));
    }

    // The ship leaves the simulation: the test's roster goes first, then the host deletes the vessel.
    void deleteShip(RosterShip &ship)
    {
        ::Vessel &record = ship.host();
        for (auto it = ships.begin(); it != ships.end(); ++it)
            if (it->get() == &ship) {
                ships.erase(it);
                break;
            }
        ASSERT_TRUE(sim.deleteVessel(&record));
    }

    // Lets a quarter second and more pass and asks the ship for arrivals in that step, after every
    // clbkPostStep, as the ship's own clbkPostStep does in the simulator: a vessel the ship deletes
    // then leaves at the end of that step.
    int arrivalsAfterScanTime(RosterShip &ship) { return arrivalsInOneStep({&ship}).at(0); }

    // The same for several ships, one after the other in one step: what each scan found.
    std::vector<int> arrivalsInOneStep(const std::vector<RosterShip *> &ships)
    {
        scanning = ships;
        scanResults.assign(ships.size(), ARRIVAL_NOT_READY);
        sim.addPluginPostStep(scanInTheStep);
        sim.step(ARRIVAL_SCAN_SECONDS + 0.05);
        sim.removePluginPostStep(scanInTheStep);
        scanning.clear();
        return scanResults;
    }

    // Whether the vessel is gone or marked for deletion: the simulator keeps a deleted vessel to
    // the end of the frame, and a deletion between frames to the end of the next one.
    bool leaving(const std::string &name) const
    {
        const ::Vessel *v = find(name);
        return !v || v->deleted;
    }

    std::vector<unsigned char> fileBytes(const char *path) const
    {
        const std::string text = folder.read(path);
        return std::vector<unsigned char>(text.begin(), text.end());
    }

    // Vessel names of the simulation, in order.
    std::vector<std::string> vesselNames() const
    {
        std::vector<std::string> names;
        for (const ::Vessel *v : sim.vessels())
            if (!v->deleted) names.push_back(v->name);
        return names;
    }

    ::Vessel *find(const std::string &name) const { return sim.findVessel(name); }

private:
    static std::vector<RosterShip *> scanning;
    static std::vector<int> scanResults;
    static void scanInTheStep(double, double, double)
    {
        for (std::size_t i = 0; i < scanning.size(); i++)
            scanResults[i] = scanning[i]->roster.receiveArrivals();
    }
};
inline std::vector<RosterShip *> DepartureFixture::scanning;
inline std::vector<int> DepartureFixture::scanResults;

// The bytes of an exchange record for a person of that record name.
inline std::string recordOf(const char *name, int age = 40, int pulse = 70, int weight = 70)
{
    CrewExchangeRecord record;
    memset(&record, 0, sizeof(record));
    strncpy(record.name, name, sizeof(record.name) - 1);
    record.age = age;
    record.pulse = pulse;
    record.weight = weight;
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    encodeExchangeRecord(record, bytes);
    return std::string((const char *)bytes, sizeof(bytes));
}

inline int32_t int32At(const std::vector<unsigned char> &bytes, int offset)
{
    return (int32_t)((uint32_t)bytes.at(offset) | ((uint32_t)bytes.at(offset + 1) << 8) |
                     ((uint32_t)bytes.at(offset + 2) << 16) | ((uint32_t)bytes.at(offset + 3) << 24));
}

inline std::string textAt(const std::vector<unsigned char> &bytes, int offset)
{
    std::string s;
    for (int i = offset; i < offset + EXCHANGE_TEXT_SIZE && bytes.at(i); i++)
        s += (char)bytes.at(i);
    return s;
}

} // namespace crewtest
