/*
 * Owns the GDI objects behind the handles and exports the calls that create, describe and delete
 * them. The creating functions check their arguments, build a Brush or Pen and store it through
 * add_kind, which wraps it in a GdiObject and turns its table number into a handle. Lookups go
 * back through find_object to the same table. Stock objects live there too, made together on the
 * first request and flagged so that DeleteObject leaves them in place.
 */
#include "gdi_objects.h"

#include <array>
#include <cstring>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "../window/handle_table.h"
#include "fonts.h"

namespace win32 {
namespace {

HandleTable<GdiObject>& table() {
    static HandleTable<GdiObject>& objects = lasting_state<HandleTable<GdiObject>>();
    return objects;
}

HGDIOBJ add_stock(GdiObject object) {
    // The flag has to be set before the object moves into the table, as it is what protects it
    // from DeleteObject.
    object.stock = true;
    return to_handle<HGDIOBJ>(add_object(std::move(object)));
}

LOGFONTW stock_font(int index) {
    LOGFONTW font{};
    // A positive height asks for a cell of 16 pixels, a negative one for an em of 11;
    // RenderedFont's constructor treats the two differently.
    font.lfHeight = index == SYSTEM_FONT ? 16 : -11;
    font.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
    constexpr char16_t face[] = u"MS Sans Serif";
    // sizeof includes the terminator: 14 units, well within the LF_FACESIZE units of the field.
    std::memcpy(font.lfFaceName, face, sizeof face);
    return font;
}

// Without a buffer the answer is the size needed. A buffer that is too small gets nothing, not a
// partial record, and the result is 0.
int object_size(const GdiObject& object, int size, LPVOID buffer, bool wide) {
    if (const auto* bitmap = std::get_if<Bitmap>(&object.value)) {
        if (!buffer) return sizeof(BITMAP);
        if (size < static_cast<int>(sizeof(BITMAP))) return 0;
        const PixelBuffer& pixels = bitmap->buffer;
        const int bits = pixels.monochrome ? 1 : 32;
        // Rows are reported padded to 16 bits: a monochrome width of 17 gives (17 + 15) / 16 * 2 =
        // 4 bytes, and a 32-bit width of 5 gives 20. The pixel pointer stays null, so callers
        // can't reach the buffer this way.
        BITMAP record{0, pixels.width, pixels.height, (pixels.width * bits + 15) / 16 * 2, 1, static_cast<WORD>(bits),
                      nullptr};
        std::memcpy(buffer, &record, sizeof record);
        return sizeof record;
    }
    if (const auto* font = std::get_if<Font>(&object.value)) {
        if (wide) {
            if (!buffer) return sizeof(LOGFONTW);
            if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
            std::memcpy(buffer, &font->description, sizeof(LOGFONTW));
            return sizeof(LOGFONTW);
        }
        if (!buffer) return sizeof(LOGFONTA);
        if (size < static_cast<int>(sizeof(LOGFONTA))) return 0;
        const LOGFONTA narrow = to_narrow(font->description);
        std::memcpy(buffer, &narrow, sizeof narrow);
        return sizeof narrow;
    }
    return 0;
}

}  // namespace

// Each object gets its own heap allocation, which the table then owns.
std::uint32_t add_object(GdiObject object) { return table().add(std::make_unique<GdiObject>(std::move(object))); }

GdiObject* find_object(HGDIOBJ handle) { return table().find(handle_value(handle)); }

HGDIOBJ stock_object(int index) {
    // Built once, so an index gives the same handle on every call. Indices not filled in below
    // stay null, as do those out of range.
    static const std::array<HGDIOBJ, 18> stock = [] {
        std::array<HGDIOBJ, 18> made{};
        made[WHITE_BRUSH] = add_stock({Brush{RGB(255, 255, 255)}});
        made[LTGRAY_BRUSH] = add_stock({Brush{RGB(192, 192, 192)}});
        made[GRAY_BRUSH] = add_stock({Brush{RGB(128, 128, 128)}});
        made[DKGRAY_BRUSH] = add_stock({Brush{RGB(64, 64, 64)}});
        made[BLACK_BRUSH] = add_stock({Brush{RGB(0, 0, 0)}});
        made[NULL_BRUSH] = add_stock({Brush{0, -1, true}});
        made[WHITE_PEN] = add_stock({Pen{PS_SOLID, 1, RGB(255, 255, 255)}});
        made[BLACK_PEN] = add_stock({Pen{PS_SOLID, 1, RGB(0, 0, 0)}});
        // Drawing code recognises this pen by PS_NULL, not by its zero width.
        made[NULL_PEN] = add_stock({Pen{PS_NULL, 0, 0}});
        made[SYSTEM_FONT] = add_stock({Font{stock_font(SYSTEM_FONT)}});
        made[DEFAULT_GUI_FONT] = add_stock({Font{stock_font(DEFAULT_GUI_FONT)}});
        return made;
    }();
    return index >= 0 && index < static_cast<int>(stock.size()) ? stock[index] : nullptr;
}

HBITMAP new_default_bitmap() { return add_kind<HBITMAP>(Bitmap{PixelBuffer(1, 1, true, white_pixel)}); }

}  // namespace win32

using win32::exported_call;

extern "C" HBRUSH CreateSolidBrush(COLORREF color) {
    // The mask keeps the three colour bytes and drops the top one, so 0x02123456 is stored as
    // 0x123456.
    return exported_call("CreateSolidBrush", HBRUSH{},
                         [&] { return win32::add_kind<HBRUSH>(win32::Brush{color & 0xFFFFFF}); });
}

extern "C" HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    return exported_call("CreateHatchBrush", HBRUSH{}, [&]() -> HBRUSH {
        // Negative values must not get through, since a hatch of -1 marks a solid brush.
        if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
        return win32::add_kind<HBRUSH>(win32::Brush{color & 0xFFFFFF, hatch});
    });
}

extern "C" HPEN CreatePen(int style, int width, COLORREF color) {
    return exported_call("CreatePen", HPEN{}, [&]() -> HPEN {
        if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
        // A width below 1 becomes 1. Rectangle uses the width as its frame thickness and would
        // treat 0 as having no pen.
        return win32::add_kind<HPEN>(win32::Pen{style, width < 1 ? 1 : width, color & 0xFFFFFF});
    });
}

extern "C" HGDIOBJ GetStockObject(int index) {
    return exported_call("GetStockObject", HGDIOBJ{}, [&] { return win32::stock_object(index); });
}

extern "C" BOOL DeleteObject(HGDIOBJ object) {
    return exported_call("DeleteObject", FALSE, [&] {
        win32::GdiObject* found = win32::find_object(object);
        if (!found) return FALSE;
        // Reports success but removes nothing, so the shared handle keeps working for everyone
        // else.
        if (found->stock) return TRUE;
        // The platform refuses to delete a bitmap while a DC holds it.
        if (const auto* bitmap = std::get_if<win32::Bitmap>(&found->value); bitmap && bitmap->selected_in) return FALSE;
        // This destroys the object, so found must not be used afterwards.
        win32::table().remove(win32::handle_value(object));
        return TRUE;
    });
}

extern "C" int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
    return exported_call("GetObjectW", 0, [&] {
        const win32::GdiObject* found = win32::find_object(object);
        return found ? win32::object_size(*found, size, buffer, true) : 0;
    });
}

extern "C" int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    return exported_call("GetObjectA", 0, [&] {
        const win32::GdiObject* found = win32::find_object(object);
        return found ? win32::object_size(*found, size, buffer, false) : 0;
    });
}
