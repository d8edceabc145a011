// The RUDERO's crew keys as the host delivers them: the modifier rules and results, and the text
// each command leaves on the HUD message line.
#include "RuderoCrewFixture.h"

#include "CaseName.h"
#include "DepartureTestSupport.h"

namespace
{

using crewtest::RuderoCrewFixture;
using crewtest::UNTOUCHED;

// What a key did: a new HUD text, the dialog started, or nothing at all.
enum Effect { NOTHING, HUD_TEXT, DIALOG_STARTED };

// One row of the modifier table. The label `what` also supplies the test's name, through caseName,
// so it has to differ from row to row.
struct ModifierCase {
    const char *what;
    DWORD key;
    // Bit flags, so held keys can be joined with |, as the RightShift+RightCtrl+S row does.
    int modifiers;
    // What the key handler must return. It is separate from the effect: plain M returns 0 and yet
    // starts the dialog, while a refused Ctrl+M returns 0 and does nothing.
    int result;
    Effect effect;
};

// googletest finds this by argument-dependent lookup and prints the label in failures; without it
// the struct would be dumped as raw bytes.
void PrintTo(const ModifierCase &c, std::ostream *os)
{
    *os << c.what;
}

// googletest builds a new fixture for each row, so a person sent out by the E or Esc row is aboard
// again for the next one.
class CrewKeyModifiers : public RuderoCrewFixture, public testing::WithParamInterface<ModifierCase>
{
};

// The rows fall into two groups. E, 1, 2, Esc, M and D are refused with the Shift or Ctrl keys
// tried on them, left or right, whereas S and C act regardless of them. Alt does not count as a
// modifier for E: Alt+E still returns 1 and writes to the HUD.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrewKeyModifiers,
    testing::Values(ModifierCase{"E", OAPI_KEY_E, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Shift+E", OAPI_KEY_E, host::HELD_SHIFT, 0, NOTHING},
                    ModifierCase{"Ctrl+E", OAPI_KEY_E, host::HELD_CTRL, 0, NOTHING},
                    ModifierCase{"RightShift+E", OAPI_KEY_E, host::HELD_RIGHT_SHIFT, 0, NOTHING},
                    ModifierCase{"RightCtrl+E", OAPI_KEY_E, host::HELD_RIGHT_CTRL, 0, NOTHING},
                    ModifierCase{"Alt+E", OAPI_KEY_E, host::HELD_ALT, 1, HUD_TEXT},
                    ModifierCase{"1", OAPI_KEY_1, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Ctrl+1", OAPI_KEY_1, host::HELD_CTRL, 0, NOTHING},
                    ModifierCase{"RightCtrl+1", OAPI_KEY_1, host::HELD_RIGHT_CTRL, 0, NOTHING},
                    ModifierCase{"2", OAPI_KEY_2, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Shift+2", OAPI_KEY_2, host::HELD_SHIFT, 0, NOTHING},
                    ModifierCase{"RightShift+2", OAPI_KEY_2, host::HELD_RIGHT_SHIFT, 0, NOTHING},
                    ModifierCase{"S", OAPI_KEY_S, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Shift+S", OAPI_KEY_S, host::HELD_SHIFT, 1, HUD_TEXT},
                    ModifierCase{"Ctrl+S", OAPI_KEY_S, host::HELD_CTRL, 1, HUD_TEXT},
                    ModifierCase{"RightShift+RightCtrl+S", OAPI_KEY_S,
                                 host::HELD_RIGHT_SHIFT | host::HELD_RIGHT_CTRL, 1, HUD_TEXT},
                    ModifierCase{"Esc", OAPI_KEY_ESCAPE, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Ctrl+Esc", OAPI_KEY_ESCAPE, host::HELD_CTRL, 0, NOTHING},
                    ModifierCase{"RightCtrl+Esc", OAPI_KEY_ESCAPE, host::HELD_RIGHT_CTRL, 0, NOTHING},
                    ModifierCase{"C", OAPI_KEY_C, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Shift+C", OAPI_KEY_C, host::HELD_SHIFT, 1, HUD_TEXT},
                    ModifierCase{"RightCtrl+C", OAPI_KEY_C, host::HELD_RIGHT_CTRL, 1, HUD_TEXT},
                    ModifierCase{"M", OAPI_KEY_M, host::HELD_NONE, 0, DIALOG_STARTED},
                    ModifierCase{"Ctrl+M", OAPI_KEY_M, host::HELD_CTRL, 0, NOTHING},
                    ModifierCase{"Shift+M", OAPI_KEY_M, host::HELD_SHIFT, 0, NOTHING},
                    ModifierCase{"RightShift+M", OAPI_KEY_M, host::HELD_RIGHT_SHIFT, 0, NOTHING},
                    ModifierCase{"D", OAPI_KEY_D, host::HELD_NONE, 1, HUD_TEXT},
                    ModifierCase{"Shift+D", OAPI_KEY_D, host::HELD_SHIFT, 0, NOTHING},
                    ModifierCase{"RightCtrl+D", OAPI_KEY_D, host::HELD_RIGHT_CTRL, 0, NOTHING}),
    [](const testing::TestParamInfo<ModifierCase> &info) { return testsupport::caseName(info.param.what); });

TEST_P(CrewKeyModifiers, ActOnlyAsTheirModifierRuleSays)
{
    const ModifierCase &c = GetParam();
    ::Vessel &v = rudero("R1");
    // Puts the UNTOUCHED marker on the message line, so any text a key writes can be told from
    // text left over from building the ship.
    clearHud(v);
    const int aboard = roster(v).count;
    EXPECT_EQ(c.result, press(v, c.key, c.modifiers)) << c.what;
    EXPECT_EQ(c.effect == HUD_TEXT, hud(v) != UNTOUCHED) << c.what << ": " << hud(v);
    // Checked for all rows, so a key other than plain M that started the dialog would fail here
    // too.
    EXPECT_EQ(c.effect == DIALOG_STARTED ? DIALOG_NAME_TO_OPEN : DIALOG_IDLE, object(v).addCrewDialog.step)
        << c.what;
    // The head count is compared only for refused keys, because plain E and Esc rightly take
    // someone off the ship.
    if (c.effect == NOTHING) {
        EXPECT_EQ(aboard, roster(v).count) << c.what;
    }
}

// The releases go to one ship without a reset between them, so the three checks after the loop
// cover all the keys together: no text, both people still aboard, no dialog started.
TEST_F(RuderoCrewFixture, AKeyReleaseNeverActs)
{
    ::Vessel &v = rudero("R1");
    clearHud(v);
    for (DWORD key : {OAPI_KEY_E, OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_S, OAPI_KEY_ESCAPE, OAPI_KEY_C, OAPI_KEY_M,
                      OAPI_KEY_D})
        EXPECT_EQ(0, sim.releaseKey(v, key)) << key;
    EXPECT_EQ(UNTOUCHED, hud(v));
    EXPECT_EQ(2, roster(v).count);
    EXPECT_EQ(DIALOG_IDLE, object(v).addCrewDialog.step);
}

TEST_F(RuderoCrewFixture, SReportsTheSoulsAboardAndTheFreeSeats)
{
    ::Vessel &v = rudero("Rudero-1");
    press(v, OAPI_KEY_S);
    EXPECT_EQ("2 souls aboard ship Rudero-1, 0 seats available", hud(v));
    // Escape takes one of the two people off. Souls go from 2 to 1 and free seats from 0 to 1, so
    // the two numbers still add up to the ship's two seats.
    ASSERT_EQ(1, press(v, OAPI_KEY_ESCAPE));
    press(v, OAPI_KEY_S);
    EXPECT_EQ("1 souls aboard ship Rudero-1, 1 seats available", hud(v));
}

// The default people are Oren Talby in slot 0 and Milo Venner in slot 1. Key 1 moves the selection
// up and key 2 moves it down, and both show the slot they end on.
TEST_F(RuderoCrewFixture, OneAndTwoMoveTheSelectionWithinTheRoster)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_1);
    EXPECT_EQ(1, object(v).selectedCrewSlot);
    EXPECT_EQ("Slot 1  99 \"Milo Venner\" aged 27 Selected for EVA or Transfer, please press \"E\" to EVA",
              hud(v));
    // Slot 1 is already the last of two, so the selection stays instead of wrapping to 0, and the
    // text is shown again.
    press(v, OAPI_KEY_1);
    EXPECT_EQ(1, object(v).selectedCrewSlot);
    EXPECT_EQ("Slot 1  99 \"Milo Venner\" aged 27 Selected for EVA or Transfer, please press \"E\" to EVA",
              hud(v));
    press(v, OAPI_KEY_2);
    EXPECT_EQ(0, object(v).selectedCrewSlot);
    EXPECT_EQ("Slot 0 99M \"Oren Talby\" aged 41 Selected for EVA or Transfer, please press \"E\" to EVA",
              hud(v));
    // The same at the lower end: slot 0 stays 0 and does not become -1.
    press(v, OAPI_KEY_2);
    EXPECT_EQ(0, object(v).selectedCrewSlot);
    EXPECT_EQ("Slot 0 99M \"Oren Talby\" aged 41 Selected for EVA or Transfer, please press \"E\" to EVA",
              hud(v));

    // A selection left beyond a roster that shrank comes back to the last person.
    object(v).selectedCrewSlot = 5;
    press(v, OAPI_KEY_1);
    EXPECT_EQ(1, object(v).selectedCrewSlot);
    object(v).selectedCrewSlot = 5;
    // Key 2 does not step down from 5 to 4. With two aboard it lands on count - 1 = 1, just as key
    // 1 does.
    press(v, OAPI_KEY_2);
    EXPECT_EQ(1, object(v).selectedCrewSlot);
}

// The ship is given a scenario line that is not a crew line. The first line clears the default
// people and no crew line follows, so the roster ends up empty.
TEST_F(RuderoCrewFixture, WithNobodyAboardTheCrewKeysSaySo)
{
    ::Vessel &v = rudero("R1", std::vector<std::string>{"GEAR 1 1.0000"});
    ASSERT_EQ(0, roster(v).count);
    press(v, OAPI_KEY_1);
    EXPECT_EQ("Sorry no one aboard unable to select", hud(v));
    // Both keys give the same sentence, so the line is reset to prove that key 2 writes it itself.
    clearHud(v);
    press(v, OAPI_KEY_2);
    EXPECT_EQ("Sorry no one aboard unable to select", hud(v));
    press(v, OAPI_KEY_E);
    EXPECT_EQ("Error, no one on board, unable to EVA", hud(v));
    clearHud(v);
    object(v).selectedCrewSlot = 0;
    // The result 1 says that the key was handled, not that somebody left.
    EXPECT_EQ(1, press(v, OAPI_KEY_ESCAPE)); // a failed ejection shows nothing
    EXPECT_EQ(UNTOUCHED, hud(v));
}

TEST_F(RuderoCrewFixture, ESendsTheSelectedPersonOutAndSelectsSlotZero)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_1);
    press(v, OAPI_KEY_E);
    EXPECT_EQ("EVA OK - Milo Venner left the ship", hud(v));
    EXPECT_EQ(0, object(v).selectedCrewSlot);
    // The new vessel's name is built from the person's code and name, with the blank turned into
    // an underscore: 99 and Milo Venner give UMmu_99-Milo_Venner.
    EXPECT_NE(nullptr, sim.findVessel("UMmu_99-Milo_Venner"));
    EXPECT_EQ(1, roster(v).count);
}

// Each refusal is set up with the other conditions met, so the message can only come from the one
// obstacle. The order of the steps therefore matters.
TEST_F(RuderoCrewFixture, ERefusalsAreToldAndKeepTheSelection)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_1);
    press(v, OAPI_KEY_D);
    EXPECT_EQ("Airlock closed", hud(v));
    press(v, OAPI_KEY_E);
    EXPECT_EQ("Error, airlock is closed, unable to EVA", hud(v));
    EXPECT_EQ(1, object(v).selectedCrewSlot);
    // The airlock is opened again, otherwise the closed-airlock refusal would hide the ones tested
    // next.
    press(v, OAPI_KEY_D);
    EXPECT_EQ("Airlock open", hud(v));

