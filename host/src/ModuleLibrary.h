// ModuleLibrary.h: loading a module file and finding its entry points (dlopen / LoadLibraryA).
#ifndef HOST_MODULELIBRARY_H
#define HOST_MODULELIBRARY_H

#include <string>

namespace host
{

void *openLibrary(const std::string &path, std::string &error);
void *librarySymbol(void *library, const char *name);
void closeLibrary(void *library);

} // namespace host

#endif // HOST_MODULELIBRARY_H
