/*
 * Runs a date and time picker whose date is edited one field at a time. The window procedure finds
 * the window's state and handle passes each message to a function that works on it. Changes by the
 * user end in change_date or toggle_check, which repaint and send DTN_DATETIMECHANGE; the DTM_
 * messages repaint without a notice. The format is parsed anew whenever it is needed, and
 * state.field is an index into that list, so it has to be chosen again when the format changes.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "../lasting_state.h"
#include "calendar_date.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"
#include "date_fields.h"
#include "date_time_picker_state.h"
#include "item_notice.h"

namespace win32 {
namespace {

ControlStates<DateTimePickerState>& states() {
    static ControlStates<DateTimePickerState>& pickers = lasting_state<ControlStates<DateTimePickerState>>();
    return pickers;
}

// True when at least one of the given bits is set, which is enough for a style of a single bit
// such as DTS_SHOWNONE.
bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

void notify_change(HWND window, const DateTimePickerState& state) {
    NMDATETIMECHANGE notice{};
    notice.dwFlags = state.checked ? GDT_VALID : GDT_NONE;
    // The date goes along even with GDT_NONE, so dwFlags tells the receiver whether it counts.
    notice.st = state.date;
    send_notice(window, DTN_DATETIMECHANGE, notice.nmhdr);
}

// The bounds are checked before the element is read, so -1, the index when no field is selected,
// is a valid argument.
bool editable(const std::vector<FormatPart>& parts, int index) {
    return index >= 0 && index < static_cast<int>(parts.size()) &&
           parts[static_cast<std::size_t>(index)].field != DateField::text;
}

// A typed_count of zero is what makes type_digit start a new number.
void forget_typing(DateTimePickerState& state) { state.typed_value = state.typed_count = 0; }

// The next editable part from `from` in the direction, or `from` itself when there is none.
int next_field(const std::vector<FormatPart>& parts, int from, int direction) {
    // In "dd.MM.yyyy" the parts are 0 to 4 with dots at 1 and 3: going right from 0 gives 2, and
    // going right from 4 stays at 4. From -1 with direction 1 it finds the first field, or gives
    // -1 back when there is none.
    for (int index = from + direction; index >= 0 && index < static_cast<int>(parts.size()); index += direction) {
        if (editable(parts, index)) return index;
    }
    return from;
}

void select_field(HWND window, DateTimePickerState& state, int index) {
    // Selecting the field that is already selected keeps the digits typed so far.
    if (index == state.field) return;
    state.field = index;
    forget_typing(state);
    redraw(window);
}

// A change by the user: shown and reported only when the date really moved.
void change_date(HWND window, DateTimePickerState& state, const SYSTEMTIME& date) {
    // SYSTEMTIME is eight WORDs without padding, so comparing the bytes compares exactly its
    // members, the day of the week and the milliseconds included.
    if (std::memcmp(&date, &state.date, sizeof(SYSTEMTIME)) == 0) return;
    // The date is stored before the notice goes out, so a receiver that asks for it gets the new
    // one.
    state.date = date;
    redraw(window);
    notify_change(window, state);
}

// No field while the box is unchecked, which keeps arrows, digits and the up-down button from
// changing a date that does not count.
std::optional<DateField> current_field(HWND window, const DateTimePickerState& state) {
    const std::vector<FormatPart> parts = format_parts(window, state);
    if (!state.checked || !editable(parts, state.field)) return std::nullopt;
    return parts[static_cast<std::size_t>(state.field)].field;
}

void step(HWND window, DateTimePickerState& state, int delta) {
    if (const auto field = current_field(window, state)) {
        change_date(window, state, step_field(state.date, *field, delta));
    }
}

void toggle_check(HWND window, DateTimePickerState& state) {
    // The date itself stays, so checking the box again brings back the one shown before.
    state.checked = !state.checked;
    redraw(window);
    notify_change(window, state);
}

void on_key(HWND window, DateTimePickerState& state, WPARAM key) {
    const std::vector<FormatPart> parts = format_parts(window, state);
    const auto field = current_field(window, state);
    // These keys need no current field: Space has to work while the box is unchecked, or the
    // keyboard could not check it again.
    switch (key) {
        case VK_LEFT: select_field(window, state, next_field(parts, state.field, -1)); return;
        case VK_RIGHT: select_field(window, state, next_field(parts, state.field, 1)); return;
        case VK_SPACE:
            if (has_style(window, DTS_SHOWNONE)) toggle_check(window, state);
            return;
        default: break;
    }
    if (!field) return;
    std::optional<SYSTEMTIME> date;
    switch (key) {
        case VK_UP: date = step_field(state.date, *field, 1); break;
        case VK_DOWN: date = step_field(state.date, *field, -1); break;
        case VK_HOME: date = field_to_end(state.date, *field, false); break;
        case VK_END: date = field_to_end(state.date, *field, true); break;
        default: return;
    }
    // Even when the date stays the same, the next digit starts a new number.
    forget_typing(state);
    change_date(window, state, *date);
}

// Digits gather into the field's number; one that makes it too large starts a new number, and
// a full field starts over with the next digit. A year counts once all its digits are in.
void type_digit(HWND window, DateTimePickerState& state, DateField field, int digit) {
    const int width = typed_digits_of(field);
    if (width == 0) return;
    int value = state.typed_count ? state.typed_value * 10 + digit : digit;
    int count = state.typed_count + 1;
    // With two digits to a month, 1 then 3 makes 13, which no month has, so 3 alone becomes the
    // new number. A first digit has nothing shorter to fall back on: a 0 that set_field refuses
    // leaves the date alone but still counts, so 0 then 5 gives 5.
    if (field != DateField::year && count > 1 && !set_field(state.date, field, value)) {
        value = digit;
        count = 1;
    }
    // Stored before change_date sends its notice, so a message the receiver sends back, such as
    // DTM_SETSYSTEMTIME, can clear the typing without it being overwritten here.
    state.typed_value = value;
    state.typed_count = count == width ? 0 : count;
    if (field == DateField::year && count < width) return;
    if (const auto date = set_field(state.date, field, value)) change_date(window, state, *date);
}

void on_char(HWND window, DateTimePickerState& state, char16_t character) {
    const auto field = current_field(window, state);
    if (!field) return;
    if (character >= u'0' && character <= u'9') {
        type_digit(window, state, *field, character - u'0');
        return;
    }
    // A and P, in either case, choose the half of the day. At 15 hours P does nothing, while A
    // steps the field once to reach the other half.
    if (*field != DateField::am_pm) return;
    const char16_t upper = character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
    const bool afternoon = state.date.wHour >= 12;
    if ((upper == u'A' && afternoon) || (upper == u'P' && !afternoon)) {
        change_date(window, state, step_field(state.date, DateField::am_pm, 1));
    }
}

// The right and bottom edges lie outside, so of two parts that share an edge only one contains a
// point on it, and an empty rectangle contains none.
bool inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void on_button_down(HWND window, DateTimePickerState& state, LPARAM lparam) {
    SetFocus(window);
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    const PickerLayout layout = layout_picker(window, state);
    if (has_style(window, DTS_SHOWNONE) && inside(layout.check, point)) {
        toggle_check(window, state);
        return;
    }
    if (inside(layout.button, point)) {
        if (GetWindowLongW(window, GWL_STYLE) & DTS_UPDOWN) {
            // The upper half steps up and the lower half down, split at the same middle as
            // draw_button uses. With top 0 and bottom 21 the middle is 10: y 9 steps up, y 10
            // down.
            step(window, state, point.y < (layout.button.top + layout.button.bottom) / 2 ? 1 : -1);
        }
        return;
    }
    // Both lists come from the same format, so index i means the same part in each. A click on
    // literal text selects nothing.
    const std::vector<FormatPart> parts = format_parts(window, state);
    for (std::size_t i = 0; i < layout.parts.size(); ++i) {
        if (inside(layout.parts[i], point) && editable(parts, static_cast<int>(i))) {
            select_field(window, state, static_cast<int>(i));
        }
    }
}

LRESULT set_format(HWND window, DateTimePickerState& state, LPARAM format) {
    if (format) {
        // The string is copied into the state, so the caller's buffer need not outlive the call.
        state.format = reinterpret_cast<LPCWSTR>(format);
    } else {
        state.format.reset();
    }
    // The old index may point at literal text or past the end of the new format, so the first
    // field is selected, or -1 when there is none.
    state.field = next_field(format_parts(window, state), -1, 1);
    forget_typing(state);
    redraw(window);
    return TRUE;
}

// A programmatic date is silent; the day of the week is worked out, not taken.
LRESULT set_date(HWND window, DateTimePickerState& state, WPARAM flag, LPARAM date) {
    if (flag == GDT_NONE) {
        if (!has_style(window, DTS_SHOWNONE)) return FALSE;
        state.checked = false;
    } else {
        // The pointer is tested before it is read, and a refused date leaves the state as it was.
        if (flag != GDT_VALID || !date || !is_valid_date(*reinterpret_cast<const SYSTEMTIME*>(date))) return FALSE;
        state.date = with_day_of_week(*reinterpret_cast<const SYSTEMTIME*>(date));
        state.checked = true;
    }
    forget_typing(state);
    redraw(window);
    return TRUE;
}

// Only GDT_VALID means that the caller's structure was filled; the other answers leave it
// untouched.
LRESULT get_date(HWND window, const DateTimePickerState& state, LPARAM date) {
    if (!date) return GDT_ERROR;
    if (has_style(window, DTS_SHOWNONE) && !state.checked) return GDT_NONE;
    *reinterpret_cast<SYSTEMTIME*>(date) = state.date;
    return GDT_VALID;
}

// The window text is the date as shown.
LRESULT copy_text(HWND window, const DateTimePickerState& state, WPARAM capacity, LPARAM buffer) {
    // The capacity counts the closing null: with 5, "2024-01-31" is cut to "2024" and the answer
    // is 4. Refusing 0 also keeps capacity - 1 from wrapping round to a huge number.
    if (!buffer || capacity == 0) return 0;
    const std::u16string text = render_date(format_parts(window, state), state.date);
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.begin(), length, reinterpret_cast<LPWSTR>(buffer));
    reinterpret_cast<LPWSTR>(buffer)[length] = u'\0';
    return static_cast<LRESULT>(length);
}

std::optional<LRESULT> handle(HWND window, DateTimePickerState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            GetSystemTime(&state.date);
            state.date = with_day_of_week(state.date);
            state.field = next_field(format_parts(window, state), -1, 1);
            return 0;
        // Without these codes a dialog would take the arrow keys to move between its controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: on_button_down(window, state, lparam); return 0;
        case WM_KEYDOWN: on_key(window, state, wparam); return 0;
        case WM_CHAR: on_char(window, state, static_cast<char16_t>(wparam)); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            state.focused = message == WM_SETFOCUS;
            // A number begun before the focus moved is not continued afterwards.
            forget_typing(state);
            redraw(window);
            return 0;
        case WM_GETTEXT: return copy_text(window, state, wparam, lparam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(render_date(format_parts(window, state), state.date).size());
        case DTM_SETFORMATW: return set_format(window, state, lparam);
        case DTM_SETSYSTEMTIME: return set_date(window, state, wparam, lparam);
        case DTM_GETSYSTEMTIME: return get_date(window, state, lparam);
        case WM_PAINT:
            paint_control(window, state.look.redraw, [&](HDC dc) { paint_picker(window, state, dc); });
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK date_time_picker_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam, [&](DateTimePickerState& state) {
        return handle(window, state, message, wparam, lparam);
    });
}

}  // namespace win32