    object(v).selectedCrewSlot = 5; // beyond the roster: the empty name matches nobody
    press(v, OAPI_KEY_E);
    EXPECT_EQ("Error, no crew by this name in ship", hud(v));

    object(v).selectedCrewSlot = 0;
    // Slot 0 is a valid person and the airlock is open, so the removed vessel config is the only
    // thing left to stop the EVA.
    folder.remove("Config/Vessels/UMmu.cfg");
    press(v, OAPI_KEY_E);
    EXPECT_EQ("Misc error with UMMU install it again", hud(v));
    EXPECT_EQ(2, roster(v).count);
}

// The obstacles on R2 are taken away one at a time. It starts full with its airlock open, then has
// a seat but a closed airlock, then has both, and only then does the transfer succeed.
TEST_F(RuderoCrewFixture, ETellsWhatTheDockedShipSays)
{
    ::Vessel &r1 = rudero("R1");
    ::Vessel &r2 = rudero("R2", 100.0);
    dock(r1, r2);
    press(r1, OAPI_KEY_E);
    EXPECT_EQ("Error, docked ship is already full transfer failed", hud(r1));

    press(r2, OAPI_KEY_ESCAPE); // a seat free in R2
    press(r2, OAPI_KEY_D);      // but its airlock closed
    press(r1, OAPI_KEY_E);
    EXPECT_EQ("Error, docked ship's airlock is closed, unable to transfer", hud(r1));

    press(r2, OAPI_KEY_D);
    press(r1, OAPI_KEY_E);
    EXPECT_EQ("Transfer to docked ship Ok - Oren Talby transfered", hud(r1));
    EXPECT_EQ(0, object(r1).selectedCrewSlot);
    // R1 reports the transfer at once, but R2's message is checked only after it has been given
    // the chance to take the arrival in.
    letArrivalsIn();
    EXPECT_EQ("99M \"Oren Talby\" aged 41 was transfered to our ship", hud(r2));

    // Frees R1's port 0 for the next ship. Milo Venner is now the only one aboard R1 and sits in
    // the selected slot 0.
    ASSERT_TRUE(sim.undock(r1, 0));
    // This ship is only created, with no makeReady or initCrew call, so it stands for a docked
    // vessel that does not take part in crew transfers.
    crewtest::RosterShip &plain = newShip("Plain");
    sim.addDockPort(plain.host(), _V(0, 0, -5), _V(0, 0, -1), _V(0, 1, 0));
    ASSERT_TRUE(sim.dock(r1, 0, plain.host(), 0));
    press(r1, OAPI_KEY_E);
    EXPECT_EQ("Error, docked ship do not use UMmu 2.0, ask author to add it", hud(r1));
}

