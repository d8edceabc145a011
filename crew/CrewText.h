// Small text helpers of the crew client: bounded copies into its fixed-size text fields, and what
// names and function codes may hold.
#pragma once

#include <stddef.h>

// Copies at most maxChars characters of source (and never more than fits) into a field of
// fieldSize bytes, always terminated. A null source gives the empty text.
inline void copyCut(char *field, size_t fieldSize, const char *source, size_t maxChars)
{
    if (fieldSize == 0) return;
    if (maxChars > fieldSize - 1) maxChars = fieldSize - 1;
    size_t n = 0;
    if (source)
        for (; n < maxChars && source[n]; ++n)
            field[n] = source[n];
    field[n] = '\0';
}

// Length of a text, but counting no further than limit + 1: enough to tell "longer than limit".
inline size_t boundedLength(const char *text, size_t limit)
{
    size_t n = 0;
    while (n <= limit && text[n])
        ++n;
    return n;
}

inline bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A name keeps only letters, digits and blanks: one without a letter or digit names nobody.
inline bool holdsLetterOrDigit(const char *text)
{
    for (; text && *text; ++text)
        if (isAsciiAlnum(*text)) return true;
    return false;
}

// A function code travels in the scenario line between "-" separators, in walker and carrier names
// (where blanks become "_" and "_" comes back as a blank) and through the host's vessel names: only
// ASCII letters and digits survive every one of these journeys unchanged, so a code holds nothing
// else. Takes the letters and digits among the first length characters of code (a null code is
// empty), at most maxChars of them, into a field of fieldSize bytes, always terminated.
inline void copyFunctionCode(char *field, size_t fieldSize, const char *code, size_t length, size_t maxChars)
{
    if (fieldSize == 0) return;
    size_t n = 0;
    for (size_t i = 0; code && i < length && code[i] && n < maxChars && n + 1 < fieldSize; ++i)
        if (isAsciiAlnum(code[i])) field[n++] = code[i];
    field[n] = '\0';
}
