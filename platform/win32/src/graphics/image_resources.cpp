/*
 * Loads bitmaps, icons and cursors from a module's resources or from files, and draws icons.
 * Either source is reduced to plain bytes, which read_bmp_file or read_icon_file turns into
 * pixels; the result is registered as a GDI object and answered as a handle. Shared icons also
 * pass through a map keyed by kind, module, name and size, so that a repeated load finds the
 * earlier handle. Drawing scales by picking the nearest lower source pixel and leaves the
 * destination alone where the mask is white.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <text/utf.h>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "../lasting_state.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "image_files.h"
#include "image_resources.h"

namespace win32 {
namespace {

// Stands in for a width or height of zero or less, and is the fixed size of the stock icon.
constexpr int default_icon_side = 32;

std::optional<std::vector<std::uint8_t>> file_bytes(LPCWSTR name) {
    // An integer resource id travels in the pointer itself and must not be read as a string, so it
    // is refused before the conversion.
    if (!name || IS_INTRESOURCE(name)) return std::nullopt;
    std::ifstream file(text::utf16_to_utf8(name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

std::optional<std::span<const std::uint8_t>> resource_bytes(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = FindResourceW(instance, name, type);
    if (!found) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, found)));
    if (!data) return std::nullopt;
    // The span views the resource where it lies, without a copy, so it must be used while the
    // module stays loaded. The callers here parse it at once.
    return std::span<const std::uint8_t>(data, SizeofResource(instance, found));
}

HBITMAP load_bitmap(HINSTANCE instance, LPCWSTR name, UINT flags) {
    std::optional<PixelBuffer> pixels;
    if (flags & LR_LOADFROMFILE) {
        if (const auto bytes = file_bytes(name)) pixels = read_bmp_file(*bytes);
    } else if (const auto bytes = resource_bytes(instance, name, RT_BITMAP)) {
        // Resource bytes go to the same reader as file bytes, so the resource has to be in the
        // form read_bmp_file takes.
        pixels = read_bmp_file(*bytes);
    }
    if (!pixels) return nullptr;
    return add_kind<HBITMAP>(Bitmap{std::move(*pixels)});
}

// A plain white square with a black frame stands for the system's own icons.
Icon stock_icon() {
    Icon icon{PixelBuffer(default_icon_side, default_icon_side, false, white_pixel),
              PixelBuffer(default_icon_side, default_icon_side, true, 0)};
    for (int each = 0; each < default_icon_side; ++each) {
        // Each turn sets one pixel on each of the four sides: turn 5 sets (5, 0), (5, 31), (0, 5)
        // and (31, 5). The mask is black throughout, so the white inside is opaque too.
        for (const auto& [x, y] : {std::pair{each, 0}, std::pair{each, default_icon_side - 1}, std::pair{0, each},
                                   std::pair{default_icon_side - 1, each}}) {
            icon.image.put(x, y, 0);
        }
    }
    return icon;
}

HICON add_icon(Icon icon, bool shared) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(add_object({std::move(icon), shared})));
}

// Where a kind of image lives in a module, and the type word of its file.
struct IconKind {
    LPCWSTR group_type;
    LPCWSTR single_type;
    IconFileType file_type;
};

// load_icon looks under the group type first and under the single type only when that finds
// nothing.
const IconKind icon_kind{RT_GROUP_ICON, RT_ICON, IconFileType::icon};
const IconKind cursor_kind{RT_GROUP_CURSOR, RT_CURSOR, IconFileType::cursor};

using IconKey = std::tuple<IconFileType, HINSTANCE, std::u16string, int, int>;

// Resource names match without regard to case, so they share an entry in any spelling; file
// names do not.
IconKey key_of(const IconKind& kind, HINSTANCE instance, LPCWSTR name, int width, int height, bool from_file) {
    // An integer id is written as text, so id 101 becomes "#101" and shares its entry with the
    // string name "#101".
    std::u16string text = IS_INTRESOURCE(name) ? u"#" + text::utf8_to_utf16(std::to_string(reinterpret_cast<std::uintptr_t>(name)))
                                               : std::u16string(name);
    if (!IS_INTRESOURCE(name) && !from_file) std::ranges::transform(text, text.begin(), ascii_upper<char16_t>);
    return {kind.file_type, instance, text, width, height};
}

HICON load_icon(HINSTANCE instance, LPCWSTR name, int width, int height, UINT flags, const IconKind& kind = icon_kind) {
    // The defaults are filled in before the key is built, so a load asking for 0 by 0 and one
    // asking for 32 by 32 share one entry.
    if (width <= 0) width = default_icon_side;
    if (height <= 0) height = default_icon_side;
    static std::map<IconKey, HICON>& shared_icons = lasting_state<std::map<IconKey, HICON>>();
    const bool shared = flags & LR_SHARED;
    const IconKey key = key_of(kind, instance, name, width, height, flags & LR_LOADFROMFILE);
    if (shared) {
        const auto found = shared_icons.find(key);
        // The map does not keep an icon alive, so the handle is checked to still name one. A stale
        // entry falls through to a fresh load, which overwrites it below.
        if (found != shared_icons.end() && find_kind<Icon>(found->second)) return found->second;
    }
    std::optional<Icon> icon;
    if (!instance && !(flags & LR_LOADFROMFILE)) {
        // No module means the system's own images. Any integer id gets the same stock picture,
        // whatever size was asked; a string name finds nothing and the load fails.
        if (IS_INTRESOURCE(name)) icon = stock_icon();
    } else if (flags & LR_LOADFROMFILE) {
        if (const auto bytes = file_bytes(name)) icon = read_icon_file(*bytes, width, height, kind.file_type);
    } else {
        auto bytes = resource_bytes(instance, name, kind.group_type);
        if (!bytes) bytes = resource_bytes(instance, name, kind.single_type);
        if (bytes) icon = read_icon_file(*bytes, width, height, kind.file_type);
    }
    // Failures are not remembered, so a later load of the same name tries again.
    if (!icon) return nullptr;
    const HICON made = add_icon(std::move(*icon), shared);
    if (shared) shared_icons[key] = made;
    return made;
}

}  // namespace

HCURSOR load_cursor_resource(HINSTANCE instance, LPCWSTR name) {
    // Zero sizes select the 32 by 32 default.
    return load_icon(instance, name, 0, 0, LR_SHARED, cursor_kind);
}

bool draw_icon_in(HDC dc, HICON icon, const RECT& box) {
    const Icon* found = find_kind<Icon>(icon);
    const auto canvas = canvas_of(dc);
    if (!found || !canvas) return false;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    for (int y = 0; y < height; ++y) {
        // A 32 pixel high icon in a box 16 high takes row 10 for y = 5. As y stays below height,
        // the result stays inside the image. An empty or inverted box never enters the loops, so
        // nothing is divided by zero and the call still answers true.
        const int from_y = y * found->image.height / height;
        for (int x = 0; x < width; ++x) {
            const int from_x = x * found->image.width / width;
            if (found->mask.at(from_x, from_y)) continue;
            const int bx = box.left + x + canvas->origin.x;
            const int by = box.top + y + canvas->origin.y;
            if (canvas->contains(bx, by)) canvas->buffer->put(bx, by, found->image.at(from_x, from_y));
        }
    }
    return true;
}

}  // namespace win32

using win32::exported_call;

extern "C" HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    return exported_call("LoadBitmapW", HBITMAP{}, [&] { return win32::load_bitmap(instance, name, 0); });
}

extern "C" HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    return exported_call("LoadBitmapA", HBITMAP{}, [&] {
        // An integer id is passed on unchanged, as there is no text to convert.
        if (IS_INTRESOURCE(name)) return win32::load_bitmap(instance, reinterpret_cast<LPCWSTR>(name), 0);
        const std::u16string wide = text::utf8_to_utf16(name);
        return win32::load_bitmap(instance, wide.c_str(), 0);
    });
}

extern "C" HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags) {
    return exported_call("LoadImageW", HANDLE{}, [&]() -> HANDLE {
        // Width and height do not apply to bitmaps here; a bitmap keeps the size stored in its
        // data.
        if (type == IMAGE_BITMAP) return win32::load_bitmap(instance, name, flags);
        // Without LR_SHARED each call makes a new icon, even for the same name and size.
        if (type == IMAGE_ICON) return win32::load_icon(instance, name, width, height, flags);
        return nullptr;
    });
}

extern "C" HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    return exported_call("LoadIconW", HICON{}, [&] { return win32::load_icon(instance, name, 0, 0, LR_SHARED); });
}

extern "C" BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return exported_call("DrawIcon", FALSE, [&] {
        const win32::Icon* found = win32::find_kind<win32::Icon>(icon);
        if (!found) return FALSE;
        // The box has the icon's own size, so each pixel maps onto itself and nothing is scaled.
        return win32::draw_icon_in(dc, icon, {x, y, x + found->image.width, y + found->image.height}) ? TRUE : FALSE;
    });
}

extern "C" BOOL DestroyIcon(HICON icon) {
    return exported_call("DestroyIcon", FALSE, [&] {
        win32::GdiObject* found = win32::find_object(icon);
        if (!found || !std::holds_alternative<win32::Icon>(found->value)) return FALSE;
        // A stock object is left alive, yet the caller is told the call succeeded.
        if (!found->stock) DeleteObject(icon);
        return TRUE;
    });
}
