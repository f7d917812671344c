#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace gdi {

// A window's DC while the object lives; the screen's when there is no window.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() { ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// A pen, brush, font or bitmap made for one's own use and deleted with its owner.
template <typename Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ObjectDeleter>;
using OwnedBitmap = Owned<HBITMAP>;
using OwnedBrush = Owned<HBRUSH>;
using OwnedFont = Owned<HFONT>;

// Throws std::runtime_error when the window system made none.
inline OwnedBitmap owned(HBITMAP bitmap) {
    if (bitmap == nullptr) throw std::runtime_error("no bitmap");
    return OwnedBitmap(bitmap);
}

// An object selected into a DC until the object goes, when the one it replaced comes back.
// Selecting no object changes nothing.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~Selected() {
        if (previous_ != nullptr) SelectObject(dc_, previous_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory DC compatible with another one, holding the bitmap until it goes; the bitmap must
// outlive it. Throws std::runtime_error when the DC cannot be made or cannot take the bitmap
// (a bitmap lives in one DC at a time).
class MemoryDc {
public:
    MemoryDc(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)) {
        if (dc_ == nullptr) throw std::runtime_error("no memory DC");
        previous_ = SelectObject(dc_, bitmap);
        if (previous_ == nullptr) {
            DeleteDC(dc_);
            throw std::runtime_error("bitmap not selectable");
        }
    }
    ~MemoryDc() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace gdi
