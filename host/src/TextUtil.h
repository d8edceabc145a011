// TextUtil.h: small text helpers of the host: case folding, trimming, printf-style formatting.
#ifndef HOST_TEXTUTIL_H
#define HOST_TEXTUTIL_H

#include <string>

namespace host
{

std::string upper(const std::string &s);
bool equalsNoCase(const std::string &a, const std::string &b);
std::string trim(const std::string &s);
std::string format(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace host

#endif // HOST_TEXTUTIL_H
