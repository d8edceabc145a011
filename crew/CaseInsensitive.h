// Text comparisons that ignore the case of ASCII letters, as scenario keys and names are compared.
#pragma once

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

// True when text begins with key, compared over the key's length only.
inline bool hasPrefixIgnoringCase(const char *text, const char *key)
{
    for (; *key; ++text, ++key)
        if (asciiLower(*text) != asciiLower(*key)) return false;
    return true;
}

inline bool equalsIgnoringCase(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
        if (asciiLower(*a) != asciiLower(*b)) return false;
    return *a == *b;
}
