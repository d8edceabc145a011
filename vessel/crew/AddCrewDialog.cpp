// The add-crew dialog's answers: taken from the input boxes, or refused when too short or too long.
#include "AddCrewDialog.h"
#include "CrewText.h"

#include <string.h>

namespace
{

// The host keeps a box's user data while the box is open, whatever happens to the vessel meanwhile;
// the dialogs of living vessels that opened one are known here, so no answer reaches freed memory.
const int KNOWN_DIALOGS = 100;
AddCrewDialog *knownDialogs[KNOWN_DIALOGS];

int knownSlot(const void *dialog)
{
    for (int i = 0; i < KNOWN_DIALOGS; i++)
        if (knownDialogs[i] == dialog) return i;
    return -1;
}

} // namespace

void dialogAwaitsAnswers(AddCrewDialog *dialog)
{
    if (!dialog || knownSlot(dialog) >= 0) return;
    const int free = knownSlot(0);
    // With every slot taken the oldest dialog is forgotten: its later answers are ignored.
    if (free < 0) {
        memmove(knownDialogs, knownDialogs + 1, sizeof(knownDialogs) - sizeof(knownDialogs[0]));
        knownDialogs[KNOWN_DIALOGS - 1] = dialog;
        return;
    }
    knownDialogs[free] = dialog;
}

void dialogGone(AddCrewDialog *dialog)
{
    const int slot = dialog ? knownSlot(dialog) : -1;
    if (slot >= 0) knownDialogs[slot] = 0;
}

bool onCrewInput(void *, char *answer, void *dialogData)
{
    if (!dialogData || knownSlot(dialogData) < 0) return true; // nobody waits for this answer
    if (!answer) return false;
    const size_t length = boundedLength(answer, DIALOG_ANSWER_MAX);
    if (length < (size_t)DIALOG_ANSWER_MIN || length > (size_t)DIALOG_ANSWER_MAX) return false;

    AddCrewDialog &dialog = *static_cast<AddCrewDialog *>(dialogData);
    switch (dialog.step) {
    case DIALOG_NAME_OPEN:
        if (!holdsLetterOrDigit(answer)) {
            dialog.nameRefused = 1;
            return false;
        }
        dialog.step = DIALOG_AGE_TO_OPEN;
        copyCut(dialog.enteredName, sizeof(dialog.enteredName), answer, DIALOG_ANSWER_MAX);
        break;
    case DIALOG_AGE_OPEN:
        dialog.step = DIALOG_FUNCTION_TO_OPEN;
        copyCut(dialog.enteredAge, sizeof(dialog.enteredAge), answer, DIALOG_ANSWER_MAX);
        break;
    case DIALOG_FUNCTION_OPEN:
        dialog.step = DIALOG_COMPLETE;
        copyCut(dialog.enteredFunction, sizeof(dialog.enteredFunction), answer, DIALOG_ANSWER_MAX);
        break;
    default:
        break; // a box the dialog no longer waits for
    }
    return true;
}

int dialogAge(const char *answer)
{
    // Leading digits only: a sign or a blank before them ends the number at once (none gives 0).
    // Digits beyond the limit cannot overflow, they only keep the value at the top.
    long value = 0;
    for (const char *c = answer; *c >= '0' && *c <= '9'; ++c)
        if (value < 1000000) value = value * 10 + (*c - '0');
    if (value < DIALOG_AGE_MIN) return DIALOG_AGE_MIN;
    if (value > DIALOG_AGE_MAX) return DIALOG_AGE_MAX;
    return (int)value;
}
