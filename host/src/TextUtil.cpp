// TextUtil.cpp: small text helpers of the host.
#include "TextUtil.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace host
{

// Folds case, trims blanks and formats text into std::string. Case folding touches only a to z, so
// it does not depend on the locale and leaves other bytes alone.
static char upperChar(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

std::string upper(const std::string &s)
{
    std::string r = s;
    for (char &c : r)
        c = upperChar(c);
    return r;
}

bool equalsNoCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here, since there is no last character to cut at.
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string format(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    // The measuring call uses up ap, so the writing call needs its own copy.
    va_copy(ap2, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out;
    if (n > 0) {
        // One more than n, for the terminator that vsnprintf writes and out leaves off.
        std::vector<char> buf((size_t)n + 1);
        vsnprintf(buf.data(), buf.size(), fmt, ap2);
        out.assign(buf.data(), (size_t)n);
    }
    va_end(ap2);
    return out;
}

} // namespace host
