// The buffered-key handler: one table of key commands, looked up by key code. The vessel keys move
// the gear, the canopies and the airbrake and change the cockpit view; the crew keys call the crew
// commands (vessel/crew/CrewCommands.cpp).
#include "../RUDERO.h"
#include "../crew/CrewCommands.h"

namespace
{

enum class Modifiers {
    ANY,           // acts whatever Shift, Ctrl or Alt are held
    NO_SHIFT_CTRL, // does nothing (and returns 0) while either Shift or either Ctrl is held
};

// A row names each of its fields (onKey(..).unlessShiftOrCtrl().does(..).usedUp()), so that a field
// added later needs a default here and no change to the rows that do not use it.
struct KeyCommand {
    DWORD key = 0;
    Modifiers modifiers = Modifiers::ANY;
    void (*action)(RUDERO &vessel) = nullptr;
    int result = 0; // 1: the key is used up; 0: the host goes on to handle it too

    constexpr KeyCommand unlessShiftOrCtrl() const
    {
        KeyCommand row = *this;
        row.modifiers = Modifiers::NO_SHIFT_CTRL;
        return row;
    }
    constexpr KeyCommand does(void (*what)(RUDERO &vessel)) const
    {
        KeyCommand row = *this;
        row.action = what;
        return row;
    }
    constexpr KeyCommand usedUp() const
    {
        KeyCommand row = *this;
        row.result = 1;
        return row;
    }
    constexpr KeyCommand passedOn() const
    {
        KeyCommand row = *this;
        row.result = 0;
        return row;
    }
};

constexpr KeyCommand onKey(DWORD key)
{
    KeyCommand row;
    row.key = key;
    return row;
}

void toggleGear(RUDERO &v)
{
    v.gearState = toggledDoorState(v.gearState);
}
void toggleFrontCanopy(RUDERO &v)
{
    v.canopy1State = toggledDoorState(v.canopy1State);
}
void toggleRearCanopy(RUDERO &v)
{
    v.canopy2State = toggledDoorState(v.canopy2State);
}

// The airbrake has no travel: its panels and its drag jump between in (0) and out (1).
void toggleAirbrake(RUDERO &v)
{
    v.airbrakeSetting = v.airbrakeSetting == 0.0 ? 1.0 : 0.0;
}

void nextCockpitView(RUDERO &v)
{
    v.cockpitViewIndex++;
    if (v.cockpitViewIndex > 1) v.cockpitViewIndex = 0;
    v.applyCockpitView(v.cockpitViewIndex);
}

constexpr KeyCommand KEY_COMMANDS[] = {
    onKey(OAPI_KEY_G).does(toggleGear).passedOn(),
    onKey(OAPI_KEY_K).does(toggleFrontCanopy).passedOn(),
    onKey(OAPI_KEY_J).does(toggleRearCanopy).passedOn(),
    onKey(OAPI_KEY_B).does(toggleAirbrake).passedOn(),
    onKey(OAPI_KEY_V).does(nextCockpitView).usedUp(),
    // Crew keys, and D for the crew airlock
    onKey(OAPI_KEY_E).unlessShiftOrCtrl().does(evaOrTransferKey).usedUp(),
    onKey(OAPI_KEY_1).unlessShiftOrCtrl().does(selectNextCrewKey).usedUp(),
    onKey(OAPI_KEY_2).unlessShiftOrCtrl().does(selectPreviousCrewKey).usedUp(),
    onKey(OAPI_KEY_S).does(crewInfoKey).usedUp(),
    onKey(OAPI_KEY_ESCAPE).unlessShiftOrCtrl().does(ejectCrewKey).usedUp(),
    onKey(OAPI_KEY_C).does(changeEvaMeshKey).usedUp(),
    onKey(OAPI_KEY_M).unlessShiftOrCtrl().does(startAddCrewKey).passedOn(),
    onKey(OAPI_KEY_D).unlessShiftOrCtrl().does(toggleAirlockKey).usedUp(),
};

const KeyCommand *findKeyCommand(DWORD key)
{
    for (const KeyCommand &command : KEY_COMMANDS)
        if (command.key == key) return &command;
    return nullptr;
}

bool shiftOrCtrlHeld(const char *kstate)
{
    return KEYDOWN(kstate, OAPI_KEY_LSHIFT) || KEYDOWN(kstate, OAPI_KEY_RSHIFT) ||
           KEYDOWN(kstate, OAPI_KEY_LCONTROL) || KEYDOWN(kstate, OAPI_KEY_RCONTROL);
}

} // namespace

int RUDERO::clbkConsumeBufferedKey(DWORD key, bool down, char *kstate)
{
    if (!down) return 0; // releases never act
    const KeyCommand *command = findKeyCommand(key);
    if (!command) return 0;
    if (command->modifiers == Modifiers::NO_SHIFT_CTRL && shiftOrCtrlHeld(kstate)) return 0;
    command->action(*this);
    return command->result;
}
