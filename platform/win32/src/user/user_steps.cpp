/*
 * Carries out one scripted user step by finding what it names on the screen and turning it into
 * raw input, window messages, a menu command or a clock move. run_input_step picks the helper by
 * step name. The helpers resolve their targets below the active window and refuse a step that does
 * not fit before they queue any input, so a refused click or drag leaves nothing half done. Mouse
 * steps share the last mouse point. Clock steps share a target time that move_clock_on approaches
 * in stages until it is reached or stop_clock drops it.
 */
#include "user_steps.h"

#include <text/utf.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "../window/activation.h"
#include "../window/clipboard.h"
#include "../window/geometry.h"
#include "../window/input.h"
#include "../window/menus.h"
#include "../window/message_queue.h"
#include "../window/text_buffer.h"
#include "../window/timers.h"
#include "../window/virtual_clock.h"
#include "../window/window.h"
#include "item_clicks.h"
#include "key_names.h"
#include "script_errors.h"
#include "script_parser.h"
#include "scripted_snapshot.h"
#include "typed_text.h"

namespace win32 {
namespace {

// The clock time at which the running advance_clock or wait step ends; empty while no such step is
// under way.
std::optional<std::uint64_t>& clock_target() {
    static std::optional<std::uint64_t> target;
    return target;
}

// Has a meaning only while clock_target is set. It keeps its last value afterwards, so
// waiting_in_real_time tests both.
bool& clock_in_real_time() {
    static bool real_time = false;
    return real_time;
}

// The target is an absolute time: with the clock at 1000 and 250 milliseconds asked for, it is
// 1250. The first stage runs at once; if a timer is due earlier, the target stays set for later
// calls of move_clock_on.
void start_clock(std::uint64_t milliseconds, bool real_time) {
    clock_target() = clock_now() + milliseconds;
    clock_in_real_time() = real_time;
    move_clock_on();
}

HWND active_or_refuse(const Step& step) {
    const HWND active = active_window();
    if (!active) refuse("no active window for " + step.name);
    return active;
}

// The whole text must be one decimal number that fits an int. from_chars skips no blanks and takes
// no plus sign, and a rest it leaves unread, as in "12x", refuses the step just as an empty text
// does.
int number(std::string_view text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) refuse("bad " + what + ": " + std::string(text));
    return value;
}

POINT window_center(HWND window) {
    const RECT rect = window_rect_on_screen(window);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The quotes decide: a bare #100 is a control id, while "#100" in quotes is window text to look
// for.
bool names_id(const StepArgument& target) { return !target.quoted && target.text.starts_with('#'); }

std::string shown_target(const StepArgument& target) {
    return names_id(target) ? target.text : '"' + target.text + '"';
}

// Parent steps from the window up to its ancestor.
int depth_below(HWND ancestor, HWND window) {
    int depth = 0;
    // A direct child of the ancestor counts 1, its own child 2. Without the ancestor on the way,
    // the walk ends at the first handle that find_window does not know.
    for (const Window* found = find_window(window); found && found->handle != ancestor; found = find_window(found->parent)) {
        ++depth;
    }
    return depth;
}

// The windows nearest to the active window among those given.
std::vector<HWND> nearest(HWND active, const std::vector<HWND>& windows) {
    // The first pass finds the smallest depth, the second keeps each window at that depth: of
    // depths 1, 2 and 1 the first and third stay. More than one can remain, which named_window
    // then refuses.
    int least = std::numeric_limits<int>::max();
    for (HWND window : windows) least = std::min(least, depth_below(active, window));
    std::vector<HWND> kept;
    for (HWND window : windows) {
        if (depth_below(active, window) == least) kept.push_back(window);
    }
    return kept;
}

// The one shown window below the active window that the target names; of several with one id,
// the one nearest the active window when it alone is that near.
HWND named_window(HWND active, const StepArgument& target) {
    const bool by_id = names_id(target);
    // Parsed before the search, so #10a is refused as a bad control id and not reported as a
    // missing window.
    const int id = by_id ? number(std::string_view(target.text).substr(1), "control id") : 0;
    const std::u16string text = text::utf8_to_utf16(target.text);
    std::vector<HWND> matches;
    for (HWND window : window_and_descendants(active)) {
        const Window* found = find_window(window);
        if (window == active || !is_shown(window)) continue;
        // An id counts only on child windows. Text must be equal in full and in case once the
        // mnemonic marks are gone.
        const bool match = by_id ? (found->style & WS_CHILD) && static_cast<int>(found->id) == id
                                 : without_mnemonic_marks(found->text) == text;
        if (match) matches.push_back(window);
    }
    const std::string shown = shown_target(target);
    if (matches.empty()) refuse("no window " + shown + " in the active window");
    // Ids repeat on the pages of tab controls, which number their controls from 100 as well.
    if (by_id && matches.size() > 1) matches = nearest(active, matches);
    if (matches.size() > 1) refuse(shown + " names " + std::to_string(matches.size()) + " windows");
    // Tested last, so a disabled window still counts as a match: two windows with one text stay
    // ambiguous even when just one of them takes input.
    if (!takes_input(matches.front())) refuse(shown + " is disabled");
    return matches.front();
}

// An unquoted @x,y is an offset from the client origin of the active window; any other target
// names a window, whose center is taken. With the client origin at (100, 50), @10,20 gives (110,
// 70).
POINT target_point(const Step& step, const StepArgument& target) {
    const HWND active = active_or_refuse(step);
    if (!target.quoted && target.text.starts_with('@')) {
        const std::string_view text = std::string_view(target.text).substr(1);
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) refuse("bad point: " + target.text);
        const POINT origin = client_origin(active);
        return {origin.x + number(text.substr(0, comma), "point"), origin.y + number(text.substr(comma + 1), "point")};
    }
    return window_center(named_window(active, target));
}

// Where the last mouse input of the steps went; the cursor's place before the first.
POINT& last_mouse_point() {
    // The cursor is read once, on the first call; after that the point changes only when mouse
    // stores a new one.
    static POINT point = [] {
        POINT cursor{};
        GetCursorPos(&cursor);
        return cursor;
    }();
    return point;
}

void mouse(UINT message, POINT point, bool double_click = false) {
    // Kept for a later mouse step without a target, which acts at this point.
    last_mouse_point() = point;
    queue_input(RawInput{message, 0, point, double_click});
}

void press(WPARAM key, bool down) { queue_input(RawInput{down ? UINT{WM_KEYDOWN} : UINT{WM_KEYUP}, key, {}, false}); }

void type_text(const std::string& utf8) {
    std::u16string text = text::utf8_to_utf16(utf8);
    // The text enters the queue as a single object that the queue then owns; an empty text queues
    // nothing.
    if (!text.empty()) queue_input(std::make_unique<TypedText>(std::move(text)));
}

// Modifiers go down in the order of the chord and up in reverse, around the key: Control, Shift
// and S give Control down, Shift down, S down, S up, Shift up, Control up. The chord is parsed
// first, so an unknown key leaves no modifier held.
void press_chord(const std::string& text) {
    const auto chord = parse_key_chord(text);
    if (!chord) refuse("no such key: " + text);
    for (BYTE modifier : chord->modifiers) press(modifier, true);
    press(chord->key, true);
    press(chord->key, false);
    for (auto modifier = chord->modifiers.rbegin(); modifier != chord->modifiers.rend(); ++modifier) {
        press(*modifier, false);
    }
}

// The search goes on after a match, because a second entry with the same shown text makes the name
// ambiguous and refuses the step.
std::size_t entry_named(HMENU menu, const std::u16string& text, const std::string& shown) {
    const Menu* found = find_menu(menu);
    if (!found) refuse("menu of \"" + shown + "\" is gone");
    std::optional<std::size_t> match;
    for (std::size_t position = 0; position < found->items.size(); ++position) {
        if (shown_text(found->items[position]) != text) continue;
        if (match) refuse("menu entry \"" + shown + "\" is ambiguous");
        match = position;
    }
    if (!match) refuse("no menu entry \"" + shown + "\"");
    return *match;
}

// The reference points into the menu's own list of entries. Callers must read what they need from
// it before they send a message whose handler may change the menu.
const MenuItem& usable_entry(HMENU menu, std::size_t position, const std::string& shown) {
    const Menu* found = find_menu(menu);
    if (!found || position >= found->items.size()) refuse("menu entry \"" + shown + "\" is gone");
    const MenuItem& item = found->items[position];
    if (item.flags & (MF_GRAYED | MF_DISABLED)) refuse("menu entry \"" + shown + "\" is grayed");
    return item;
}

// A slash separates wherever it stands. "File/Open" gives two parts, a path without a slash one,
// and a trailing slash adds an empty part. The result is never empty, which lets pick_menu use
// parts.back().
std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        parts.push_back(path.substr(start, slash - start));
    }
    parts.push_back(path.substr(start));
    return parts;
}

