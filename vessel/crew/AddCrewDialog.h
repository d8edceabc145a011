// AddCrewDialog: the three input boxes through which the pilot adds a person (name, age, function),
// one box after the other, opened from the per-step update.
#pragma once

#include <stdint.h>

// The dialog's steps: a box "to open" is opened by the next step's update.
const uint8_t DIALOG_IDLE = 0;
const uint8_t DIALOG_NAME_TO_OPEN = 1;
const uint8_t DIALOG_NAME_OPEN = 2;
const uint8_t DIALOG_AGE_TO_OPEN = 3;
const uint8_t DIALOG_AGE_OPEN = 4;
const uint8_t DIALOG_FUNCTION_TO_OPEN = 5;
const uint8_t DIALOG_FUNCTION_OPEN = 6;
const uint8_t DIALOG_COMPLETE = 7;

const int DIALOG_ANSWER_SIZE = 40;
const int DIALOG_ANSWER_MIN = 2;  // shorter answers are refused
const int DIALOG_ANSWER_MAX = 38; // and so are longer ones

// A person added through the dialog.
const int DIALOG_AGE_MIN = 5, DIALOG_AGE_MAX = 100; // [years]
const int DIALOG_PULSE = 70;                        // [beats per minute]
const int DIALOG_WEIGHT = 70;                       // [kg]
const int DIALOG_BOX_WIDTH = 30;                    // visible characters of each box

constexpr const char DIALOG_NAME_TITLE[] = "Enter new crew's name (or escape)";
constexpr const char DIALOG_AGE_TITLE[] = "Enter crew's age";
constexpr const char DIALOG_FUNCTION_TITLE[] = "Enter function (Capt,Sec,Vip,Sci,Doc,Tech,Crew,Pax)";

struct AddCrewDialog {
    uint8_t step;
    char enteredName[DIALOG_ANSWER_SIZE];
    char enteredAge[DIALOG_ANSWER_SIZE];
    char enteredFunction[DIALOG_ANSWER_SIZE];
    // A name answer refused for holding no letter or digit, for the next step to tell the pilot: such
    // a name cleans to blanks, and the person would come back from any journey as somebody else.
    uint8_t nameRefused;
};

// The input boxes' callback; dialog is the AddCrewDialog. True when the answer is taken (or the
// dialog expects none), false when it is refused. Only dialogs of living vessels that opened a box
// are touched: an answer for a vessel deleted while its box was open is ignored.
bool onCrewInput(void *box, char *answer, void *dialog);

// A dialog whose vessel opens a box; it stays known until its vessel goes.
void dialogAwaitsAnswers(AddCrewDialog *dialog);
// The vessel of the dialog is destroyed: answers that come later are not for anybody.
void dialogGone(AddCrewDialog *dialog);

// The age typed: its leading decimal number (none gives 0), limited to DIALOG_AGE_MIN..DIALOG_AGE_MAX.
int dialogAge(const char *answer);
