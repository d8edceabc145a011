// Nobody is lost or duplicated: random sequences of departures, walks, transfers, additions, saves
// and loads, with faults (a full ship, a closed airlock, exchange files that cannot be written, a
// host that makes no walker), checked after every action: each person is aboard exactly one ship,
// or outside as exactly one walker or carrier.
#include "RuderoCrewFixture.h"

#include "DepartureTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

namespace
{

using crewtest::RuderoCrewFixture;

const char *const SHIPS[] = {"R1", "R2"};
const char *const FUNCTION_CODES[] = {"", "Capt", "Doc", "Pax", "Tech"};
const int ACTIONS_PER_RUN = 150;

// The label of a person vessel or record ("code-name", or the name) without its "UMmu_" or "UMmu "
// prefix; "_" stands for a blank. The person is the name.
std::string personOfLabel(std::string label)
{
    std::replace(label.begin(), label.end(), '_', ' ');
    const size_t dash = label.find('-');
    return dash == std::string::npos ? label : label.substr(dash + 1);
}

class CrewProperty : public RuderoCrewFixture, public testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        RuderoCrewFixture::SetUp();
        sim.setCallLogging(false);
        // One person aboard each ship, one more beside each: seats to fill and people to walk in.
        const char *const crews[] = {"UMMUCREW Capt-Ada_Bell-30-70-60", "UMMUCREW Doc-Cy_Dow-32-72-62"};
        for (int s = 0; s < 2; s++)
            rudero(SHIPS[s],
                   {"STATUS Landed Earth", "POS " + std::to_string(s) + " 0", "HEADING 0", crews[s]});
        const char *const outside[][2] = {{"UMmu_Bo_Carr", "PERSON 31 71 61 100 0"},
                                          {"UMmu_Tech-Di_Eck", "PERSON 33 73 63 100 0"}};
        for (const auto &person : outside) {
            host::Result error;
            ASSERT_NE(nullptr, sim.createVessel(
                                   person[0], "UMmu",
                                   {"STATUS Orbiting Earth", "RPOS 0 50 0", "RVEL 0 0 0", person[1]}, &error))
                << error.message;
        }
        for (const char *name : {"Ada Bell", "Bo Carr", "Cy Dow", "Di Eck"})
            everybody[name] = 1;
        givePorts();
    }

    void givePorts()
    {
        ::Vessel &a = vessel(SHIPS[0]);
        ::Vessel &b = vessel(SHIPS[1]);
        if (a.docks.empty()) sim.addDockPort(a, _V(0, 0, 8), _V(0, 0, 1), _V(0, 1, 0));
        if (b.docks.empty()) sim.addDockPort(b, _V(0, 0, -8), _V(0, 0, -1), _V(0, 1, 0));
    }

    ::Vessel &ship(int s) { return vessel(SHIPS[s]); }

    std::vector<::Vessel *> walkers()
    {
        std::vector<::Vessel *> found;
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->className == "UMmu" && v->name.compare(0, 5, "UMmu_") == 0)
                found.push_back(v);
        return found;
    }

    // Where everybody is now: aboard, walking, or carried (the carrier's person is in the transfer file).
    std::map<std::string, int> whereEverybodyIs(std::string &problems)
    {
        std::map<std::string, int> found;
        for (int s = 0; s < 2; s++) {
            const CrewRoster &r = roster(ship(s));
            if (r.count > r.maxSeats) problems += std::string(SHIPS[s]) + " holds more than its seats; ";
            const std::vector<crewtest::PointValues> points = airlockPoints(ship(s));
            if (points.size() != 1 || points[0].rot.z != r.maxSeats - r.count)
                problems += std::string(SHIPS[s]) + " publishes wrong free seats; ";
            for (int i = 0; i < r.count; i++)
                found[r.members[i].name]++;
        }
        for (::Vessel *v : sim.vessels()) {
            if (v->deleted || v->className != "UMmu") continue;
            if (v->name.compare(0, 5, "UMmuT") == 0) {
                const std::string record = folder.read(crewtest::TRANSFER_PATH);
                if (record.size() != (size_t)EXCHANGE_RECORD_SIZE)
                    problems += "carrier " + v->name + " without its record; ";
                else
                    found[personOfLabel(std::string(record.c_str()).substr(5))]++;
            } else if (v->name.compare(0, 5, "UMmu_") == 0) {
                found[personOfLabel(v->name.substr(5))]++;
            } else {
                problems += "stray person vessel " + v->name + "; ";
            }
        }
        return found;
    }

    void expectEverybodyOnce(const std::string &trace)
    {
        std::string problems;
        const std::map<std::string, int> found = whereEverybodyIs(problems);
        EXPECT_EQ(everybody, found) << "after:\n" << trace;
        EXPECT_EQ("", problems) << "after:\n" << trace;
    }

    bool carrierWaiting()
    {
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->name.compare(0, 5, "UMmuT") == 0) return true;
        return false;
    }

    std::map<std::string, int> everybody; // each person once
    int added = 0;
};