// Entries are judged after WM_INITMENU and WM_INITMENUPOPUP, where programs bring them up to date.
void pick_menu(const Step& step) {
    const HWND active = active_or_refuse(step);
    const HMENU bar = GetMenu(active);
    if (!bar) refuse("the active window has no menu");
    send_message(active, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    // Read again, since the program may have put another menu on the window while it handled
    // WM_INITMENU.
    HMENU menu = GetMenu(active);
    const auto parts = split_path(step.arguments[0].text);
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        const std::size_t position = entry_named(menu, text::utf8_to_utf16(parts[index]), parts[index]);
        const MenuItem& item = usable_entry(menu, position, parts[index]);
        if (!item.submenu) refuse("menu entry \"" + parts[index] + "\" opens no menu");
        // Taken from the entry before the message goes out, as the handler may rebuild the menus
        // and leave item dangling. The next round looks its entry up afresh.
        menu = item.submenu;
        send_message(active, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, FALSE));
    }
    const std::string& last = parts.back();
    const MenuItem& item = usable_entry(menu, entry_named(menu, text::utf8_to_utf16(last), last), last);
    if (item.submenu) refuse("menu entry \"" + last + "\" opens a menu");
    // Posted, so the step returns before the program handles the command from its message queue.
    post_message(active, WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
}

