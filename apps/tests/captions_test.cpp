#include "form_mockup.h"
#include "program_form_bases.h"

#include "loomrun/drawing.h"
#include "loomrun/signs.h"
#include "testing/png_image.h"
#include "testing/temp_folder.h"
#include "win32/user.h"

#include <gdi/owners.h>
#include <text/utf.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int margin = 50;

bool is_push_button(DWORD style) {
    const DWORD type = style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// How the control lays its caption out when it shows it as text; nothing for the widgets that
// show no caption or draw it themselves.
std::optional<UINT> caption_format(const WidgetLayout& widget) {
    const DWORD type = widget.style & BS_TYPEMASK;
    switch (widget.sign) {
        case VL_WIDGET_BUTTON: return is_push_button(widget.style) ? std::optional<UINT>(DT_SINGLELINE) : std::nullopt;
        case VL_WIDGET_GROUP_BOX:
        case VL_WIDGET_CHECK_BOX:
        case VL_WIDGET_INTEGER_CHECK_BOX:
        case VL_WIDGET_RADIO_BUTTON: return type == BS_OWNERDRAW ? std::nullopt : std::optional<UINT>(DT_SINGLELINE);
        case VL_WIDGET_LABEL: {
            const UINT prefix = (widget.style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0u;
            switch (widget.style & SS_TYPEMASK) {
                case SS_LEFT:
                case SS_CENTER:
                case SS_RIGHT: return DT_WORDBREAK | prefix;
                case SS_SIMPLE:
                case SS_LEFTNOWORDWRAP: return DT_SINGLELINE | prefix;
                default: return std::nullopt;
            }
        }
        default: return std::nullopt;
    }
}

// The pixels of the text's ink in a picture.
int ink_in(const Png& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) ink += is_ink(picture.at(x, y));
    }
    return ink;
}

// The ink of the caption drawn alone, nothing cut: in the widget's font, on the face colour, a
// label's lines broken at its width.
int whole_ink(const WidgetLayout& widget, UINT format) {
    const int width = widget.place.right - widget.place.left;
    const int canvas_width = 4 * width + 2 * margin + 200;
    const int canvas_height = 400;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = canvas_width;
    info.bmiHeader.biHeight = -canvas_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const gdi::OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old_bitmap = SelectObject(dc, bitmap.get());
    RECT canvas{0, 0, canvas_width, canvas_height};
    FillRect(dc, &canvas, GetSysColorBrush(COLOR_BTNFACE));
    const gdi::OwnedFont font = font_from_style(widget.font.face.c_str(), widget.font.points, widget.font.style);
    const HGDIOBJ old_font = SelectObject(dc, font.get());
    SetTextColor(dc, ink_colour);
    SetBkMode(dc, TRANSPARENT);
    RECT place{margin, margin, margin + width, canvas_height - margin};
    DrawTextW(dc, widget.title->c_str(), static_cast<int>(widget.title->size()), &place, format | DT_NOCLIP);
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteDC(dc);
    int ink = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int each = 0; each < canvas_width * canvas_height; ++each) {
        const std::uint32_t pixel = pixels[each];
        ink += is_ink(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
    }
    return ink;
}

std::string size_of(const WidgetLayout& widget) {
    return std::to_string(widget.place.right - widget.place.left) + " x " +
           std::to_string(widget.place.bottom - widget.place.top);
}

// Every caption a form gives as text is shown whole at the size the form gives its widget: no
// glyph loses ink to the control's edges or to a box the control draws it in.
TEST(Captions, EveryCaptionOfTheProgramsFormsShowsWholeAtItsWidgetsSize) {
    const TempFolder folder;
    std::vector<std::string> cut;
    int checked = 0;
    for (const ProgramFormBase& base : program_form_bases()) {
        for (const FormLayout& form : form_layouts(base.text)) {
            const FormMockup mockup(form);
            for (std::size_t index = 0; index < form.widgets.size(); ++index) {
                const WidgetLayout& widget = form.widgets[index];
                const std::optional<UINT> format = caption_format(widget);
                if (!format || !widget.title || widget.title->empty()) continue;
                ++checked;
                ASSERT_TRUE(win32::user::snapshot(mockup.widget(index), folder.path("caption.png")));
                const int shown = ink_in(read_png(folder.path("caption.png")));
                const int whole = whole_ink(widget, *format);
                if (shown < whole) {
                    cut.push_back(base.program + ": " + form.name + ": " + widget_name(widget) + " at " +
                                  size_of(widget) + " shows " + std::to_string(shown) + " of " +
                                  std::to_string(whole) + " pixels of ink");
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_THAT(cut, ::testing::IsEmpty());
}

}  // namespace
