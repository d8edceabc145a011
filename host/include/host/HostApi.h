// HostApi.h: export marker for the host's own C++ interface (tests and the headless program use it).
#ifndef HOST_HOSTAPI_H
#define HOST_HOSTAPI_H

#if defined(_WIN32)
#ifdef OAPI_IMPLEMENTATION
#define HOSTAPI __declspec(dllexport)
#else
#define HOSTAPI __declspec(dllimport)
#endif
#else
#define HOSTAPI __attribute__((visibility("default")))
#endif

#endif // HOST_HOSTAPI_H
