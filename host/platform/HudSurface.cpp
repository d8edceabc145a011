// HudSurface.cpp: the HUD drawing surface: a recording one on Linux, a GDI bitmap on Windows.
#include "host/platform/HudSurface.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <mutex>
#else
#include "host/platform/DeviceContext.h"
#endif

namespace host
{

namespace
{

// Keeps the text drawn through an HDC so that it can be read back, and tells whether a rectangle
// holds ink. Without GDI, Impl is itself the object the HDC points to: textOut stores each call
// and inkIn works from the stored texts. With GDI, the constructor builds a memory device context
// over a bitmap and lists the surface in surfaces. Once routeModuleTextOut has redirected a
// module's import, its calls reach routedTextOut, which draws and then stores the text on the
// surface with that device context; there inkIn reads pixels.
int atLeastOne(int n)
{
    // Zero and negative sizes become 1, so a surface of -5 by 0 is 1 by 1.
    return n > 0 ? n : 1;
}

} // namespace

#ifndef _WIN32

struct HudSurface::Impl : HDC__ {
    int width = 1, height = 1;
    std::vector<HudText> texts;

    void textOut(int x, int y, const char *text, int length) override
    {
        HudText t;
        t.x = x;
        t.y = y;
        // The length alone bounds the text, so it needs no terminator.
        t.text.assign(text, static_cast<size_t>(length));
        texts.push_back(t);
    }
};

HudSurface::HudSurface(int width, int height) : impl_(new Impl)
{
    impl_->width = atLeastOne(width);
    impl_->height = atLeastOne(height);
}

HudSurface::~HudSurface() = default;

HDC HudSurface::dc()
{
    // The handle points into impl_ and is valid only while the surface lives.
    return impl_.get();
}

void HudSurface::clear()
{
    impl_->texts.clear();
}

bool HudSurface::inkIn(int left, int top, int right, int bottom) const
{
    // Clipping to the surface means text beyond its edges counts as no ink.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, impl_->width);
    bottom = std::min(bottom, impl_->height);
    if (left >= right || top >= bottom) return false;
    for (const HudText &t : impl_->texts) {
        // Blanks leave no ink; every other character fills its cell.
        for (size_t i = 0; i < t.text.size(); ++i) {
            if (t.text[i] == ' ') continue;
            int x0 = t.x + static_cast<int>(i) * CELL_WIDTH, y0 = t.y;
            // Edges that only touch do not overlap: with t.x = 10, character 2 covers x from 26 up
            // to 34, so a rectangle with left = 33 meets it and one with left = 34 does not.
            if (x0 < right && x0 + CELL_WIDTH > left && y0 < bottom && y0 + CELL_HEIGHT > top) return true;
        }
    }
    return false;
}

#else // _WIN32

struct HudSurface::Impl {
    int width = 1, height = 1;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    HGDIOBJ oldFont = nullptr;
    // This memory belongs to the bitmap and goes with it; it is not freed separately.
    std::uint32_t *bits = nullptr;
    std::vector<HudText> texts;
};

namespace
{

// The surfaces that exist, so that a routed TextOutA call finds the one it draws on.
std::mutex surfacesLock;
// The pointers are not owned: the constructor adds one and the destructor takes it out, both under
// surfacesLock.
std::vector<HudSurface::Impl *> surfaces;

BOOL WINAPI routedTextOut(HDC hdc, int x, int y, LPCSTR text, int length)
{
    // Drawing comes first, so a call that GDI refuses leaves no text behind.
    BOOL drawn = TextOutA(hdc, x, y, text, length);
    if (drawn) {
        std::lock_guard<std::mutex> guard(surfacesLock);
        for (HudSurface::Impl *s : surfaces) {
            // Text for any other device context is drawn but not stored.
            if (s->dc != hdc) continue;
            HudText t;
            t.x = x;
            t.y = y;
            t.text.assign(text, static_cast<size_t>(length));
            s->texts.push_back(t);
        }
    }
    return drawn;
}

} // namespace

HudSurface::HudSurface(int width, int height) : impl_(new Impl)
{
    impl_->width = atLeastOne(width);
    impl_->height = atLeastOne(height);
    impl_->dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = impl_->width;
    info.bmiHeader.biHeight = -impl_->height; // rows from the top, like the HUD's coordinates
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    impl_->bitmap = CreateDIBSection(impl_->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    impl_->bits = static_cast<std::uint32_t *>(bits);
    // From here on, drawing on the device context lands in bits. The replaced objects are kept for
    // the destructor.
    if (impl_->dc && impl_->bitmap) {
        impl_->oldBitmap = SelectObject(impl_->dc, impl_->bitmap);
        impl_->oldFont = SelectObject(impl_->dc, GetStockObject(ANSI_FIXED_FONT));
        SetTextColor(impl_->dc, RGB(255, 255, 255));
        SetBkMode(impl_->dc, TRANSPARENT);
    }
    clear();
    std::lock_guard<std::mutex> guard(surfacesLock);
    surfaces.push_back(impl_.get());
}

HudSurface::~HudSurface()
{
    {
        std::lock_guard<std::mutex> guard(surfacesLock);
        // Leaving the list comes before the teardown, so routedTextOut cannot find a surface that
        // is half destroyed.
        surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), impl_.get()), surfaces.end());
    }
    if (impl_->dc) {
        // The old objects go back first because GDI does not delete a bitmap that is still
        // selected into a device context.
        if (impl_->oldFont) SelectObject(impl_->dc, impl_->oldFont);
        if (impl_->oldBitmap) SelectObject(impl_->dc, impl_->oldBitmap);
        DeleteDC(impl_->dc);
    }
    if (impl_->bitmap) DeleteObject(impl_->bitmap);
}