void pick_system_menu(const Step& step) {
    const HWND active = active_or_refuse(step);
    const HMENU menu = GetSystemMenu(active, FALSE);
    send_message(active, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    // TRUE in the high word marks the window menu. The entry name is then matched whole, so a
    // slash in it separates nothing.
    send_message(active, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    const std::string& name = step.arguments[0].text;
    const MenuItem& item = usable_entry(menu, entry_named(menu, text::utf8_to_utf16(name), name), name);
    send_message(active, WM_SYSCOMMAND, item.id, 0);
}

// A double click is one full click and then a second press flagged as double, so the window gets
// the single click first, as from a real mouse.
void press_at(POINT point, UINT down, UINT up, bool twice) {
    mouse(down, point);
    mouse(up, point);
    if (!twice) return;
    mouse(down, point, true);
    mouse(up, point);
}

void click(const Step& step, UINT down, UINT up, bool twice) {
    press_at(target_point(step, step.arguments[0]), down, up, twice);
}

void double_click_cell(const Step& step) {
    const StepArgument& target = step.arguments[0];
    // The control, the cell and the column are all settled before press_at, so a bad column number
    // queues no click.
    const HWND control = named_window(active_or_refuse(step), target);
    const POINT point = cell_point(control, text::utf8_to_utf16(step.arguments[1].text),
                                   number(step.arguments[2].text, "column"), shown_target(target));
    press_at(point, WM_LBUTTONDOWN, WM_LBUTTONUP, true);
}

void pick(const Step& step) {
    const StepArgument& target = step.arguments[0];
    const HWND control = named_window(active_or_refuse(step), target);
    // One item may take several clicks, which are queued in the order item_clicks gives them.
    for (const POINT point : item_clicks(control, text::utf8_to_utf16(step.arguments[1].text), shown_target(target))) {
        mouse(WM_LBUTTONDOWN, point);
        mouse(WM_LBUTTONUP, point);
    }
}

// The text goes to the clipboard and from there into the focus window, without key strokes.
void paste(const Step& step) {
    // Tested first, so a refused paste leaves the clipboard text as it was.
    const HWND focus = focus_window();
    if (!focus) refuse("no focus window to paste into");
    set_clipboard_text(text::utf8_to_utf16(step.arguments[0].text));
    post_message(focus, WM_PASTE, 0, 0);
}

// One raw input, so a test can stop between button and moves, as a person's hand does.
void mouse_step(const Step& step) {
    const auto message = mouse_action_message(step.arguments[0].text);
    if (!message) refuse("no such mouse action: " + step.arguments[0].text);
    const POINT point = step.arguments.size() > 1 ? target_point(step, step.arguments[1]) : last_mouse_point();
    mouse(*message, point);
}

void drag(const Step& step) {
    // Both ends are resolved before the button goes down, so a bad second target does not leave it
    // pressed. From (10, 10) to (50, 30) the moves go to (30, 20) and then (50, 30).
    const POINT from = target_point(step, step.arguments[0]);
    const POINT to = target_point(step, step.arguments[1]);
    mouse(WM_LBUTTONDOWN, from);
    mouse(WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    mouse(WM_MOUSEMOVE, to);
    mouse(WM_LBUTTONUP, to);
}

}  // namespace

// Arguments are read here without a look at their number, so the step must already have passed the
// check that queue_step promises. A name that matches no branch does nothing.
void run_input_step(const Step& step) {
    const std::string& name = step.name;
    if (name == "click") {
        click(step, WM_LBUTTONDOWN, WM_LBUTTONUP, false);
    } else if (name == "dblclick" && step.arguments.size() == 3) {
        // The test for three arguments has to come before the plain dblclick branch, which would
        // use the first argument and ignore the others.
        double_click_cell(step);
    } else if (name == "dblclick") {
        click(step, WM_LBUTTONDOWN, WM_LBUTTONUP, true);
    } else if (name == "rclick") {
        click(step, WM_RBUTTONDOWN, WM_RBUTTONUP, false);
    } else if (name == "drag") {
        drag(step);
    } else if (name == "mouse") {
        mouse_step(step);
    } else if (name == "type") {
        type_text(step.arguments[0].text);
    } else if (name == "key") {
        press_chord(step.arguments[0].text);
    } else if (name == "pick") {
        pick(step);
    } else if (name == "paste") {
        paste(step);
    } else if (name == "pick_menu") {
        pick_menu(step);
    } else if (name == "pick_system_menu") {
        pick_system_menu(step);
    } else if (name == "close") {
        // Sent through the queue as the system menu's close command; default_window_procedure
        // turns it into WM_CLOSE, where a program can still keep its window open.
        post_message(active_or_refuse(step), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (name == "advance_clock" || name == "wait") {
        start_clock(static_cast<unsigned>(number(step.arguments[0].text, "milliseconds")), name == "wait");
    } else if (name == "switch_away") {
        switch_away();
    } else if (name == "switch_back") {
        switch_back();
    } else if (name == "snapshot") {
        take_scripted_snapshot(step.arguments[0].text);
    }
}

bool clock_moving() { return clock_target().has_value(); }

// The clock stops at each tick on the way, so a tick due at t runs with GetTickCount at t.
void move_clock_on() {
    auto& target = clock_target();
    if (!target) return;
    const auto next = next_timer_due();
    // With the clock at 1000, the target at 1250 and a timer due at 1100, this call stops at 1100
    // and keeps the target. Once that tick has run and no other timer is due earlier, the next
    // call goes to 1250 and clears the target.
    const std::uint64_t stop = next && *next <= *target ? *next : *target;
    // A waiting user lets the time pass for real, so that what goes on outside the program goes on.
    if (clock_in_real_time()) std::this_thread::sleep_for(std::chrono::milliseconds(stop - clock_now()));
    set_clock_now(stop);
    if (stop < *target) return;
    target.reset();
}

// The clock stays at the stage it has reached; only the rest of the way is dropped.
void stop_clock() { clock_target().reset(); }

bool waiting_in_real_time() { return clock_target() && clock_in_real_time(); }

}  // namespace win32
