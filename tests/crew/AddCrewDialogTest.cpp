// The add-crew dialog's callback and age: which answers are taken, at which step, and how an age
// answer becomes a number of years.
#include "AddCrewDialog.h"
#include "CrewTestSupport.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace
{

// A dialog as a vessel holds it once it has opened a box.
struct KnownDialog : AddCrewDialog {
    // Setting the step first and then registering gives the state a dialog has while its box is
    // open. An answer for a dialog that has not been announced through dialogAwaitsAnswers would
    // be ignored.
    explicit KnownDialog(uint8_t at) : AddCrewDialog{}
    {
        step = at;
        dialogAwaitsAnswers(this);
    }
    // Pairs with the registration in the constructor, so the address of a destroyed stack object
    // is not left behind as one that still awaits answers.
    ~KnownDialog() { dialogGone(this); }
};

// Plays the host's part: passes the text in a writable buffer, with the dialog as the user
// pointer. True means the answer was taken and the box closes, false that it was refused. Text is
// cut to 127 characters, far above the 39 used here.
bool answer(AddCrewDialog &dialog, const std::string &text)
{
    char buffer[128];
    strncpy(buffer, text.c_str(), sizeof(buffer) - 1);
    // strncpy writes no terminator when the text fills the space it is given.
    buffer[sizeof(buffer) - 1] = '\0';
    return onCrewInput(0, buffer, &dialog);
}

TEST(AddCrewDialogInput, EachAcceptedAnswerMovesToTheNextBox)
{
    KnownDialog dialog(DIALOG_NAME_OPEN);
    EXPECT_TRUE(answer(dialog, "Aya Lenz"));
    EXPECT_EQ(DIALOG_AGE_TO_OPEN, dialog.step);
    EXPECT_STREQ("Aya Lenz", dialog.enteredName);
    // No box is opened in this test, so it moves the step on itself. Left at DIALOG_AGE_TO_OPEN,
    // the next answer would be taken and ignored.
    dialog.step = DIALOG_AGE_OPEN;
    EXPECT_TRUE(answer(dialog, "29"));
    EXPECT_EQ(DIALOG_FUNCTION_TO_OPEN, dialog.step);
    EXPECT_STREQ("29", dialog.enteredAge);
    dialog.step = DIALOG_FUNCTION_OPEN;
    EXPECT_TRUE(answer(dialog, "Captain"));
    EXPECT_EQ(DIALOG_COMPLETE, dialog.step);
    EXPECT_STREQ("Captain", dialog.enteredFunction);
}

TEST(AddCrewDialogInput, TooShortAndTooLongAnswersAreRefusedAndChangeNothing)
{
    // Lengths 0, 1 and 39 lie just outside the accepted range; the 2 and 38 further down are its
    // two ends.
    for (const std::string &text : {std::string(""), std::string("A"), std::string(39, 'n')}) {
        KnownDialog dialog(DIALOG_NAME_OPEN);
        EXPECT_FALSE(answer(dialog, text)) << text.size();
        EXPECT_EQ(DIALOG_NAME_OPEN, dialog.step);
        EXPECT_STREQ("", dialog.enteredName);
    }
    KnownDialog dialog(DIALOG_NAME_OPEN);
    EXPECT_TRUE(answer(dialog, "Al"));
    dialog.step = DIALOG_NAME_OPEN;
    EXPECT_TRUE(answer(dialog, std::string(38, 'n')));
    EXPECT_EQ(std::string(38, 'n'), dialog.enteredName);
}

// A name of nothing but what cleaning turns into blanks would come aboard as blanks and come back
// from a journey under another name: the box refuses it and keeps waiting, and the dialog notes it
// for the pilot to be told.
TEST(AddCrewDialogInput, ANameThatCleansToNothingIsRefusedAndNoted)
{
    for (const std::string &text :
         {std::string(".."), std::string("  "), std::string("-_-"), std::string("\xe9\xe8")}) {
        KnownDialog dialog(DIALOG_NAME_OPEN);
        EXPECT_FALSE(answer(dialog, text)) << crewtest::printable(text.c_str());
        EXPECT_EQ(DIALOG_NAME_OPEN, dialog.step);
        EXPECT_STREQ("", dialog.enteredName);
        EXPECT_EQ(1, dialog.nameRefused);
    }
    KnownDialog dialog(DIALOG_NAME_OPEN);
    EXPECT_TRUE(answer(dialog, ".A."));
    EXPECT_EQ(DIALOG_AGE_TO_OPEN, dialog.step);
    EXPECT_EQ(0, dialog.nameRefused);
}

TEST(AddCrewDialogInput, AnAnswerTheDialogDoesNotWaitForIsTakenAndIgnored)
{
    for (uint8_t step : {DIALOG_IDLE, DIALOG_NAME_TO_OPEN, DIALOG_AGE_TO_OPEN, DIALOG_COMPLETE}) {
        KnownDialog dialog(step);
        EXPECT_TRUE(answer(dialog, "Aya Lenz"));
        EXPECT_EQ(step, dialog.step);
        EXPECT_STREQ("", dialog.enteredName);
        EXPECT_STREQ("", dialog.enteredAge);
        EXPECT_STREQ("", dialog.enteredFunction);
    }
}

TEST(AddCrewDialogInput, TheDialogOfAVesselThatWentIsNeverTouched)
{
    AddCrewDialog gone{};
    gone.step = DIALOG_NAME_OPEN;
    dialogAwaitsAnswers(&gone);
    dialogGone(&gone);
    // The object itself still exists here, which lets the test check that its fields stayed as
    // they were.
    EXPECT_TRUE(answer(gone, "Aya Lenz")); // taken, so that the box closes, and ignored
    EXPECT_EQ(DIALOG_NAME_OPEN, gone.step);
    EXPECT_STREQ("", gone.enteredName);
    EXPECT_TRUE(onCrewInput(0, 0, 0));
}

struct AgeCase {
    const char *answer;
    int age;
};

// Test names show the answer.
void PrintTo(const AgeCase &c, std::ostream *os)
{
    *os << '"' << c.answer << '"';
}

class DialogAge : public testing::TestWithParam<AgeCase>
{
};

// The leading digits are read, then limited: "3" rises to 5, "250" falls to 100, "42 years" stops
// at the blank. Without a leading digit the result is 5, so "+70" does not give 70. The twenty
// nines exceed 64 bits and must still end at 100, not wrap round.
INSTANTIATE_TEST_SUITE_P(Cases, DialogAge,
                         testing::Values(AgeCase{"3", 5}, AgeCase{"250", 100}, AgeCase{"abc", 5},
                                         AgeCase{"29", 29}, AgeCase{"5", 5}, AgeCase{"100", 100},
                                         AgeCase{"42 years", 42}, AgeCase{"-40", 5},
                                         AgeCase{"99999999999999999999", 100},
                                         // digits only: no sign, no leading blanks
                                         AgeCase{"+7", 5}, AgeCase{"+70", 5}, AgeCase{" 37", 5},
                                         AgeCase{"\t37", 5}),
                         [](const testing::TestParamInfo<AgeCase> &info) {
                             return "answer_" + testsupport::caseName(info.param.answer);
                         });

TEST_P(DialogAge, LeadingDigitsLimitedToFiveToAHundred)
{
    EXPECT_EQ(GetParam().age, dialogAge(GetParam().answer)) << GetParam().answer;
}

} // namespace
