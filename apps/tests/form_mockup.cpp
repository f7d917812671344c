/*
 * Builds a real popup window with one control per widget of a form layout, so that tests can put
 * focus and drawing questions to the window layer. The constructor registers the popup's class,
 * creates the controls in list order and gives each its own font, which the object keeps. The
 * popup's procedure answers the colour messages its buttons and statics send while painting.
 */
#include "form_mockup.h"

#include "loomrun/drawing.h"

#include <commctrl.h>

namespace {

constexpr char16_t mockup_class[] = u"QnFormMockup";

LRESULT CALLBACK mockup_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, ink_colour);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

void register_mockup_class() {
    // The static's initialiser runs once per process, since a second registration of the same
    // class name would fail.
    static const bool registered = [] {
        InitCommonControls();
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = mockup_procedure;
        window_class.lpszClassName = mockup_class;
        return RegisterClassW(&window_class) != 0;
    }();
    (void)registered;
}

HWND create_widget(HWND parent, const WidgetLayout& widget, int id) {
    const RECT& place = widget.place;
    const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    const char16_t* title = widget.title ? widget.title->c_str() : u"";
    const HWND created = CreateWindowExW(widget.ex_style, widget.window_class.c_str(), title, widget.style, place.left,
                                         place.top, place.right - place.left, place.bottom - place.top, parent, menu,
                                         nullptr, nullptr);
    if (created != nullptr) return created;
    // The fallback keeps only the high word, which holds the general window styles; the low word
    // belongs to the class, and a static would read it as its own. 0x50010003 becomes 0x50010000.
    return CreateWindowExW(widget.ex_style, u"Static", title, widget.style & 0xFFFF0000u, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent, menu, nullptr, nullptr);
}

}  // namespace

FormMockup::FormMockup(const FormLayout& form) {
    register_mockup_class();
    window_ = CreateWindowExW(0, mockup_class, u"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                              nullptr);
    int id = 100;
    for (const WidgetLayout& widget : form.widgets) {
        const HWND created = create_widget(window_, widget, id++);
        // WM_SETFONT hands over no ownership, so the font must be held for as long as the control
        // may draw with it.
        fonts_.push_back(font_from_style(widget.font.face.c_str(), widget.font.points, widget.font.style));
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.back().get()), FALSE);
        widgets_.push_back(created);
    }
}

// The body runs before the members are destroyed, so the controls go before their fonts.
FormMockup::~FormMockup() { DestroyWindow(window_); }
