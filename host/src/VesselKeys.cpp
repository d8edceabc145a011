// VesselKeys.cpp: VESSEL::SendBufferedKey, a key press handed to a vessel as if the pilot made it.
#include <cstring>

#include "SimulationImpl.h"
#include "VesselAPI.h"

int VESSEL::SendBufferedKey(DWORD key, bool down, char *kstate)
{
    if (!vessel) return 0;
    vessel->log("SendBufferedKey", {(double)key, down ? 1.0 : 0.0});
    if (vessel->deleted || !vessel->callbacks) return 0; // a plain VESSEL takes no keys
    // Without a key state from the caller, only the key itself is held.
    char own[256];
    if (!kstate) {
        memset(own, 0, sizeof(own));
        if (down && key < sizeof(own)) own[key] = (char)0x80;
        kstate = own;
    }
    host::CallbackScope s(vessel->sim.impl(), vessel);
    return vessel->callbacks->clbkConsumeBufferedKey(key, down, kstate);
}
