// DeviceContext.h: what an HDC points to on Linux, where there is no GDI: a surface that keeps
// what was drawn on it, so the drawing can be checked.
#ifndef HOST_PLATFORM_DEVICECONTEXT_H
#define HOST_PLATFORM_DEVICECONTEXT_H

#include <windows.h>

// The type HDC points to (windows.h only declares it). TextOutA hands its text here.
struct HDC__ {
    virtual ~HDC__() = default;
    virtual void textOut(int x, int y, const char *text, int length) = 0;
};

#endif // HOST_PLATFORM_DEVICECONTEXT_H
