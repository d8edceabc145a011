// KeyNames.cpp: the table of key names and codes scripts may use.
#include "KeyNames.h"

#include "OrbiterAPI.h"

namespace headless
{

namespace
{

// One key as a script names it, with its code from the simulator's API.
struct KeyName {
    const char *name;
    int code;
};

// Makes name and code from one word, so they cannot drift apart: KEY(G) becomes {"G", OAPI_KEY_G}.
// The word must be the exact suffix of an OAPI_KEY_ constant, or the table does not compile.
#define KEY(n)                                                                                               \
    {                                                                                                        \
#n, OAPI_KEY_##n                                                                                     \
    }
constexpr KeyName KEYS[] = {
    KEY(ESCAPE),    KEY(1),        KEY(2),      KEY(3),         KEY(4),          KEY(5),        KEY(6),
    KEY(7),         KEY(8),        KEY(9),      KEY(0),         KEY(MINUS),      KEY(EQUALS),   KEY(BACK),
    KEY(TAB),       KEY(Q),        KEY(W),      KEY(E),         KEY(R),          KEY(T),        KEY(Y),
    KEY(U),         KEY(I),        KEY(O),      KEY(P),         KEY(LBRACKET),   KEY(RBRACKET), KEY(RETURN),
    KEY(LCONTROL),  KEY(A),        KEY(S),      KEY(D),         KEY(F),          KEY(G),        KEY(H),
    KEY(J),         KEY(K),        KEY(L),      KEY(SEMICOLON), KEY(APOSTROPHE), KEY(GRAVE),    KEY(LSHIFT),
    KEY(BACKSLASH), KEY(Z),        KEY(X),      KEY(C),         KEY(V),          KEY(B),        KEY(N),
    KEY(M),         KEY(COMMA),    KEY(PERIOD), KEY(SLASH),     KEY(RSHIFT),     KEY(MULTIPLY), KEY(LALT),
    KEY(SPACE),     KEY(RCONTROL), KEY(RALT),
};
#undef KEY

// Only b is folded to upper case, so a has to be upper case already, as the names in KEYS are. A
// lower-case table entry would never match.
bool sameNoCase(const char *a, const std::string &b)
{
    size_t i = 0;
    for (; a[i] && i < b.size(); i++) {
        char x = a[i], y = b[i];
        if (y >= 'a' && y <= 'z') y = (char)(y - 'a' + 'A');
        if (x != y) return false;
    }
    // Both texts must end together; otherwise "RETURN" would match "RET", or the other way round.
    return !a[i] && i == b.size();
}

} // namespace

// Scans the table from the front. The result -1 is the mark callers test for with code < 0, before
// they turn the code into a DWORD.
int keyCode(const std::string &name)
{
    for (const KeyName &k : KEYS)
        if (sameNoCase(k.name, name)) return k.code;
    return -1;
}

} // namespace headless
