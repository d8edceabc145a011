// A person on the way between two docked RUDEROs is kept whatever happens meanwhile: a save and a
// load, a restart, a transfer file removed, another ship's crew client sending, the ship they were
// going to deleted. Checked by the identity census: every person once, with all five fields.
#include "RuderoCrewFixture.h"

#include "DepartureTestSupport.h"
#include "IdentityCensus.h"

namespace
{

using crewtest::Census;
using crewtest::Identity;
using crewtest::RuderoCrewFixture;

const Identity ADA{"Ada Bell", "Capt", 30, 70, 60};
const Identity CY{"Cy Dow", "Doc", 32, 72, 62};
const Identity DI{"Di Eck", "Tech", 33, 73, 63};
const Identity FAY{"Fay Gil", "", 35, 75, 65};

const char PENDING_TEXT[] = "Error, a person sent earlier still waits to board a docked ship: let them "
                            "aboard there (open its airlock or free a seat), then E again";

class TransfersInTheWorld : public RuderoCrewFixture
{
protected:
    // Three RUDEROs: Ada Bell and Cy Dow aboard R1, Di Eck aboard R2, Fay Gil aboard R3, a seat
    // free in R2 and R3.
    void SetUp() override
    {
        RuderoCrewFixture::SetUp();
        const char *const crews[][3] = {{"R1", "Capt-Ada_Bell-30-70-60", "Doc-Cy_Dow-32-72-62"},
                                        {"R2", "Tech-Di_Eck-33-73-63", 0},
                                        {"R3", "-Fay_Gil-35-75-65", 0}};
        for (int s = 0; s < 3; s++) {
            std::vector<std::string> lines = {"STATUS Landed Earth",
                                              "POS " + std::to_string(0.001 * s) + " 0", "HEADING 0"};
            for (int i = 1; i < 3 && crews[s][i]; i++)
                lines.push_back(std::string("UMMUCREW ") + crews[s][i]);
            rudero(crews[s][0], lines);
        }
        everybody = Census{{ADA, 1}, {CY, 1}, {DI, 1}, {FAY, 1}};
        ASSERT_EQ(everybody, census());
    }

    // R1 sends the person in its slot 0 to the ship, docked to it for this.
    void send(const std::string &to)
    {
        ::Vessel &r1 = vessel("R1");
        if (!r1.docks.empty() && r1.docks[0].docked) sim.undock(r1, 0);
        dock(r1, vessel(to));
        press(r1, OAPI_KEY_E);
    }
    // The same, and the ship closes its airlock before it has looked for arrivals: the person
    // waits at the airlock.
    void sendToWait(const std::string &to)
    {
        send(to);
        closeAirlock(to);
    }
    void closeAirlock(const std::string &ship)
    {
        press(vessel(ship), OAPI_KEY_D);
        ASSERT_EQ("Airlock closed", hud(vessel(ship)));
    }

    Census census()
    {
        std::string problems;
        Census found = crewtest::identityCensus(sim, folder, problems);
        EXPECT_EQ("", problems);
        return found;
    }

    int aboard(const std::string &ship, const Identity &who)
    {
        const CrewRoster &r = roster(vessel(ship));
        int n = 0;
        for (int i = 0; i < r.count; i++)
            n += r.members[i].name == who.name && r.members[i].functionCode == who.code &&
                 r.members[i].age == who.age && r.members[i].pulse == who.pulse &&
                 (int)r.members[i].weight == who.weight;
        return n;
    }

