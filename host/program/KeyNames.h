// KeyNames.h: key names as scripts write them (the OAPI_KEY_ suffixes: G, K, ESCAPE, 1, ...).
#ifndef HEADLESS_KEYNAMES_H
#define HEADLESS_KEYNAMES_H

#include <string>

namespace headless
{

// The key code for a name, compared without regard to case; -1 for an unknown name.
int keyCode(const std::string &name);

} // namespace headless

#endif // HEADLESS_KEYNAMES_H
