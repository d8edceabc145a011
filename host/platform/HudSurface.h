// HudSurface.h: a device context the host hands to a vessel's clbkDrawHUD, and what was drawn on it.
//
// On Windows it is a real GDI memory device context over a 32-bit bitmap (white text on black, a
// fixed font); on Linux TextOutA records each call in it. On both, every TextOutA call made on it
// by a module is listed by texts() (on Windows once the module's calls are routed here with
// routeModuleTextOut), and inkIn() tells whether anything was drawn inside a rectangle.
#ifndef HOST_PLATFORM_HUDSURFACE_H
#define HOST_PLATFORM_HUDSURFACE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "host/HostApi.h"

namespace host
{

// One TextOutA call: where it was drawn and its characters.
struct HudText {
    int x = 0;
    int y = 0;
    std::string text;
};

class HOSTAPI HudSurface
{
public:
    // Character cell of the fixed font, used where the drawing is not real (Linux).
    static const int CELL_WIDTH = 8;
    static const int CELL_HEIGHT = 16;

    HudSurface(int width, int height);
    ~HudSurface();
    HudSurface(const HudSurface &) = delete;
    HudSurface &operator=(const HudSurface &) = delete;

    int width() const;
    int height() const;
    HDC dc();

    // The TextOutA calls made on dc() since construction or the last clear(), in order.
    std::vector<HudText> texts() const;
    // Forgets the texts and blanks the pixels, as at the start of a new frame.
    void clear();
    // Forgets the texts only, for a watcher that reads no pixels: one surface then serves every
    // frame without the cost of blanking it.
    void forgetTexts();

    // Whether anything but background lies in the rectangle [left, right) x [top, bottom).
    // On Linux each recorded text covers one character cell per character from its x, y.
    bool inkIn(int left, int top, int right, int bottom) const;

#ifdef _WIN32
    // The pixel at x, y as 0x00RRGGBB; 0 outside the surface.
    std::uint32_t pixel(int x, int y) const;
#endif

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

#ifdef _WIN32
// Routes a loaded module's TextOutA calls through the host, so that texts() sees what the module
// draws on a HudSurface; the drawing itself still happens. False when the module does not import
// TextOutA (it then draws nothing on a HUD). Linux needs no such step.
HOSTAPI bool routeModuleTextOut(HMODULE module);
#endif

} // namespace host

#endif // HOST_PLATFORM_HUDSURFACE_H
