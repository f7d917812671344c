/*
 * Holds what the layer knows about a run: which waits are open, which boxes were shown and how
 * they were answered, and how many messages went by without a user step. It is also where failures
 * end up, either in a test's handler or on stderr with the program stopped. `Waiting` and
 * `ShownBox` objects push an entry when made and pop it when destroyed, so the last entry is the
 * innermost one.
 */
#include "../lasting_state.h"
#include "user_record.h"

#include <text/utf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace win32 {
namespace {

constexpr std::uint64_t spin_limit = 1'000'000;

struct Record {
    std::vector<std::string> waiting;
    std::uint64_t dispatches = 0;
    // Empty outside a test; its presence is what `in_test` reports and what lets `fail` return.
    user::FailureHandler handler;
    // Every box recorded since `start_record`, while `shown_boxes` holds only those on the screen
    // now.
    std::vector<user::Box> boxes;
    std::vector<BoxOnScreen> shown_boxes;
};

Record& the_record() {
    static Record& record = lasting_state<Record>();
    return record;
}

// C0 and C1 control characters move a terminal's cursor or start its escape sequences.
bool is_control(char32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

void escape_bytes(std::string& out, std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += "\\x";
        // The high four bits come first: byte 0x1B becomes \x1b.
        out += digits[value >> 4];
        out += digits[value & 0xF];
    }
}

// Works on code points, so valid UTF-8 text and tabs pass unchanged while invalid bytes and
// control characters appear as hex. U+0085, for example, comes out as \xc2\x85. Line breaks are
// escaped too, which keeps one echoed message on one line.
std::string printable(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    while (!line.empty()) {
        const text::DecodedUtf8 decoded = text::decode_utf8(line);
        const std::string_view bytes = line.substr(0, decoded.length);
        line.remove_prefix(decoded.length);
        if (decoded.code_point == U'\n') {
            out += "\\n";
        } else if (decoded.code_point == U'\r') {
            out += "\\r";
        } else if (!decoded.valid || (is_control(decoded.code_point) && decoded.code_point != U'\t')) {
            escape_bytes(out, bytes);
        } else {
            out += bytes;
        }
    }
    return out;
}

}  // namespace

void echo(const std::string& line) { std::fprintf(stderr, "%s\n", printable(line).c_str()); }

std::string hex_flags(unsigned flags) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", flags);
    return text;
}

// Returns when a handler is installed and does not throw, so callers must still leave their own
// work in order afterwards.
void fail(const std::string& message) {
    if (const auto& handler = the_record().handler) {
        handler(message);
        return;
    }
    echo(message);
    // The program is stopped in the middle of its work: nothing of it may run any more, not
    // even the destructors of what it holds, so only the output streams are flushed.
    std::fflush(nullptr);
    std::_Exit(3);
}

bool in_test() { return static_cast<bool>(the_record().handler); }

// Open waits and shown boxes are left alone, because their objects still have entries to pop.
void start_record(user::FailureHandler handler) {
    Record& record = the_record();
    record.boxes.clear();
    record.dispatches = 0;
    record.handler = std::move(handler);
}

void count_dispatch() {
    Record& record = the_record();
    if (++record.dispatches < spin_limit) return;
    // Reset before failing, since `fail` may return in a test; otherwise each further dispatch
    // would fail again.
    record.dispatches = 0;
    fail("win32: " + std::to_string(spin_limit) + " messages dispatched without a step of the user while " +
         what_waits() + " runs");
}

void reset_dispatch_count() { the_record().dispatches = 0; }

std::string what_waits() {
    const auto& waiting = the_record().waiting;
    // The innermost wait names the culprit; with none open, it is the program's own loop.
    return waiting.empty() ? "message loop" : waiting.back();
}

Waiting::Waiting(std::string what) { the_record().waiting.push_back(std::move(what)); }

// Removes the last entry, whichever it is, so these objects must end in the reverse order of their
// making.
Waiting::~Waiting() { the_record().waiting.pop_back(); }

std::size_t record_box(user::Box box) {
    auto& boxes = the_record().boxes;
    boxes.push_back(std::move(box));
    // The index stays good while boxes are added, as they only go on the end, but not across
    // `start_record`.
    return boxes.size() - 1;
}

void set_box_answer(std::size_t box, int answer) {
    auto& boxes = the_record().boxes;
    // An index past the end, as after the list was cleared, is ignored.
    if (box < boxes.size()) boxes[box].answer = answer;
}

ShownBox::ShownBox(BoxOnScreen box) { the_record().shown_boxes.push_back(std::move(box)); }

ShownBox::~ShownBox() { the_record().shown_boxes.pop_back(); }

// The pointer leads into the list, so it holds only until the next `ShownBox` is made or
// destroyed.
const BoxOnScreen* box_on_screen() {
    const auto& shown = the_record().shown_boxes;
    return shown.empty() ? nullptr : &shown.back();
}

}  // namespace win32

namespace win32::user {

// Hands out a copy, which later boxes and answers do not change.
std::vector<Box> boxes() { return the_record().boxes; }

}  // namespace win32::user
