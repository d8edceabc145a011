// Whole journeys of the RUDERO's people through the host: out on EVA and back through the airlock,
// ejected, over to a docked ship, added through the three input boxes, kept outside by a full ship,
// and carried through a save and a load.
#include "RuderoCrewFixture.h"

#include "DepartureTestSupport.h"
#include "CaseName.h"
#include "host/FlyingState.h"

namespace
{

using crewtest::RuderoCrewFixture;
using crewtest::UNTOUCHED;

const double RUDERO_EMPTY_MASS = 22245.0; // [kg] without crew

class CrewJourneys : public RuderoCrewFixture
{
protected:
    // R1's Oren Talby sent over to R2, which has a free seat but closes its airlock: the carrier waits.
    void sendToAShipThatClosedItsAirlock()
    {
        ::Vessel &r1 = rudero("R1");
        ::Vessel &r2 = rudero("R2", 100.0);
        press(r2, OAPI_KEY_ESCAPE); // a free seat in R2
        dock(r1, r2);
        press(r1, OAPI_KEY_E);
        ASSERT_EQ("Transfer to docked ship Ok - Oren Talby transfered", hud(r1));
        press(r2, OAPI_KEY_D);
        letArrivalsIn();
    }
};

TEST_F(CrewJourneys, OutOnEvaAndBackThroughTheAirlock)
{
    ::Vessel &v = rudero("R1");
    sim.setFocus(&v);
    ASSERT_EQ(1, press(v, OAPI_KEY_E));
    EXPECT_EQ("EVA OK - Oren Talby left the ship", hud(v));
    ::Vessel *walker = sim.findVessel("UMmu_99M-Oren_Talby");
    ASSERT_NE(nullptr, walker);
    EXPECT_EQ(walker, sim.focus()); // the pilot goes on as the person outside
    EXPECT_EQ(1, roster(v).count);
    EXPECT_EQ(RUDERO_EMPTY_MASS + 55, v.emptyMass);
    EXPECT_EQ(1.0, airlockPoints(v).at(0).rot.z);
    letArrivalsIn();
    EXPECT_NE(nullptr, sim.findVessel("UMmu_99M-Oren_Talby")); // it stepped out of the box

    ASSERT_TRUE(walk(*walker, "R1"));
    letArrivalsIn();
    EXPECT_EQ(nullptr, sim.findVessel("UMmu_99M-Oren_Talby"));
    EXPECT_EQ(&v, sim.focus());
    EXPECT_EQ("99M \"Oren Talby\" aged 41 entered into our ship", hud(v));
    ASSERT_EQ(2, roster(v).count);
    EXPECT_STREQ("Oren Talby", roster(v).members[1].name);
    EXPECT_EQ(65, roster(v).members[1].pulse);
    EXPECT_EQ(RUDERO_EMPTY_MASS + 55 + 74, v.emptyMass);
    EXPECT_EQ(0.0, airlockPoints(v).at(0).rot.z);
}

TEST_F(CrewJourneys, EjectedThePersonFliesOffAndCanWalkBack)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_ESCAPE);
    EXPECT_EQ("Oren Talby EJECTED", hud(v));
    ::Vessel *walker = sim.findVessel("UMmu_99M-Oren_Talby");
    ASSERT_NE(nullptr, walker);
    // Out along the ship's y, which stands tilted by its nose-up rest on the gear.
    const VECTOR3 out = mul(v.state.rotation, _V(0, 2.0, 0));
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(out.data[i], walker->state.rvel.data[i], 1e-9);
    ASSERT_TRUE(walk(*walker, "R1"));
    letArrivalsIn();
    EXPECT_EQ(2, roster(v).count);
}

TEST_F(CrewJourneys, OverToTheDockedShipAndBack)
{
    ::Vessel &r1 = rudero("R1");
    ::Vessel &r2 = rudero("R2", 100.0);
    press(r2, OAPI_KEY_ESCAPE); // Oren Talby of R2 goes out: one seat free there
    dock(r1, r2);
    sim.setFocus(&r1);
    press(r1, OAPI_KEY_1);
    press(r1, OAPI_KEY_E);
    EXPECT_EQ("Transfer to docked ship Ok - Milo Venner transfered", hud(r1));
    letArrivalsIn();
    EXPECT_EQ(&r1, sim.focus()); // a transfer leaves the focus where it was
    EXPECT_EQ("99 \"Milo Venner\" aged 27 was transfered to our ship", hud(r2));
    EXPECT_EQ(1, roster(r1).count);
    EXPECT_EQ(2, roster(r2).count);
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_FALSE(folder.exists(crewtest::TRANSFER_PATH));

    press(r2, OAPI_KEY_1);
    press(r2, OAPI_KEY_E);
    letArrivalsIn();
    EXPECT_EQ(2, roster(r1).count);
    EXPECT_STREQ("Milo Venner", roster(r1).members[1].name);
}

