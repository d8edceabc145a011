// text_out.cpp: TextOutA on Linux: the device context is a host surface that keeps the text.
#include <windows.h>

#include "host/platform/DeviceContext.h"

extern "C" __attribute__((visibility("default"))) BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int c)
{
    if (!hdc || c < 0 || (c > 0 && !text)) return FALSE;
    hdc->textOut(x, y, c > 0 ? text : "", c);
    return TRUE;
}