INSTANTIATE_TEST_SUITE_P(Seeds, CrewProperty, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST_P(CrewProperty, EverybodyIsAlwaysInExactlyOnePlace)
{
    std::mt19937 random(GetParam());
    auto pick = [&random](int n) { return (int)(random() % (unsigned)n); };
    std::ostringstream trace;
    bool noWalkerClass = false, noExchangeFile = false, noTransferFile = false;

    for (int step = 0; step < ACTIONS_PER_RUN && !HasFailure(); step++) {
        const int s = pick(2);
        ::Vessel &here = ship(s);
        std::vector<::Vessel *> outside = walkers();
        switch (pick(13)) {
        case 0:
        case 1:
        case 4:
        case 12: // EVA, or a transfer while docked, of somebody chosen with 1 and 2
            for (int n = pick(3); n > 0; n--)
                press(here, pick(2) ? OAPI_KEY_1 : OAPI_KEY_2);
            press(here, OAPI_KEY_E);
            trace << SHIPS[s] << " E: " << hud(here) << "\n";
            break;
        case 2:
            press(here, OAPI_KEY_ESCAPE);
            trace << SHIPS[s] << " Esc: " << hud(here) << "\n";
            break;
        case 3: // a walker goes to an airlock, which lets it in if open with a seat free
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "walk " << w->name << " to " << SHIPS[s] << ": " << walk(*w, SHIPS[s]) << "\n";
            }
            break;
        case 5: // or is set down in the box whatever the seats
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "place " << w->name << " in " << SHIPS[s] << ": " << place(*w, SHIPS[s], -4, -1, -5)
                      << "\n";
            }
            break;
        case 6:
            if (ship(0).docks.at(0).docked) {
                sim.undock(ship(0), 0);
                trace << "undock\n";
            } else {
                sim.dock(ship(0), 0, ship(1), 0);
                trace << "dock\n";
            }
            break;
        case 7:
            press(here, OAPI_KEY_D);
            trace << SHIPS[s] << " D: " << hud(here) << "\n";
            break;
        case 8: { // somebody new through the three boxes; a full ship refuses them
            std::string name = "Nu ";
            name += (char)('A' + added / 26);
            name += (char)('a' + added % 26);
            added++;
            const char *code = FUNCTION_CODES[pick(5)];
            const std::string function = code[0] ? code : "Crew";
            ASSERT_TRUE(addThroughDialog(here, name, std::to_string(20 + pick(50)), function)) << trace.str();
            if (hud(here).compare(0, 5, "Crew ") == 0) everybody[name] = 1;
            trace << SHIPS[s] << " M " << name << ": " << hud(here) << "\n";
            break;
        }
        case 9: { // a save and a load, at times right after E with a carrier still under way; the
                  // host must be able to make walkers again for the load
            if (pick(2)) {
                press(here, OAPI_KEY_E);
                trace << SHIPS[s] << " E: " << hud(here) << "\n";
            }
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
            }
            const bool docked = ship(0).docks.at(0).docked != nullptr;
            const std::string saved = sim.scenarioText();
            loadScenario(saved);
            sim.setCallLogging(false);
            // The ports are the test's, not the scenario's: they and their docking are given again.
            givePorts();
            if (docked) sim.dock(ship(0), 0, ship(1), 0);
            trace << "save and load\n";
            break;
        }
        case 10: // faults: no walker can be made, or the record cannot be written; healed again soon
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
                trace << "walker class back\n";
            } else if (noExchangeFile) {
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::path(folder.path()) / crewtest::EXCHANGE_PATH,
                                            ec);
                noExchangeFile = false;
                trace << "exchange file writable\n";
            } else if (pick(2)) {
                folder.remove("Config/Vessels/UMmu.cfg");
                noWalkerClass = true;
                trace << "walker class gone\n";
            } else {
                folder.remove(crewtest::EXCHANGE_PATH);
                folder.write(std::string(crewtest::EXCHANGE_PATH) + "/keep", "");
                noExchangeFile = true;
                trace << "exchange file unwritable\n";
            }
            break;
        case 11: // the transfer file cannot be written (never while a carrier waits for it)
            if (noTransferFile) {
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::path(folder.path()) / crewtest::TRANSFER_PATH,
                                            ec);
                noTransferFile = false;
            } else if (!carrierWaiting() && !folder.exists(crewtest::TRANSFER_PATH)) {
                folder.write(std::string(crewtest::TRANSFER_PATH) + "/keep", "");
                noTransferFile = true;
            }
            trace << "transfer file " << (noTransferFile ? "unwritable" : "writable") << "\n";
            break;
        }
        letArrivalsIn();
        expectEverybodyOnce(trace.str());
    }
}

} // namespace
