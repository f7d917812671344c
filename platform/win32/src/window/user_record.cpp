#include "user_record.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace win32 {
namespace {

constexpr std::uint64_t spin_limit = 1'000'000;

struct Record {
    std::vector<std::string> waiting;
    std::uint64_t dispatches = 0;
    user::FailureHandler handler;
    std::vector<user::Box> boxes;
};

Record& the_record() {
    static Record record;
    return record;
}

}  // namespace

void fail(const std::string& message) {
    if (const auto& handler = the_record().handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    // The program is stopped in the middle of its work: nothing of it may run any more, not
    // even the destructors of what it holds, so only the output streams are flushed.
    std::fflush(nullptr);
    std::_Exit(3);
}

bool in_test() { return static_cast<bool>(the_record().handler); }

void start_record(user::FailureHandler handler) {
    Record& record = the_record();
    record.boxes.clear();
    record.dispatches = 0;
    record.handler = std::move(handler);
}

void count_dispatch() {
    Record& record = the_record();
    if (++record.dispatches < spin_limit) return;
    record.dispatches = 0;
    fail("win32: " + std::to_string(spin_limit) + " messages dispatched without a step of the user while " +
         what_waits() + " runs");
}

void reset_dispatch_count() { the_record().dispatches = 0; }

std::string what_waits() {
    const auto& waiting = the_record().waiting;
    return waiting.empty() ? "message loop" : waiting.back();
}

Waiting::Waiting(std::string what) { the_record().waiting.push_back(std::move(what)); }

Waiting::~Waiting() { the_record().waiting.pop_back(); }

std::size_t record_box(user::Box box) {
    auto& boxes = the_record().boxes;
    boxes.push_back(std::move(box));
    return boxes.size() - 1;
}

void set_box_answer(std::size_t box, int answer) {
    auto& boxes = the_record().boxes;
    if (box < boxes.size()) boxes[box].answer = answer;
}

}  // namespace win32

namespace win32::user {

std::vector<Box> boxes() { return the_record().boxes; }

}  // namespace win32::user
