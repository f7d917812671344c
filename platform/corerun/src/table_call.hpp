#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace corerun {

// Names such as GetIntField are put together only when a line or a message needs them.
struct FunctionName {
    std::string_view prefix;
    std::string_view type = {};
    std::string_view suffix = {};
    std::string text() const;
};

// The exception, release, delete and frame functions may be called while an exception is
// pending; strict mode reports any other call made then.
enum class Permit { ordinary, while_pending };

// One call of a table function: what it touched, for the recording, and how it failed.
class TableCall {
public:
    TableCall(FunctionName name, Permit permit);
    ~TableCall();
    TableCall(const TableCall&) = delete;
    TableCall& operator=(const TableCall&) = delete;

    const FunctionName& name() const { return name_; }
    // The views must outlive the call: registry names or the caller's arguments.
    void note_class(std::string_view name) { class_ = name; }
    void note_member(std::string_view name) { member_ = name; }
    void note_signature(const char* signature);
    void note_null() { answered_null_ = true; }

    // Turns the exception being handled into the pending exception.
    void fail() noexcept;

private:
    FunctionName name_;
    std::string_view class_;
    std::string_view member_;
    std::string_view signature_;
    bool answered_null_ = false;
    bool recording_;
};

// Runs a table function's body so that nothing unwinds through the table: a failure becomes
// the pending exception and the function answers null, 0 or nothing.
template <typename Result, typename Body>
Result table_call(FunctionName name, Permit permit, Body&& body) noexcept {
    TableCall call(name, permit);
    try {
        if constexpr (std::is_void_v<Result>) {
            body(call);
            return;
        } else {
            Result result = body(call);
            if constexpr (std::is_pointer_v<Result>)
                if (result == nullptr) call.note_null();
            return result;
        }
    } catch (...) {
        call.fail();
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace corerun