TEST_F(RuderoCrewFixture, EscapeEjectsTheSelectedPersonAndAlwaysSelectsSlotZero)
{
    ::Vessel &v = rudero("R1");
    press(v, OAPI_KEY_1);
    press(v, OAPI_KEY_ESCAPE);
    EXPECT_EQ("Milo Venner EJECTED", hud(v));
    EXPECT_EQ(0, object(v).selectedCrewSlot);
    ::Vessel *ejected = sim.findVessel("UMmu_99-Milo_Venner");
    ASSERT_NE(nullptr, ejected);
    EXPECT_NE(ejected, sim.focus()); // the pilot stays with the ship

    folder.remove(crewtest::EXCHANGE_PATH);
    // The file under this path makes Config/UMmutmp.cfg a directory, so no record file of that
    // name can be written. The record from the first ejection has to be removed beforehand, since
    // a file there would block the directory.
    folder.write("Config/UMmutmp.cfg/keep", ""); // no record: nobody leaves
    // Slot 0 holds Oren Talby, the one person left, so the ejection fails for lack of the record
    // and not because of an empty selection.
    object(v).selectedCrewSlot = 0;
    clearHud(v);
    press(v, OAPI_KEY_ESCAPE);
    EXPECT_EQ(UNTOUCHED, hud(v));
    EXPECT_EQ(1, roster(v).count);
}

