/*
 * Reports the name of the typeface a DC's text uses, taken from the font's description or, failing
 * that, from the font it is rendered with.
 */
#include <algorithm>
#include <string>

#include "../exported_call.h"
#include "gdi_objects.h"
#include "text_painter.h"

namespace win32 {
namespace {

// The face the selected font names, or, when it names none, the one it is drawn with.
std::u16string face_of(const DeviceContext& dc) {
    const Font* font = find_kind<Font>(dc.state.font);
    if (!font) font = find_kind<Font>(stock_object(SYSTEM_FONT));
    const WCHAR* name = font->description.lfFaceName;
    // Bounded by LF_FACESIZE, so a name that fills the array without a terminator is not overrun.
    const std::u16string named(name, std::find(name, name + LF_FACESIZE, u'\0'));
    return named.empty() ? selected_font(dc).family() : named;
}

}  // namespace
}  // namespace win32

extern "C" int GetTextFaceW(HDC dc, int count, LPWSTR name) {
    return win32::exported_call("GetTextFaceW", 0, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        if (!found) return 0;
        const std::u16string face = win32::face_of(*found);
        // The size query counts the terminator, unlike the copying path below.
        if (!name) return static_cast<int>(face.size()) + 1;
        if (count <= 0) return 0;
        // Keeps one place for the terminator: a count of 5 copies at most 4 units and returns 4.
        const std::size_t copied = std::min(face.size(), static_cast<std::size_t>(count - 1));
        std::copy_n(face.begin(), copied, name);
        name[copied] = u'\0';
        return static_cast<int>(copied);
    });
}
