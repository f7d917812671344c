/*
 * Implements ChooseFontW: the caller's LOGFONTW is read into a FontAnswer, shown in a dialog,
 * perhaps replaced by an answer given as arguments, and written back only when the dialog ends
 * with OK. FontDialog holds that state for one call, and both the display and the record are made
 * from it. Sizes stay in tenths of a point inside and are converted from and to pixels at 96 to
 * the inch at the two ends.
 */
#include <commdlg.h>
#include <text/utf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "../exported_call.h"
#include "common_dialog.h"
#include "dialog_error.h"
#include "font_answer.h"
#include "win32/dialog_template_writer.h"

namespace win32 {
namespace {

// These ids mark the fields that show fills in. The labels share 0xFFFF because nothing looks them
// up.
constexpr WORD face_id = 0x470;
constexpr WORD style_id = 0x471;
constexpr WORD size_id = 0x472;
constexpr WORD colour_id = 0x473;

// Whole sizes lose the fraction: 105 gives "10.5" and 100 gives "10".
std::string points_text(int tenths) {
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

std::string style_text(const FontAnswer& font) {
    std::string style = font.bold && font.italic ? "bold italic"
                        : font.bold              ? "bold"
                        : font.italic            ? "italic"
                                                 : "regular";
    if (font.underline) style += " underline";
    if (font.strike_out) style += " strikeout";
    return style;
}

std::string colour_text(COLORREF colour) {
    // Eight bytes hold the '#', six digits and the NUL exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

FontAnswer start_font(const CHOOSEFONTW& description) {
    const LOGFONTW& logical = *description.lpLogFont;
    FontAnswer font;
    // When the array holds no NUL, find returns its end, so a name that fills it is taken whole
    // without reading past it.
    font.face.assign(std::begin(logical.lfFaceName), std::ranges::find(logical.lfFaceName, u'\0'));
    if (logical.lfHeight) {
        // Either sign of the height is taken as the size. 720 is 72 points to the inch times ten,
        // so a height of -16 gives 120, which is 12 points.
        font.tenths_of_points = MulDiv(logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight, 720, 96);
    } else {
        // A zero height names no size, so iPointSize is used, already in tenths; without that the
        // size is 10 points.
        font.tenths_of_points = description.iPointSize > 0 ? description.iPointSize : 100;
    }
    font.bold = logical.lfWeight >= FW_BOLD;
    font.italic = logical.lfItalic;
    font.underline = logical.lfUnderline;
    font.strike_out = logical.lfStrikeOut;
    // The colour is set here and kept set by take_answer, which is why the rest of the class
    // dereferences it without a test.
    font.colour = description.rgbColors;
    return font;
}

// One font dialog while it runs; its window's DWLP_USER points here.
class FontDialog {
public:
    explicit FontDialog(CHOOSEFONTW& description)
        : description_(description),
          font_(start_font(description)),
          record_("font dialog", "Font",
                  {{"face", text::utf16_to_utf8(font_.face)},
                   {"points", points_text(font_.tenths_of_points)},
                   {"style", style_text(font_)},
                   {"colour", colour_text(*font_.colour)}},
                  description.Flags) {}

    BOOL run() {
        // The window gets a pointer to this object, so the object must stay where it is until run
        // returns.
        const HWND dialog = open_common_dialog(dialog_template().get(), description_.hwndOwner,
                                               object_procedure<FontDialog>, reinterpret_cast<LPARAM>(this));
        if (!dialog) {
            set_dialog_error(CDERR_DIALOGFAILURE);
            record_.answer(IDCANCEL, {});
            return FALSE;
        }
        const INT_PTR result = run_common_dialog(dialog, record_.what(), "choose_font",
                                                 [&](const auto& arguments) { take_answer(dialog, arguments); });
        // This is written for a cancelled dialog too, with the font as it last stood.
        record_.answer(result, text::utf16_to_utf8(font_.face) + " " + points_text(font_.tenths_of_points) + " " +
                                   style_text(font_) + " " + colour_text(*font_.colour));
        // A cancel leaves the caller's structures as they were.
        if (result != IDOK) return FALSE;
        hand_back();
        return TRUE;
    }

    INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
        switch (message) {
            case WM_INITDIALOG: show(dialog); return TRUE;
            case WM_COMMAND:
                // The button's id becomes the dialog's result, which run compares with IDOK.
                if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, LOWORD(wparam));
                return TRUE;
            default: return FALSE;
        }
    }

private:
    DialogTemplateWriter dialog_template() const {
        DialogTemplateWriter writer(u"Font", common_dialog_style, 0, 0, 230, 100);
        writer.font(8, u"MS Sans Serif");
        writer.control(static_atom, u"&Font:", 0xFFFF, item_style, 7, 9, 50, 8);
        // SS_NOPREFIX shows an ampersand in a face name as it is instead of underlining the next
        // letter.
        writer.control(static_atom, u"", face_id, item_style | SS_SUNKEN | SS_NOPREFIX, 60, 7, 100, 12);
        writer.control(static_atom, u"Font st&yle:", 0xFFFF, item_style, 7, 27, 50, 8);
        writer.control(static_atom, u"", style_id, item_style | SS_SUNKEN, 60, 25, 100, 12);
        writer.control(static_atom, u"&Size:", 0xFFFF, item_style, 7, 45, 50, 8);
        writer.control(static_atom, u"", size_id, item_style | SS_SUNKEN, 60, 43, 100, 12);
        if (description_.Flags & CF_EFFECTS) {
            writer.control(static_atom, u"&Color:", 0xFFFF, item_style, 7, 63, 50, 8);
            writer.control(static_atom, u"", colour_id, item_style | SS_SUNKEN, 60, 61, 100, 12);
        }
        writer.control(button_atom, u"OK", IDOK, item_style | BS_DEFPUSHBUTTON | WS_TABSTOP, 173, 7, 50, 14);
        writer.control(button_atom, u"Cancel", IDCANCEL, item_style | WS_TABSTOP, 173, 25, 50, 14);
        return writer;
    }

    void show(HWND dialog) const {
        SetDlgItemTextW(dialog, face_id, font_.face.c_str());
        SetDlgItemTextW(dialog, style_id, text::utf8_to_utf16(style_text(font_)).c_str());
        SetDlgItemTextW(dialog, size_id, text::utf8_to_utf16(points_text(font_.tenths_of_points)).c_str());
        // Without CF_EFFECTS the template has no such control, and this call then changes nothing.
        SetDlgItemTextW(dialog, colour_id, text::utf8_to_utf16(colour_text(*font_.colour)).c_str());
    }

    // A person sets face, style, size and colour, then presses OK.
    void take_answer(HWND dialog, const std::vector<StepArgument>& arguments) {
        // An answer without arguments stands for Cancel.
        if (arguments.empty()) {
            EndDialog(dialog, IDCANCEL);
            return;
        }
        const FontReading reading = read_font_answer(arguments);
        // A refused answer returns before font_ is touched, so the dialog keeps its earlier font.
        if (!reading.font) {
            refuse_answer(dialog, "win32: " + record_.what() + ": " + reading.fault);
            return;
        }
        // An answer may name no colour, and then the earlier one is kept. Styles are not carried
        // over: "Arial" 10 turns a bold font regular.
        const COLORREF colour = *font_.colour;
        font_ = *reading.font;
        if (!font_.colour) font_.colour = colour;
        show(dialog);
        press_ok(dialog);
    }

    void hand_back() const {
        LOGFONTW& logical = *description_.lpLogFont;
        // A negative height asks for the character height without internal leading: 105 tenths
        // give 105 * 96 / 720 = 14, stored as -14. The zero width below lets the font mapper
        // choose the width that suits it.
        logical.lfHeight = -MulDiv(font_.tenths_of_points, 96, 720);
        logical.lfWidth = 0;
        logical.lfWeight = font_.bold ? FW_BOLD : FW_NORMAL;
        logical.lfItalic = font_.italic;
        logical.lfUnderline = font_.underline;
        logical.lfStrikeOut = font_.strike_out;
        // Clearing the whole array first ends a shorter name with a NUL and removes the tail of
        // the earlier one.
        std::ranges::fill(logical.lfFaceName, u'\0');
        std::ranges::copy(font_.face, logical.lfFaceName);
        description_.iPointSize = font_.tenths_of_points;
        description_.rgbColors = *font_.colour;
        WORD type = SCREEN_FONTTYPE;
        if (font_.bold) type |= BOLD_FONTTYPE;
        if (font_.italic) type |= ITALIC_FONTTYPE;
        // The regular flag is set only when neither bold nor italic is, so it never stands beside
        // them.
        if (!font_.bold && !font_.italic) type |= REGULAR_FONTTYPE;
        description_.nFontType = type;
    }

    CHOOSEFONTW& description_;
    // Must stay declared before record_, whose initialiser reads it, since members are built in
    // order of declaration.
    FontAnswer font_;
    DialogRecord record_;
};

}  // namespace
}  // namespace win32

extern "C" BOOL ChooseFontW(LPCHOOSEFONTW description) {
    return win32::exported_call("ChooseFontW", FALSE, [&]() -> BOOL {
        // Clearing the error first keeps one from an earlier call from being taken for a failure
        // of this one.
        win32::set_dialog_error(0);
        // The size is checked before other fields are read, because it tells whether the caller's
        // structure has the expected layout.
        if (!description || description->lStructSize != sizeof(CHOOSEFONTW)) {
            win32::set_dialog_error(CDERR_STRUCTSIZE);
            return FALSE;
        }
        if (!description->lpLogFont) {
            win32::set_dialog_error(CDERR_INITIALIZATION);
            return FALSE;
        }
        win32::FontDialog dialog(*description);
        return dialog.run();
    });
}
