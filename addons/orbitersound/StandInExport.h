// StandInExport.h: how the stand-in exports a routine: plain C name, cdecl, as the add-on does.
#pragma once

#ifdef _WIN32
#define STANDIN_EXPORT extern "C" __declspec(dllexport)
#else
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