TEST_F(CrewJourneys, AddedThroughTheThreeInputBoxes)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_ESCAPE);
    EXPECT_EQ(0, press(v, OAPI_KEY_M));
    sim.step(0.05);
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_EQ("Enter new crew's name (or escape)", sim.inputBox()->title);
    EXPECT_EQ(30, sim.inputBox()->vislen);
    EXPECT_EQ("", sim.inputBox()->initialText);
    EXPECT_FALSE(sim.answerInput("A")); // too short: refused, the box stays
    EXPECT_EQ(DIALOG_NAME_OPEN, object(v).addCrewDialog.step);
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_TRUE(sim.answerInput("Aya Lenz"));
    sim.step(0.05);
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_EQ("Enter crew's age", sim.inputBox()->title);
    EXPECT_TRUE(sim.answerInput("250"));
    sim.step(0.05);
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_EQ("Enter function (Capt,Sec,Vip,Sci,Doc,Tech,Crew,Pax)", sim.inputBox()->title);
    EXPECT_TRUE(sim.answerInput("Captain"));
    sim.step(0.05);
    EXPECT_EQ(nullptr, sim.inputBox());
    EXPECT_EQ("Crew \"Aya Lenz\" aged 100 added to vessel", hud(v));
    ASSERT_EQ(2, roster(v).count);
    EXPECT_STREQ("Aya Lenz", roster(v).members[1].name);
    EXPECT_EQ(100, roster(v).members[1].age);
    EXPECT_STREQ("Capt", roster(v).members[1].functionCode);
    EXPECT_EQ(70, roster(v).members[1].pulse);
    EXPECT_EQ(70.0, roster(v).members[1].weight);
    EXPECT_EQ(DIALOG_IDLE, object(v).addCrewDialog.step);

    // A third person in the two seats
    ASSERT_TRUE(addThroughDialog(v, "Ansel Dray", "abc", "Pax"));
    EXPECT_EQ("ERROR: Crew not added (vessel full?)", hud(v));
    EXPECT_EQ(2, roster(v).count);
}

// The pilot is told why the name box stays open, and a name with letters then signs the person on.
TEST_F(CrewJourneys, ANameThatCleansToNothingIsRefusedWithItsTextAndTheBoxWaits)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_ESCAPE); // a free seat
    ASSERT_EQ(0, press(v, OAPI_KEY_M));
    sim.step(0.05);
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_FALSE(sim.answerInput(".."));
    sim.step(0.05);
    EXPECT_EQ("ERROR: a crew name needs a letter or a digit, type another name (or escape)", hud(v));
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_EQ("Enter new crew's name (or escape)", sim.inputBox()->title);
    EXPECT_EQ(1, roster(v).count);
    for (const char *answer : {"Ana Pell", "30", "Doc"}) {
        ASSERT_NE(nullptr, sim.inputBox());
        ASSERT_TRUE(sim.answerInput(answer));
        sim.step(0.05);
    }
    EXPECT_EQ("Crew \"Ana Pell\" aged 30 added to vessel", hud(v));
    EXPECT_EQ(2, roster(v).count);
}

TEST_F(CrewJourneys, ACancelledBoxLeavesTheDialogWaitingUntilMStartsItAgain)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_ESCAPE);
    press(v, OAPI_KEY_M);
    sim.step(0.05);
    ASSERT_TRUE(sim.answerInput("Aya Lenz"));
    sim.step(0.05);
    ASSERT_TRUE(sim.cancelInput());
    sim.run(1.0, 0.1);
    EXPECT_EQ(nullptr, sim.inputBox());
    EXPECT_EQ(DIALOG_AGE_OPEN, object(v).addCrewDialog.step);

    // A one-character answer is refused, so the age of 3 is typed with two digits.
    ASSERT_TRUE(addThroughDialog(v, "Tek Marr", "03", "Pax"));
    EXPECT_EQ("Crew \"Tek Marr\" aged 5 added to vessel", hud(v));
    EXPECT_STREQ("Pax", roster(v).members[1].functionCode);
}

TEST_F(CrewJourneys, AnAnswerForAShipThatWentWhileItsBoxWasOpenReachesNothing)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_M);
    sim.step(0.05);
    ASSERT_NE(nullptr, sim.inputBox());
    ASSERT_TRUE(sim.deleteVessel(&v));
    sim.step(0.05); // the vessel is destroyed; the box is still open
    ASSERT_NE(nullptr, sim.inputBox());
    EXPECT_TRUE(sim.answerInput("Aya Lenz")); // taken and ignored: the box closes
    EXPECT_EQ(nullptr, sim.inputBox());
}

