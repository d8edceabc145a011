// The store of kept crew lines: one block of text that grows as lines are kept.
#include "KeptCrewLines.h"

#include <stdlib.h>
#include <string.h>

namespace
{

const size_t FIRST_CAPACITY = 512;

bool heldAsBlank(unsigned char c)
{
    return c <= ' ' || c == 0x7F;
}

} // namespace

KeptCrewLines::~KeptCrewLines()
{
    free(text);
}

bool KeptCrewLines::keep(const char *value, size_t length)
{
    // A scenario line holds no line break, and the reader skips the blanks around the value:
    // control characters are held as blanks, and blanks at either end are not held.
    while (length > 0 && heldAsBlank((unsigned char)value[0])) {
        value++;
        length--;
    }
    while (length > 0 && heldAsBlank((unsigned char)value[length - 1]))
        length--;
    if (length == 0) return false;
    if (used + length + 1 > capacity) {
        size_t grown = capacity ? capacity : FIRST_CAPACITY;
        while (used + length + 1 > grown)
            grown *= 2;
        char *more = (char *)realloc(text, grown);
        if (!more) return false;
        text = more;
        capacity = grown;
    }
    char *at = text + used;
    for (size_t i = 0; i < length; i++)
        at[i] = heldAsBlank((unsigned char)value[i]) ? ' ' : value[i];
    at[length] = '\0';
    used += length + 1;
    lines += 1;
    return true;
}

void KeptCrewLines::writeAll(FILEHANDLE scn, const char *key) const
{
    char item[16];
    strncpy(item, key, sizeof(item) - 1);
    item[sizeof(item) - 1] = '\0';
    for (size_t at = 0; at < used; at += strlen(text + at) + 1)
        oapiWriteScenario_string(scn, item, text + at);
}

void KeptCrewLines::clear()
{
    used = 0;
    lines = 0;
}
