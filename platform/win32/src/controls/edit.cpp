#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../lasting_state.h"
#include "../window/clipboard.h"
#include "../window/text_buffer.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_paint.h"
#include "control_states.h"
#include "edit_lines.h"
#include "edit_painter.h"
#include "parent_notice.h"
#include "row_scroll_bar.h"

namespace win32 {
namespace {

constexpr std::size_t default_limit = 30000;
constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();
constexpr int text_margin = 1;

struct EditState {
    std::size_t anchor = 0;  // where the selection started; caret is where it ends
    std::size_t caret = 0;
    std::size_t limit = default_limit;
    bool modified = false;
    bool soft_breaks = false;  // EM_FMTLINES: the text is read with CR CR LF where lines wrap
    int first_line = 0;        // the top line a multi-line edit shows
    int left = 0;              // how many pixels of its lines lie left of the view
    ControlLook look;
};

ControlStates<EditState>& states() {
    static ControlStates<EditState>& edits = lasting_state<ControlStates<EditState>>();
    return edits;
}

LONG style_of(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

bool has_style(HWND window, LONG style) { return (style_of(window) & style) != 0; }

std::size_t selection_start(const EditState& state) { return std::min(state.anchor, state.caret); }

std::size_t selection_end(const EditState& state) { return std::max(state.anchor, state.caret); }

// The text lives in the window text, so GetWindowTextW reads it; reading it past WM_GETTEXT
// leaves out the soft breaks of EM_FMTLINES.
std::u16string stored_text(HWND window) {
    std::u16string text(static_cast<std::size_t>(DefWindowProcW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        DefWindowProcW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// Writing it past WM_SETTEXT keeps the user's changes from looking programmatic.
void store_text(HWND window, const std::u16string& text) {
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(window, nullptr, TRUE);
}

void notify_change(HWND window) {
    notify_parent(window, EN_UPDATE);
    notify_parent(window, EN_CHANGE);
}

// Replaces the selection with the insertion as a person would; false when the limit refuses it.
bool replace_selection(HWND window, EditState& state, const std::u16string& insertion) {
    std::u16string text = stored_text(window);
    const std::size_t start = std::min(selection_start(state), text.size());
    const std::size_t end = std::min(selection_end(state), text.size());
    if (text.size() - (end - start) + insertion.size() > state.limit) {
        notify_parent(window, EN_MAXTEXT);
        return false;
    }
    if (insertion.empty() && start == end) return true;
    text.replace(start, end - start, insertion);
    state.anchor = state.caret = start + insertion.size();
    state.modified = true;
    store_text(window, text);
    notify_change(window);
    return true;
}

char16_t cased(HWND window, char16_t character) {
    if (has_style(window, ES_UPPERCASE) && character >= u'a' && character <= u'z') return character - u'a' + u'A';
    if (has_style(window, ES_LOWERCASE) && character >= u'A' && character <= u'Z') return character - u'A' + u'a';
    return character;
}

void on_char(HWND window, EditState& state, char16_t character) {
    if (has_style(window, ES_READONLY)) return;
    if (character == VK_BACK) {
        if (state.anchor == state.caret && state.caret > 0) state.anchor = state.caret - 1;
        replace_selection(window, state, u"");
        return;
    }
    if (character == u'\r') {
        if (has_style(window, ES_MULTILINE)) replace_selection(window, state, u"\r\n");
        return;
    }
    if (character < u' ') return;
    if (has_style(window, ES_NUMBER) && (character < u'0' || character > u'9')) {
        MessageBeep(MB_OK);
        return;
    }
    replace_selection(window, state, std::u16string(1, cased(window, character)));
}

// Pasting skips the ES_NUMBER check, and a subclass that filters WM_CHAR never sees the text.
// A single-line edit takes the first line; what passes the limit is cut off.
void paste(HWND window, EditState& state) {
    if (has_style(window, ES_READONLY)) return;
    std::u16string insertion = clipboard_text();
    if (!has_style(window, ES_MULTILINE)) {
        insertion.resize(std::min(insertion.size(), insertion.find_first_of(u"\r\n")));
    }
    for (char16_t& character : insertion) character = cased(window, character);
    const std::size_t length = stored_text(window).size();
    const std::size_t selected = std::min(selection_end(state), length) - std::min(selection_start(state), length);
    const std::size_t kept = length - selected;
    const std::size_t room = state.limit > kept ? state.limit - kept : 0;
    const bool cut = insertion.size() > room;
    if (cut) insertion.resize(room);
    replace_selection(window, state, insertion);
    if (cut) notify_parent(window, EN_MAXTEXT);
}

void delete_forward(HWND window, EditState& state) {
    if (has_style(window, ES_READONLY)) return;
    if (state.anchor == state.caret && state.caret < stored_text(window).size()) state.anchor = state.caret + 1;
    replace_selection(window, state, u"");
}

// A negative start removes the selection; a negative end reaches the end of the text.
void set_selection(HWND window, EditState& state, WPARAM start, LPARAM end) {
    const std::size_t length = stored_text(window).size();
    const auto clamp = [length](std::intptr_t position) {
        return position < 0 ? length : std::min(static_cast<std::size_t>(position), length);
    };
    if (static_cast<int>(start) < 0) {
        state.anchor = state.caret;
    } else {
        state.anchor = clamp(static_cast<int>(start));
        state.caret = clamp(static_cast<int>(end));
    }
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT get_selection(const EditState& state, WPARAM start, LPARAM end) {
    const auto first = static_cast<DWORD>(selection_start(state));
    const auto last = static_cast<DWORD>(selection_end(state));
    if (start) *reinterpret_cast<DWORD*>(start) = first;
    if (end) *reinterpret_cast<DWORD*>(end) = last;
    return MAKELONG(std::min<DWORD>(first, 0xFFFF), std::min<DWORD>(last, 0xFFFF));
}

// Multi-line edits keep every key but Tab, Escape and, without ES_WANTRETURN, Enter, which
// belong to the dialog.
LRESULT dialog_code(HWND window, LPARAM lparam) {
    const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!has_style(window, ES_MULTILINE)) return code;
    const auto* message = reinterpret_cast<const MSG*>(lparam);
    if (message && message->message == WM_KEYDOWN) {
        const WPARAM key = message->wParam;
        if (key == VK_TAB || key == VK_ESCAPE) return code;
        if (key == VK_RETURN && !has_style(window, ES_WANTRETURN)) return code;
    }
    return code | DLGC_WANTALLKEYS;
}

// The text as the edit shows it: a password edit shows a star for each character.
std::u16string shown_text(HWND window) {
    std::u16string text = stored_text(window);
    if (has_style(window, ES_PASSWORD)) text.assign(text.size(), u'*');
    return text;
}

// The area the text is drawn in, inside the client area's margin.
RECT text_area(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.left + text_margin, client.top + text_margin, client.right - text_margin,
            client.bottom - text_margin};
}

int text_room(HWND window) {
    const RECT area = text_area(window);
    return std::max(1, static_cast<int>(area.right - area.left));
}

// Multi-line edits wrap their lines at the client width unless they scroll sideways.
bool wraps(HWND window) { return !has_style(window, ES_AUTOHSCROLL | WS_HSCROLL); }

// The lines of a multi-line edit in the font selected into the DC.
std::vector<EditLine> lines_in(HWND window, HDC dc, std::u16string_view text) {
    RECT client;
    GetClientRect(window, &client);
    return edit_lines(dc, text, client.right - 2 * text_margin, wraps(window));
}

// What a multi-line edit shows: its lines, how many fit, how wide they are, in the edit's font.
struct EditView {
    std::vector<EditLine> lines;
    int line_height = 1;
    int rows = 1;   // lines that fit the height
    int width = 0;  // of the text area
    int widest = 0;
    int character = 1;  // the average character's width, a sideways line

    int count() const { return static_cast<int>(lines.size()); }
    ShownRows vertical(const EditState& state) const { return {count(), rows, state.first_line}; }
    ShownRows horizontal(const EditState& state) const { return {widest, width, state.left}; }
};

EditView view_in(HWND window, HDC dc, std::u16string_view text) {
    RECT client;
    GetClientRect(window, &client);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    EditView view;
    view.lines = lines_in(window, dc, text);
    view.line_height = std::max(1, static_cast<int>(metrics.tmHeight));
    view.rows = std::max(1, static_cast<int>(client.bottom - 2 * text_margin) / view.line_height);
    view.width = std::max(1, static_cast<int>(client.right - 2 * text_margin));
    view.character = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
    for (const EditLine& line : view.lines) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data() + line.start, static_cast<int>(line.end - line.start), &size);
        view.widest = std::max(view.widest, static_cast<int>(size.cx));
    }
    return view;
}

EditView view_of(HWND window, const EditState& state, std::u16string_view text) {
    const HDC dc = GetDC(window);
    if (state.look.font) SelectObject(dc, state.look.font);
    EditView view = view_in(window, dc, text);
    ReleaseDC(window, dc);
    return view;
}

// The bars follow the view, for edits that have them.
void show_view(HWND window, const EditState& state, const EditView& view) {
    if (has_style(window, WS_VSCROLL)) set_row_bar(window, view.vertical(state), SB_VERT);
    if (has_style(window, WS_HSCROLL)) set_row_bar(window, view.horizontal(state), SB_HORZ);
}

// Moves the view, the last page kept full; false when it stays where it was.
bool scroll_to(HWND window, EditState& state, const EditView& view, int first_line, int left) {
    first_line = std::clamp(first_line, 0, std::max(0, view.count() - view.rows));
    left = std::clamp(left, 0, std::max(0, view.widest - view.width));
    if (first_line == state.first_line && left == state.left) return false;
    state.first_line = first_line;
    state.left = left;
    show_view(window, state, view);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

std::size_t line_of(const EditView& view, std::size_t position) {
    std::size_t index = 0;
    while (index + 1 < view.lines.size() && view.lines[index + 1].start <= position) ++index;
    return index;
}

// The pixels scrolled sideways that bring a caret at caret_x into a view `room` wide.
int left_showing(int caret_x, int left, int room) {
    if (caret_x < left) return caret_x;
    if (caret_x >= left + room) return caret_x - room + 1;
    return left;
}

// A single-line edit scrolls sideways as far as its text and the caret after it need.
void follow_caret_along(HWND window, EditState& state) {
    const std::u16string text = shown_text(window);
    const HDC dc = GetDC(window);
    if (state.look.font) SelectObject(dc, state.look.font);
    const EditPainter measure(dc, text, {});
    const int caret_x = measure.width(0, std::min(state.caret, text.size()));
    const int text_width = measure.width(0, text.size());
    ReleaseDC(window, dc);
    const int room = text_room(window);
    const int left = std::clamp(left_showing(caret_x, state.left, room), 0, std::max(0, text_width + 1 - room));
    if (left == state.left) return;
    state.left = left;
    InvalidateRect(window, nullptr, TRUE);
}

// After a key or a change the caret comes into sight: its line, and where lines do not wrap, its
// place along the line.
void follow_caret(HWND window, EditState& state) {
    if (!has_style(window, ES_MULTILINE)) {
        follow_caret_along(window, state);
        return;
    }
    const std::u16string text = stored_text(window);
    const EditView view = view_of(window, state, text);
    const std::size_t caret = std::min(state.caret, text.size());
    const EditLine& caret_line = view.lines[line_of(view, caret)];
    const int line = static_cast<int>(line_of(view, caret));
    int first = state.first_line;
    if (line < first) first = line;
    if (line >= first + view.rows) first = line - view.rows + 1;
    int left = state.left;
    if (!wraps(window)) {
        const HDC dc = GetDC(window);
        if (state.look.font) SelectObject(dc, state.look.font);
        left = left_showing(EditPainter(dc, text, {}).width(caret_line.start, caret), state.left, view.width);
        ReleaseDC(window, dc);
    }
    scroll_to(window, state, view, first, left);
}

// Home and End go to the ends of the caret's line, Up and Down a line, Page Up and Page Down a
// page, which they also scroll the view by. The caret keeps its place within the line as far as
// the line reaches. A wrapped line ends before the blank it wrapped at, where the caret stays on it.
std::size_t moved_along_lines(HWND window, EditState& state, WPARAM key, const std::u16string& text) {
    const EditView view = view_of(window, state, text);
    const std::size_t caret = std::min(state.caret, text.size());
    const std::size_t from = line_of(view, caret);
    const EditLine& line = view.lines[from];
    if (key == VK_HOME) return line.start;
    if (key == VK_END) return line.soft && line.end > line.start ? line.end - 1 : line.end;
    const int lines = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -view.rows : view.rows;
    if (key == VK_PRIOR || key == VK_NEXT) scroll_to(window, state, view, state.first_line + lines, state.left);
    const int to = std::clamp(static_cast<int>(from) + lines, 0, view.count() - 1);
    const EditLine& target = view.lines[static_cast<std::size_t>(to)];
    return std::min(target.start + (caret - line.start), target.end);
}

// Where a key moves the caret; nothing for a key that moves none. Without Shift, Left and Right
// take the caret to the selection's ends; with Ctrl, Home and End to the text's.
std::optional<std::size_t> moved_caret(HWND window, EditState& state, WPARAM key, bool extend, bool control) {
    const std::u16string text = stored_text(window);
    const std::size_t caret = std::min(state.caret, text.size());
    const bool collapse = state.anchor != state.caret && !extend;
    const bool multi_line = has_style(window, ES_MULTILINE);
    switch (key) {
        case VK_LEFT: return collapse ? selection_start(state) : caret > 0 ? caret - 1 : 0;
        case VK_RIGHT: return collapse ? selection_end(state) : std::min(caret + 1, text.size());
        case VK_HOME:
            if (control || !multi_line) return 0;
            break;
        case VK_END:
            if (control || !multi_line) return text.size();
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            if (!multi_line) return std::nullopt;
            break;
        default: return std::nullopt;
    }
    return moved_along_lines(window, state, key, text);
}

// Shift with a moving key moves the caret and keeps the other end of the selection.
void on_key_down(HWND window, EditState& state, WPARAM key) {
    if (key == VK_DELETE) {
        delete_forward(window, state);
    } else {
        const bool extend = GetKeyState(VK_SHIFT) < 0;
        const std::optional<std::size_t> caret = moved_caret(window, state, key, extend, GetKeyState(VK_CONTROL) < 0);
        if (!caret) return;
        state.caret = *caret;
        if (!extend) state.anchor = *caret;
        InvalidateRect(window, nullptr, TRUE);
    }
    follow_caret(window, state);
}

LRESULT on_scroll(HWND window, EditState& state, UINT message, WPARAM wparam) {
    const EditView view = view_of(window, state, stored_text(window));
    const WORD code = LOWORD(wparam);
    if (message == WM_VSCROLL) {
        scroll_to(window, state, view, scrolled_top(view.vertical(state), code, HIWORD(wparam)), state.left);
    } else {
        scroll_to(window, state, view, state.first_line,
                  scrolled_top(view.horizontal(state), code, HIWORD(wparam), view.character));
    }
    return 0;
}

// EM_SCROLL answers the lines it moved in the low word and TRUE in the high one.
LRESULT scroll_by_code(HWND window, EditState& state, WPARAM code) {
    if (!has_style(window, ES_MULTILINE) || code > SB_PAGEDOWN) return FALSE;
    const EditView view = view_of(window, state, stored_text(window));
    const int before = state.first_line;
    scroll_to(window, state, view, scrolled_top(view.vertical(state), static_cast<WORD>(code), 0), state.left);
    return MAKELRESULT(static_cast<WORD>(state.first_line - before), TRUE);
}

LRESULT scroll_by_lines(HWND window, EditState& state, WPARAM characters, LPARAM lines) {
    if (!has_style(window, ES_MULTILINE)) return FALSE;
    const EditView view = view_of(window, state, stored_text(window));
    scroll_to(window, state, view, state.first_line + static_cast<int>(lines),
              state.left + static_cast<int>(characters) * view.character);
    return TRUE;
}

// WM_GETTEXT and WM_GETTEXTLENGTH of a multi-line edit after EM_FMTLINES(TRUE); nothing when
// the stored text answers.
std::optional<LRESULT> read_with_soft_breaks(HWND window, const EditState& state, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
    if (!state.soft_breaks || !has_style(window, ES_MULTILINE)) return std::nullopt;
    const std::u16string text = stored_text(window);
    const HDC dc = GetDC(window);
    if (state.look.font) SelectObject(dc, state.look.font);
    const std::u16string formatted = with_soft_breaks(text, lines_in(window, dc, text));
    ReleaseDC(window, dc);
    if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(formatted.size());
    return copy_text(formatted, reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam));
}

// Where a line starts: as the edit aligns it while the view is not scrolled sideways and the
// line fits, else where the sideways scroll puts it.
int line_left(HWND window, const RECT& area, int line_width, int scrolled) {
    const int room = area.right - area.left;
    if (scrolled == 0 && line_width <= room) {
        if (has_style(window, ES_RIGHT)) return area.right - line_width;
        if (has_style(window, ES_CENTER)) return area.left + (room - line_width) / 2;
    }
    return area.left - scrolled;
}

// The focused edit shows its caret and its selection; another one its selection only with
// ES_NOHIDESEL.
EditPainter painter_of(HWND window, const EditState& state, HDC dc, std::u16string_view text) {
    EditPainter painter(dc, text, text_area(window));
    const bool focused = GetFocus() == window;
    if (focused || has_style(window, ES_NOHIDESEL)) {
        painter.show_selection({std::min(selection_start(state), text.size()), std::min(selection_end(state), text.size())});
    }
    if (focused) painter.show_caret(std::min(state.caret, text.size()));
    return painter;
}

void paint(HWND window, const EditState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    // Read-only and disabled edits look like statics, so their parent colours them as such.
    const bool inert = has_style(window, ES_READONLY) || !IsWindowEnabled(window);
    FillRect(
        dc, &client,
        parent_brush(window, dc, inert ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, inert ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state.look.font) SelectObject(dc, state.look.font);
    const std::u16string text = shown_text(window);
    const RECT area = text_area(window);
    SetBkMode(dc, TRANSPARENT);
    const EditPainter painter = painter_of(window, state, dc, text);
    if (!has_style(window, ES_MULTILINE)) {
        const EditLine line{0, text.size(), false};
        painter.draw_line(line, line_left(window, area, painter.width(0, text.size()), state.left), area.top);
        return;
    }
    const EditView view = view_in(window, dc, text);
    show_view(window, state, view);
    int top = area.top;
    for (std::size_t index = static_cast<std::size_t>(state.first_line); index < view.lines.size(); ++index) {
        if (top >= area.bottom) break;
        const EditLine& line = view.lines[index];
        painter.draw_line(line, line_left(window, area, painter.width(line.start, line.end), state.left), top);
        top += view.line_height;
    }
}

std::optional<LRESULT> handle(HWND window, EditState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_GETDLGCODE: return dialog_code(window, lparam);
        case WM_LBUTTONDOWN: SetFocus(window); return 0;
        case WM_SETFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            notify_parent(window, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            notify_parent(window, EN_KILLFOCUS);
            return 0;
        case WM_CHAR:
            on_char(window, state, static_cast<char16_t>(wparam));
            follow_caret(window, state);
            return 0;
        case WM_PASTE:
            paste(window, state);
            follow_caret(window, state);
            return 0;
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: return read_with_soft_breaks(window, state, message, wparam, lparam);
        case WM_KEYDOWN: on_key_down(window, state, wparam); return 0;
        case WM_VSCROLL:
        case WM_HSCROLL: return on_scroll(window, state, message, wparam);
        case EM_SCROLL: return scroll_by_code(window, state, wparam);
        case EM_LINESCROLL: return scroll_by_lines(window, state, wparam, lparam);
        case EM_GETFIRSTVISIBLELINE: return has_style(window, ES_MULTILINE) ? state.first_line : 0;
        case EM_GETLINECOUNT:
            return has_style(window, ES_MULTILINE) ? view_of(window, state, stored_text(window)).count() : 1;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
            state.anchor = state.caret = 0;
            state.first_line = state.left = 0;
            state.modified = false;
            InvalidateRect(window, nullptr, TRUE);
            if (!has_style(window, ES_MULTILINE)) notify_change(window);
            return result;
        }
        case EM_GETSEL: return get_selection(state, wparam, lparam);
        case EM_SETSEL:
            set_selection(window, state, wparam, lparam);
            follow_caret(window, state);
            return 0;
        case EM_REPLACESEL:
            if (lparam) replace_selection(window, state, reinterpret_cast<LPCWSTR>(lparam));
            return 0;
        case EM_LIMITTEXT: state.limit = wparam ? static_cast<std::size_t>(wparam) : no_limit; return 0;
        case EM_GETLIMITTEXT:
            return state.limit == no_limit ? static_cast<LRESULT>(0x7FFFFFFE) : static_cast<LRESULT>(state.limit);
        case EM_GETMODIFY: return state.modified ? TRUE : FALSE;
        case EM_SETMODIFY: state.modified = wparam != 0; return 0;
        case EM_FMTLINES: state.soft_breaks = wparam != 0; return state.soft_breaks ? TRUE : FALSE;
        case EM_SETREADONLY:
            SetWindowLongW(window, GWL_STYLE,
                           wparam ? style_of(window) | ES_READONLY : style_of(window) & ~ES_READONLY);
            InvalidateRect(window, nullptr, TRUE);
            return TRUE;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK edit_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](EditState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