HDC HudSurface::dc()
{
    return impl_->dc;
}

void HudSurface::clear()
{
    impl_->texts.clear();
    // Drawing still queued in GDI has to land before the blanking, or it could show up afterwards.
    GdiFlush();
    if (impl_->bits)
        std::memset(impl_->bits, 0,
                    sizeof(std::uint32_t) * static_cast<size_t>(impl_->width) * impl_->height);
}

std::uint32_t HudSurface::pixel(int x, int y) const
{
    if (!impl_->bits || x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return 0;
    GdiFlush(); // GDI may still hold drawing back
    // Rows of 32-bit pixels have no padding: at width 256, x = 3, y = 2 is element 515. The mask
    // drops the unused top byte.
    return impl_->bits[static_cast<size_t>(y) * impl_->width + x] & 0xFFFFFFu;
}

bool HudSurface::inkIn(int left, int top, int right, int bottom) const
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, impl_->width);
    bottom = std::min(bottom, impl_->height);
    // An empty or inverted rectangle runs no iteration and gives false.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (pixel(x, y) != 0) return true;
    return false;
}

bool routeModuleTextOut(HMODULE module)
{
    // A module handle is the address where the image is mapped, so the offsets in its headers are
    // added to it.
    BYTE *base = reinterpret_cast<BYTE *>(module);
    if (!base) return false;
    IMAGE_DOS_HEADER *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return false;
    IMAGE_NT_HEADERS *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) return false;
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return false;
    // The module calls TextOutA through its import table: pointing that entry here lets the
    // host see the call, which then goes on to the real one.
    for (IMAGE_IMPORT_DESCRIPTOR *lib =
             reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         lib->Name; ++lib) {
        if (lstrcmpiA(reinterpret_cast<char *>(base + lib->Name), "gdi32.dll") != 0) continue;
        if (!lib->OriginalFirstThunk) continue; // names no longer known: nothing to match
        // The two arrays run in parallel: names keeps what was imported, slots holds the addresses
        // the module calls through.
        IMAGE_THUNK_DATA *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + lib->OriginalFirstThunk);
        IMAGE_THUNK_DATA *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + lib->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            IMAGE_IMPORT_BY_NAME *byName =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<char *>(byName->Name), "TextOutA") != 0) continue;
            DWORD protection;
            // The import table may be write-protected, so the page is opened for the write and its
            // old protection put back. If it cannot be opened, the entry stays as it was.
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection))
                return false;
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(&routedTextOut);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

#endif // _WIN32

void HudSurface::forgetTexts()
{
    // The pixels stay, so with GDI inkIn still sees earlier drawing until clear() runs.
    impl_->texts.clear();
}

int HudSurface::width() const
{
    return impl_->width;
}
int HudSurface::height() const
{
    return impl_->height;
}

std::vector<HudText> HudSurface::texts() const
{
    // The caller gets a copy, which later drawing or clearing does not change.
    return impl_->texts;
}

} // namespace host
