// DriverKeys.cpp: the driver's own table of key names, the simulator's key codes by their SDK names.
#include "DriverKeys.h"
#include "DriverPlan.h"

#include "OrbiterAPI.h"

#include <stdlib.h>
#include <string.h>

namespace driver
{

namespace
{

// Turns the words of a scenario line into key codes and modifier bits, and those back into trace
// text and a key-state buffer. keyByName searches the table below and then tries the 0xNN form,
// while modifierByName compares fixed words; both rely on sameNoCase, and so on upperAscii, for
// their matching. The HOLD_ bits from modifierByName are what modifierText and fillKeyState later
// take apart.
struct KeyName {
    const char *name;
    DWORD code;
};

// The operands of # and ## are not macro-expanded, so KEY(A) gives "A" and OAPI_KEY_A even if a
// header defines a macro named A.
#define KEY(n)                                                                                               \
    {                                                                                                        \
#n, OAPI_KEY_##n                                                                                     \
    }
// clang-format off
const KeyName KEYS[] = {
    KEY(ESCAPE), KEY(1), KEY(2), KEY(3), KEY(4), KEY(5), KEY(6), KEY(7), KEY(8), KEY(9), KEY(0),
    KEY(MINUS), KEY(EQUALS), KEY(BACK), KEY(TAB),
    KEY(Q), KEY(W), KEY(E), KEY(R), KEY(T), KEY(Y), KEY(U), KEY(I), KEY(O), KEY(P),
    KEY(LBRACKET), KEY(RBRACKET), KEY(RETURN), KEY(LCONTROL),
    KEY(A), KEY(S), KEY(D), KEY(F), KEY(G), KEY(H), KEY(J), KEY(K), KEY(L),
    KEY(SEMICOLON), KEY(APOSTROPHE), KEY(GRAVE), KEY(LSHIFT), KEY(BACKSLASH),
    KEY(Z), KEY(X), KEY(C), KEY(V), KEY(B), KEY(N), KEY(M),
    KEY(COMMA), KEY(PERIOD), KEY(SLASH), KEY(RSHIFT), KEY(MULTIPLY), KEY(LALT), KEY(SPACE),
    KEY(RCONTROL), KEY(RALT),
};
// clang-format on
#undef KEY

// Plain ranges also work for negative char values, which isxdigit does not accept.
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (upperAscii(c) >= 'A' && upperAscii(c) <= 'F');
}

} // namespace

// The table goes first, so "1" means the key OAPI_KEY_1 and not code 1. When nothing matches, code
// is left as it was.
bool keyByName(const char *name, DWORD &code)
{
    for (const KeyName &k : KEYS)
        if (sameNoCase(k.name, name)) {
            code = k.code;
            return true;
        }
    // 0xNN: one or two hex digits, a code of the 256 a key state holds.
    if (name[0] == '0' && (name[1] == 'x' || name[1] == 'X') && isHexDigit(name[2]) &&
        (!name[3] || (isHexDigit(name[3]) && !name[4]))) {
        // "0x1E" gives 30. Two digits reach 255 at most, so the code is a valid index into the key
        // state.
        code = (DWORD)strtoul(name + 2, 0, 16);
        return true;
    }
    return false;
}

int modifierByName(const char *name)
{
    if (sameNoCase(name, "SHIFT")) return HOLD_SHIFT;
    if (sameNoCase(name, "CTRL")) return HOLD_CTRL;
    if (sameNoCase(name, "ALT")) return HOLD_ALT;
    return 0;
}

const char *modifierText(int modifiers, char *text)
{
    // strcat needs a terminated string to add to, and the empty start also tells whether a "+" is
    // due.
    text[0] = 0;
    if (modifiers & HOLD_SHIFT) strcat(text, "SHIFT");
    if (modifiers & HOLD_CTRL) strcat(text, text[0] ? "+CTRL" : "CTRL");
    if (modifiers & HOLD_ALT) strcat(text, text[0] ? "+ALT" : "ALT");
    if (!text[0]) strcpy(text, "-");
    return text;
}

void fillKeyState(char *kstate, DWORD key, int modifiers)
{
    memset(kstate, 0, 256);
    // A code of 256 or more would write past the buffer, so it marks no byte; the modifiers are
    // still set.
    if (key < 256) kstate[key] = (char)0x80;
    // The left-hand keys, as a pilot's hand holds them.
    if (modifiers & HOLD_SHIFT) kstate[OAPI_KEY_LSHIFT] = (char)0x80;
    if (modifiers & HOLD_CTRL) kstate[OAPI_KEY_LCONTROL] = (char)0x80;
    if (modifiers & HOLD_ALT) kstate[OAPI_KEY_LALT] = (char)0x80;
}

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

bool sameNoCase(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
        if (upperAscii(*a) != upperAscii(*b)) return false;
    // The loop stops at the shorter word's end, so "ALT" and "ALTS" agree up to there and are told
    // apart here.
    return !*a && !*b;
}

} // namespace driver