TEST_F(RuderoCrewFixture, CGivesEverybodyTheOneMesh)
{
    ::Vessel &v = rudero("R1");
    EXPECT_EQ(1, press(v, OAPI_KEY_C, host::HELD_CTRL));
    EXPECT_EQ("Mesh changed", hud(v));
    EXPECT_STREQ("mmu", roster(v).evaMesh);
    // The mesh name is checked where it leaves the ship: the EVA writes the exchange record, which
    // is then read back from disk.
    press(v, OAPI_KEY_E);
    const std::string record = folder.read(crewtest::EXCHANGE_PATH);
    // An assertion, because the next line reads at a fixed offset that must lie inside the record.
    ASSERT_EQ((size_t)EXCHANGE_RECORD_SIZE, record.size());
    EXPECT_STREQ("mmu", record.c_str() + EXCHANGE_MESH_OFFSET);
}

TEST_F(RuderoCrewFixture, DOpensAndClosesTheAirlockPoint)
{
    ::Vessel &v = rudero("R1");
    // Frees a seat first. On a full ship the free-seat number would be 0 anyway, and closing the
    // airlock could not be shown to leave it alone.
    press(v, OAPI_KEY_ESCAPE);
    EXPECT_EQ(1, press(v, OAPI_KEY_D));
    EXPECT_EQ("Airlock closed", hud(v));
    std::vector<crewtest::PointValues> points = airlockPoints(v);
    ASSERT_EQ(1u, points.size());
    // rot.x carries the airlock state, 0 for closed and 1 for open, and must agree with the
    // roster's own airlockOpen.
    EXPECT_EQ(0.0, points[0].rot.x);
    EXPECT_EQ(1.0, points[0].rot.z); // the seat free stays published
    EXPECT_EQ(-7.0, points[0].pos.x);
    EXPECT_EQ(0, roster(v).airlockOpen);
    EXPECT_EQ(1, press(v, OAPI_KEY_D));
    EXPECT_EQ("Airlock open", hud(v));
    EXPECT_EQ(1.0, airlockPoints(v).at(0).rot.x);
}

TEST_F(RuderoCrewFixture, DWithoutTheCrewAddonSaysSo)
{
    // Must come before the ship is built, so that its crew setup already finds the add-on missing.
    removeAddon();
    ::Vessel &v = rudero("R1");
    // The key still counts as handled with the add-on gone, but only the error is shown and no
    // airlock point is published.
    EXPECT_EQ(1, press(v, OAPI_KEY_D));
    EXPECT_EQ("Misc error with UMMU install it again", hud(v));
    EXPECT_TRUE(airlockPoints(v).empty());
}

} // namespace
