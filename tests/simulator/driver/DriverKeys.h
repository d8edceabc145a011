// DriverKeys.h: the keys a KEY line may name, and how the trace writes the modifiers held with one.
#pragma once

#include <windows.h>

namespace driver
{

// The key code for a letter A-Z, a digit 0-9, a key name without its OAPI_KEY_ prefix (LBRACKET,
// ESCAPE, ...) or a code written 0xNN, compared without regard to case. False for anything else.
bool keyByName(const char *name, DWORD &code);

// The HOLD_ bit of a modifier word (SHIFT, CTRL, ALT, without regard to case); 0 for anything else.
int modifierByName(const char *name);

// The modifiers as the trace writes them: "SHIFT+CTRL", or "-" for none. Fills text, which holds 16.
const char *modifierText(int modifiers, char *text);

// Fills the 256 bytes of a key-state buffer as the simulator does while the key and the modifiers
// are held: 0x80 at each held key, 0 elsewhere.
void fillKeyState(char *kstate, DWORD key, int modifiers);

// An ASCII letter in upper case, any other character as it is; two words equal without regard to
// the case of their ASCII letters.
char upperAscii(char c);
bool sameNoCase(const char *a, const char *b);

} // namespace driver
