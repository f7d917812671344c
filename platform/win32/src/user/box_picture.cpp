/*
 * Draws a waiting message box as a picture. The box is rebuilt as a real window with static and
 * button children, rendered to pixels and destroyed again. Its flags decide the buttons, the
 * default one and the icon; they reach the window procedure through the window's user data, which
 * is therefore set before the window is shown. If the box opened over a window that still exists,
 * that window is rendered too, and both are pasted into one frame large enough for the pair.
 */
#include "box_picture.h"

#include <text/utf.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../graphics/snapshot.h"
#include "../window/box_answers.h"

namespace win32 {
namespace {

constexpr int margin = 12;
constexpr int icon_side = 32;
constexpr int button_width = 75;
constexpr int button_height = 23;
constexpr int button_gap = 6;
constexpr int widest_text = 400;
constexpr DWORD frame_style = WS_POPUP | WS_CAPTION;
constexpr char16_t picture_class[] = u"QnMessageBoxPicture";

// The ampersand marks the letter a button underlines. An id without a caption here shows its
// answer name instead.
std::u16string button_text(int id) {
    switch (id) {
        case IDOK: return u"OK";
        case IDCANCEL: return u"Cancel";
        case IDABORT: return u"&Abort";
        case IDRETRY: return u"&Retry";
        case IDIGNORE: return u"&Ignore";
        case IDYES: return u"&Yes";
        case IDNO: return u"&No";
        case IDTRYAGAIN: return u"&Try Again";
        case IDCONTINUE: return u"&Continue";
        default: return text::utf8_to_utf16(box_answer_name(id));
    }
}

// The icon's colour and sign by the box's icon flag; no sign for a box without an icon.
struct IconLook {
    COLORREF colour;
    char16_t sign;
};

// The mask is needed because the same flags also carry the button set and the default button. The
// constructor asks here as well, to leave room for the icon only when one will be painted.
std::optional<IconLook> icon_look(UINT flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND: return IconLook{RGB(200, 0, 0), u'X'};
        case MB_ICONQUESTION: return IconLook{RGB(0, 0, 200), u'?'};
        case MB_ICONEXCLAMATION: return IconLook{RGB(230, 190, 0), u'!'};
        case MB_ICONASTERISK: return IconLook{RGB(0, 0, 200), u'i'};
        default: return std::nullopt;
    }
}

// White text, the transparent background mode and the GUI font stay set in the DC, so anything
// painted after the icon has to choose its own.
void paint_icon(HDC dc, const IconLook& look) {
    const HBRUSH disc = CreateSolidBrush(look.colour);
    const HGDIOBJ old_brush = SelectObject(dc, disc);
    // Without a pen the ellipse has no outline, only the disc.
    const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, margin, margin, margin + icon_side, margin + icon_side);
    SelectObject(dc, old_pen);
    // The brush has to be out of the DC before it can be deleted.
    SelectObject(dc, old_brush);
    DeleteObject(disc);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT square{margin, margin, margin + icon_side, margin + icon_side};
    DrawTextW(dc, &look.sign, 1, &square, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The box's client area: the face colour and, where the flags ask for one, the icon; the text and
// the buttons are its children.
LRESULT CALLBACK box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // Until the constructor has stored the flags this reads 0, which means no icon.
    if (const auto look = icon_look(static_cast<UINT>(GetWindowLongPtrW(window, GWLP_USERDATA)))) {
        paint_icon(dc, *look);
    }
    EndPaint(window, &paint);
    return 0;
}

void register_picture_class() {
    // The static makes the first box register the class and later ones reuse it. A failed
    // registration shows up when the window cannot be created.
    static const bool registered = [] {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = box_procedure;
        window_class.lpszClassName = picture_class;
        return RegisterClassW(&window_class) != 0;
    }();
    (void)registered;
}

// The text's size in the box's font, lines broken to fit the widest a box grows.
SIZE text_size(const std::u16string& text) {
    // No window exists yet when the text is measured, so the screen's DC is used.
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    // DT_CALCRECT draws nothing and rewrites the rectangle: the width passed in is where lines
    // break, the one that comes out is what the text needs.
    RECT bounds{0, 0, widest_text, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {bounds.right, bounds.bottom};
}

// The place is given by its edges in the box's client area, while CreateWindowExW wants a width
// and a height.
HWND add_child(HWND box, const char16_t* window_class, const std::u16string& text, DWORD style, RECT place) {
    const HWND child = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                                       place.top, place.right - place.left, place.bottom - place.top, box, nullptr,
                                       nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

// The box laid out as the platform lays it: icon and text above, the buttons centred below them,
// the default one marked. A window of its own, shown without taking the activation, so that it
// is drawn as every other window is.
class BoxWindow {
public:
    explicit BoxWindow(const BoxOnScreen& box) {
        register_picture_class();
        const std::u16string text = text::utf8_to_utf16(box.text);
        const SIZE size = text_size(text);
        const int text_left = margin + (icon_look(box.flags) ? icon_side + margin : 0);
        const std::vector<int> buttons = box_buttons(box.flags);
        // Each button brings a gap, and the last gap is taken off again: three buttons need 3 * 81
        // - 6 = 237.
        const int row = static_cast<int>(buttons.size()) * (button_width + button_gap) - button_gap;
        // The wider of text and button row decides. With an icon and a text 100 wide the upper
        // part needs 56 + 100 + 12 = 168, but three buttons need 237 + 24 = 261, so the box is 261
        // wide.
        const int width = std::max(text_left + size.cx + margin, row + 2 * margin);
        const int top_part = std::max<int>(size.cy, icon_look(box.flags) ? icon_side : 0);
        // A text 13 high beside an icon takes the icon's 32, which puts the buttons at 12 + 32 +
        // 12 = 56 and makes the client area 56 + 23 + 12 = 91 high.
        const int buttons_top = margin + top_part + margin;
        RECT outer{0, 0, width, buttons_top + button_height + margin};
        // The layout so far is the client area; this adds caption and frame. Left and top may
        // become negative, hence the differences taken below.
        AdjustWindowRectEx(&outer, frame_style, FALSE, 0);
        window_ = CreateWindowExW(0, picture_class, text::utf8_to_utf16(box.caption).c_str(), frame_style, 0, 0,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, nullptr,
                                  nullptr);
        if (!window_) throw std::runtime_error("the message box cannot be drawn");
        SetWindowLongPtrW(window_, GWLP_USERDATA, static_cast<LONG_PTR>(box.flags));
        add_child(window_, u"Static", text, SS_LEFT | SS_NOPREFIX,
                  {text_left, margin, text_left + size.cx, margin + size.cy});
        // The field counts in steps of 0x100, so the shift turns MB_DEFBUTTON2 into index 1. An
        // index beyond the last button marks none.
        const std::size_t default_button = (box.flags & MB_DEFMASK) >> 8;
        int left = (width - row) / 2;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const DWORD type = index == default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            add_child(window_, u"Button", button_text(buttons[index]), type,
                      {left, buttons_top, left + button_width, buttons_top + button_height});
            left += button_width + button_gap;
        }
        ShowWindow(window_, SW_SHOWNA);
    }
    ~BoxWindow() { DestroyWindow(window_); }
    // The object owns its window, and a copy would destroy the same window a second time.
    BoxWindow(const BoxWindow&) = delete;
    BoxWindow& operator=(const BoxWindow&) = delete;

    HWND get() const { return window_; }

private:
    HWND window_ = nullptr;
};

// Checks no bounds of its own; picture_with_box sizes the target so that both pastes fit.
void paste(PixelBuffer& to, const PixelBuffer& from, int left, int top) {
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) to.put(left + x, top + y, from.at(x, y));
    }
}

}  // namespace

PixelBuffer picture_with_box(const BoxOnScreen& box) {
    const BoxWindow window(box);
    const PixelBuffer drawn = render_window(window.get());
    // The window below may have been destroyed while the box was waiting; the picture then shows
    // the box alone.
    if (!box.over || !IsWindow(box.over)) return drawn;
    const PixelBuffer below = render_window(box.over);
    // Both placed in one frame that holds them, the box centred on the window below.
    const int box_left = (below.width - drawn.width) / 2;
    const int box_top = (below.height - drawn.height) / 2;
    // A box larger than the window gets a negative offset, and the frame starts there. With a
    // window 200 wide and a box 261 wide, box_left is -30 and the frame runs from -30 to 231; the
    // window is pasted at 30 and the box at 0.
    const int left = std::min(0, box_left);
    const int top = std::min(0, box_top);
    PixelBuffer picture(std::max(below.width, box_left + drawn.width) - left,
                        std::max(below.height, box_top + drawn.height) - top, false,
                        to_pixel(GetSysColor(COLOR_WINDOW)));
    paste(picture, below, -left, -top);
    paste(picture, drawn, box_left - left, box_top - top);
    return picture;
}

}  // namespace win32
