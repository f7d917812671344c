#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace loomkit {

// The screen's DC while the object lives.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
};

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};

// A bitmap the library made for its own use and deletes.
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

// Throws std::runtime_error when the window system made none.
inline OwnedBitmap owned(HBITMAP bitmap) {
    if (bitmap == nullptr) throw std::runtime_error("no bitmap");
    return OwnedBitmap(bitmap);
}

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

}  // namespace loomkit