TEST_F(CrewJourneys, AFullShipKeepsTheWalkerOutsideAndSaysSoOnce)
{
    ::Vessel &v = rudero("R1");
    sim.setFocus(&v);
    press(v, OAPI_KEY_E);
    ::Vessel *walker = sim.findVessel("UMmu_99M-Oren_Talby");
    ASSERT_NE(nullptr, walker);
    ASSERT_TRUE(addThroughDialog(v, "Aya Lenz", "29", "Doc"));
    ASSERT_EQ(2, roster(v).count);
    EXPECT_FALSE(walk(*walker, "R1"));             // the walker sees no free seat
    ASSERT_TRUE(place(*walker, "R1", -4, -1, -5)); // set down in the box all the same
    letArrivalsIn();
    EXPECT_EQ("99M \"Oren Talby\" aged 41 stays outside, no free seat in our ship", hud(v));
    EXPECT_EQ(walker, sim.findVessel("UMmu_99M-Oren_Talby"));
    clearHud(v);
    letArrivalsIn();
    EXPECT_EQ(UNTOUCHED, hud(v));

    press(v, OAPI_KEY_1);
    press(v, OAPI_KEY_ESCAPE); // Aya out: a seat for Oren
    letArrivalsIn();
    EXPECT_EQ(nullptr, sim.findVessel("UMmu_99M-Oren_Talby"));
    EXPECT_EQ("99M \"Oren Talby\" aged 41 entered into our ship", hud(v));
}

TEST_F(CrewJourneys, PeopleOutsideAndUnderWayComeBackAfterASaveAndALoad)
{
    ::Vessel &r1 = rudero("R1");
    ::Vessel &r2 = rudero("R2", 100.0);
    press(r2, OAPI_KEY_ESCAPE);
    press(r1, OAPI_KEY_ESCAPE); // Oren Talby of R1 ejected
    dock(r1, r2);
    press(r1, OAPI_KEY_E); // Milo Venner of R1 under way to R2: no step has let him aboard yet
    ASSERT_NE(nullptr, sim.findVessel("UMmuTR2"));

    const std::string saved = sim.scenarioText();
    loadScenario(saved);
    ::Vessel &a = vessel("R1");
    ::Vessel &b = vessel("R2");
    EXPECT_EQ(0, roster(a).count);
    letArrivalsIn();
    ASSERT_EQ(2, roster(b).count);
    EXPECT_STREQ("Milo Venner", roster(b).members[1].name);

    // Both Oren Talbys are outside; the one of R1 walks home.
    std::vector<::Vessel *> walkers;
    for (::Vessel *w : sim.vessels())
        if (!w->deleted && w->name.compare(0, 5, "UMmu_") == 0) walkers.push_back(w);
    ASSERT_EQ(2u, walkers.size());
    ASSERT_TRUE(walk(*walkers[0], "R1"));
    letArrivalsIn();
    EXPECT_EQ(1, roster(a).count);
}

TEST_F(CrewJourneys, AWalkerWithoutALabelComesAboardUnderItsOwnName)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_ESCAPE);
    press(v, OAPI_KEY_ESCAPE);
    ASSERT_EQ(0, roster(v).count);
    host::Result error;
    host::FlyingState st;
    st.altitude = 50;
    std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
    lines.push_back("PERSON 29 70 70 100 0");
    ::Vessel *bob = sim.createVessel("Bob", "UMmu", lines, &error);
    ASSERT_NE(nullptr, bob) << error.message;
    ASSERT_TRUE(place(*bob, "R1", -4, -1, -5));
    letArrivalsIn();
    EXPECT_EQ(" \"Bob\" aged 29 entered into our ship", hud(v));
    EXPECT_EQ(nullptr, sim.findVessel("Bob"));
}

// The person on the way to a ship that closed its airlock, in a scenario copied without the
// transfer file: the receiving ship's block names them, and they come aboard.
TEST_F(CrewJourneys, APersonOnTheWayInAScenarioCopiedWithoutTheTransferFileStillComesAboard)
{
    ASSERT_NO_FATAL_FAILURE(sendToAShipThatClosedItsAirlock());

    const std::string saved = sim.scenarioText();
    folder.remove(crewtest::TRANSFER_PATH);
    loadScenario(saved);
    letArrivalsIn();
    ::Vessel &b = vessel("R2");
    ASSERT_EQ(2, roster(b).count);
    EXPECT_STREQ("Oren Talby", roster(b).members[1].name);
    EXPECT_STREQ("99M", roster(b).members[1].functionCode);
    EXPECT_EQ(41, roster(b).members[1].age);
    EXPECT_EQ(65, roster(b).members[1].pulse);
    EXPECT_EQ(74.0, roster(b).members[1].weight);
    EXPECT_EQ("99M \"Oren Talby\" aged 41 was transfered to our ship", hud(b));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR2"));
}

