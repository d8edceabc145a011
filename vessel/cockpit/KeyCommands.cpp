// The buffered-key handler: one table of key commands, looked up by key code. The vessel keys move
// the gear, the canopies and the airbrake and change the cockpit view; the crew keys call the crew
// commands (crew/CrewCommands.cpp).
#include "../RUDERO.h"
#include "../../crew/CrewCommands.h"

namespace
{

enum class Modifiers {
    ANY,           // acts whatever Shift, Ctrl or Alt are held
    NO_SHIFT_CTRL, // does nothing (and returns 0) while either Shift or either Ctrl is held
};

struct KeyCommand {
    DWORD key;
    Modifiers modifiers;
    void (*action)(RUDERO &vessel);
    int result; // 1: the key is used up; 0: the host goes on to handle it too
};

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
    {OAPI_KEY_G, Modifiers::ANY, toggleGear, 0},
    {OAPI_KEY_K, Modifiers::ANY, toggleFrontCanopy, 0},
    {OAPI_KEY_J, Modifiers::ANY, toggleRearCanopy, 0},
    {OAPI_KEY_B, Modifiers::ANY, toggleAirbrake, 0},
    {OAPI_KEY_V, Modifiers::ANY, nextCockpitView, 1},
    // Crew keys, and D for the crew airlock
    {OAPI_KEY_E, Modifiers::NO_SHIFT_CTRL, evaOrTransferKey, 1},
    {OAPI_KEY_1, Modifiers::NO_SHIFT_CTRL, selectNextCrewKey, 1},
    {OAPI_KEY_2, Modifiers::NO_SHIFT_CTRL, selectPreviousCrewKey, 1},
    {OAPI_KEY_S, Modifiers::ANY, crewInfoKey, 1},
    {OAPI_KEY_ESCAPE, Modifiers::NO_SHIFT_CTRL, ejectCrewKey, 1},
    {OAPI_KEY_C, Modifiers::ANY, changeEvaMeshKey, 1},
    {OAPI_KEY_M, Modifiers::NO_SHIFT_CTRL, startAddCrewKey, 0},
    {OAPI_KEY_D, Modifiers::NO_SHIFT_CTRL, toggleAirlockKey, 1},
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