    Census everybody;
};

// The carrier waits in a scenario that was saved and loaded: the module that sent it has no memory
// of it, yet the next transfer must not overwrite its record.
TEST_F(TransfersInTheWorld, ACarrierWaitingInALoadedScenarioKeepsItsPersonFromTheNextTransfer)
{
    send("R2");
    ASSERT_EQ("Transfer to docked ship Ok - Ada Bell transfered", hud(vessel("R1")));
    closeAirlock("R2");
    loadScenario(sim.scenarioText());
    press(vessel("R2"), OAPI_KEY_D); // closed again: the load opened it
    letArrivalsIn();
    ASSERT_NE(nullptr, sim.findVessel("UMmuTR2"));

    send("R3");
    EXPECT_EQ(PENDING_TEXT, hud(vessel("R1")));
    EXPECT_EQ(1, aboard("R1", CY));
    EXPECT_EQ(everybody, census());

    press(vessel("R2"), OAPI_KEY_D);
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R2", ADA));
    send("R3");
    EXPECT_EQ("Transfer to docked ship Ok - Cy Dow transfered", hud(vessel("R1")));
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R3", CY));
    EXPECT_EQ(everybody, census());
}

// The carrier was sent by the crew client of another module (here the test program's own, on a
// bare ship): this module never knew of it, yet its record is kept.
TEST_F(TransfersInTheWorld, ACarrierSentByAnotherShipsClientKeepsItsPerson)
{
    const Identity ILKA{"Ilka Dorn", "Capt", 35, 71, 60};
    crewtest::RosterShip &other = newShip("Other");
    makeReady(other, 2);
    ASSERT_EQ(1, other.roster.addMember("Ilka Dorn", 35, 71, 60, "Capt"));
    sim.addDockPort(other.host(), _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    dock(vessel("R2"), other.host());
    ASSERT_EQ(DEPARTURE_TRANSFERRED, other.roster.evaMember("Ilka Dorn"));
    closeAirlock("R2");
    letArrivalsIn();
    ASSERT_NE(nullptr, sim.findVessel("UMmuTR2"));
    everybody[ILKA]++;
    EXPECT_EQ(everybody, census());

    send("R3");
    EXPECT_EQ(PENDING_TEXT, hud(vessel("R1")));
    EXPECT_EQ(1, aboard("R1", ADA));
    EXPECT_EQ(everybody, census());

    press(vessel("R2"), OAPI_KEY_D);
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R2", ILKA));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_EQ(everybody, census());
}

// The transfer file goes while a carrier waits, and the pilot sends somebody else meanwhile: the
// first person still comes aboard the ship they were sent to, the second the other, each once, and
// a load in between changes nothing of that.
TEST_F(TransfersInTheWorld, TheRecordRemovedWhileACarrierWaitsLosesNobodyAndDoublesNobody)
{
    sendToWait("R2");
    folder.remove(crewtest::TRANSFER_PATH);
    send("R3");
    ASSERT_EQ("Transfer to docked ship Ok - Cy Dow transfered", hud(vessel("R1")));
    closeAirlock("R3");
    letArrivalsIn();
    EXPECT_EQ(everybody, census());

    loadScenario(sim.scenarioText()); // the airlocks open as the ships are made again
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R2", ADA));
    EXPECT_EQ(1, aboard("R3", CY));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR3"));
    EXPECT_EQ(everybody, census());
}

// A scenario saved while the person was on the way is loaded again after they arrived: the record
// is gone from the disk by then, and the person still arrives in the scenario's own time.
TEST_F(TransfersInTheWorld, ASaveMadeDuringATransferLoadedAgainBringsThePersonAboard)
{
    sendToWait("R2");
    const std::string saved = sim.scenarioText();
    press(vessel("R2"), OAPI_KEY_D);
    letArrivalsIn();
    ASSERT_EQ(1, aboard("R2", ADA));
    ASSERT_FALSE(folder.exists(crewtest::TRANSFER_PATH));

    loadScenario(saved);
    EXPECT_EQ(everybody, census());
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R2", ADA));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_EQ(everybody, census());
}

// The ship a carrier waits for is deleted, and the simulator starts again from the saved scenario:
// the person steps out as themselves, and the next transfer goes ahead.
TEST_F(TransfersInTheWorld, ARestartWhileACarrierWaitsForADeletedShipLetsThePersonStepOut)
{
    sendToWait("R2");
    sim.undock(vessel("R1"), 0);
    ASSERT_TRUE(sim.deleteVessel(&vessel("R2"))); // Di Eck goes with it
    everybody.erase(DI);
    const std::string saved = sim.scenarioText();
    sim.clear(); // every vessel and module gone
    loadScenario(saved);
    EXPECT_EQ(everybody, census());

    send("R3");
    EXPECT_EQ("Transfer to docked ship Ok - Cy Dow transfered", hud(vessel("R1")));
    letArrivalsIn();
    EXPECT_EQ(1, aboard("R3", CY));
    ::Vessel *ada = sim.findVessel("UMmu_Capt-Ada_Bell");
    ASSERT_NE(nullptr, ada);
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_EQ(everybody, census());
}

} // namespace