// The same, but the scenario was written by a crew client that names nobody in the receiving
// ship's block: the carrier cannot say whom it carries, and a second transfer under the same
// carrier name would have that carrier deliver the second person while nobody ever takes the new
// one. The second transfer is refused instead, saying why; the second person stays aboard, and
// nobody is replaced.
TEST_F(CrewJourneys, ASecondTransferBesideACarrierThatLostItsRecordIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(sendToAShipThatClosedItsAirlock());

    std::string saved = sim.scenarioText();
    const size_t line = saved.find("  UMMUTRANSFER ");
    ASSERT_NE(std::string::npos, line);
    saved.erase(line, saved.find('\n', line) + 1 - line);
    folder.remove(crewtest::TRANSFER_PATH);
    loadScenario(saved);
    ::Vessel &a = vessel("R1");
    ::Vessel &b = vessel("R2");
    letArrivalsIn();
    ASSERT_EQ(1, roster(a).count);
    ASSERT_EQ(1, roster(b).count);

    press(a, OAPI_KEY_E);
    EXPECT_EQ("Error, a vessel named like our carrier is at the docked ship: wait until it has gone, or dock "
              "with another ship, then E again",
              hud(a));
    letArrivalsIn();
    ASSERT_EQ(1, roster(a).count);
    EXPECT_STREQ("Milo Venner", roster(a).members[0].name);
    EXPECT_EQ(1, roster(b).count);
    EXPECT_NE(nullptr, sim.findVessel("UMmuTR2"));
    EXPECT_EQ(nullptr, sim.findVessel("UMmuTR21"));
}

// A function code as read from a scenario is the code the person keeps on every journey: saved and
// loaded, out on EVA and back, over to a docked ship. Only letters and digits survive all of them.
struct CodeCase {
    const char *read;
    const char *kept;
};

void PrintTo(const CodeCase &c, std::ostream *os)
{
    *os << crewtest::printable(c.read);
}

class FunctionCodeJourneys : public RuderoCrewFixture, public testing::WithParamInterface<CodeCase>
{
protected:
    void expectIlka(::Vessel &v, const std::string &after)
    {
        const CrewRoster &r = roster(v);
        int found = 0;
        for (int i = 0; i < r.count; i++) {
            if (std::string(r.members[i].name) != "Ilka Dorn") continue;
            found++;
            EXPECT_STREQ(GetParam().kept, r.members[i].functionCode) << after;
            EXPECT_EQ(35, r.members[i].age) << after;
            EXPECT_EQ(71, r.members[i].pulse) << after;
            EXPECT_EQ(60.0, r.members[i].weight) << after;
        }
        EXPECT_EQ(1, found) << "Ilka Dorn aboard " << v.name << " after " << after;
    }
};

INSTANTIATE_TEST_SUITE_P(Cases, FunctionCodeJourneys,
                         testing::Values(CodeCase{"Capt", "Capt"},
                                         CodeCase{"M\xe9"
                                                  "d",
                                                  "Md"},
                                         CodeCase{"C_p", "Cp"}, CodeCase{"A\rb", "Ab"},
                                         CodeCase{"_Sci_", "Sci"}),
                         [](const testing::TestParamInfo<CodeCase> &info) {
                             return testsupport::caseName(info.param.read);
                         });

TEST_P(FunctionCodeJourneys, TheCodeReadIsTheCodeKeptOnEveryJourney)
{
    ::Vessel &r1 = rudero(
        "R1", {"STATUS Landed Earth", std::string("UMMUCREW ") + GetParam().read + "-Ilka_Dorn-35-71-60"});
    expectIlka(r1, "reading");

    loadScenario(sim.scenarioText());
    ::Vessel &a = vessel("R1");
    expectIlka(a, "a save and a load");

    sim.setFocus(&a);
    ASSERT_EQ(1, press(a, OAPI_KEY_E));
    ASSERT_EQ(0, roster(a).count) << hud(a);
    ::Vessel *walker = sim.focus();
    ASSERT_NE(&a, walker);
    ASSERT_TRUE(walk(*walker, "R1"));
    letArrivalsIn();
    expectIlka(a, "an EVA");

    ::Vessel &b = rudero("R2", 100.0);
    press(b, OAPI_KEY_ESCAPE); // a free seat
    dock(a, b);
    ASSERT_EQ(1, press(a, OAPI_KEY_E));
    letArrivalsIn();
    expectIlka(b, "a transfer");
}

} // namespace
