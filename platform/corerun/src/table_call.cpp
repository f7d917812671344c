/*
 * Follows one table call from start to end. The constructor checks for a pending exception, the
 * body notes what it touched, fail turns a thrown exception into the pending one, and the
 * destructor writes the recorded line.
 */
#include "table_call.hpp"

#include "errors.hpp"
#include "recording.hpp"
#include "runtime.hpp"
#include "strict_mode.hpp"

#include <cstdio>
#include <exception>

namespace corerun {

std::string FunctionName::text() const {
    std::string text(prefix);
    text += type;
    text += suffix;
    return text;
}

// Whether to record is settled here, so switching the recording during a call does not affect that
// call.
TableCall::TableCall(FunctionName name, Permit permit) : name_(name), recording_(recording()) {
    if (permit == Permit::ordinary && strict() && runtime().exception.pending())
        report(name_.text() +
               " called while an exception is pending: " + runtime().exception.text());
}

TableCall::~TableCall() {
    if (!recording_) return;
    // An exception leaving a destructor would end the process, so a failed recording is only
    // printed.
    try {
        std::string line = name_.text();
        // Empty parts are skipped: a call that noted just class A and then failed gives its name,
        // "A" and "-> null".
        for (std::string_view part : {class_, member_, signature_})
            if (!part.empty()) (line += ' ') += part;
        if (answered_null_) line += " -> null";
        record(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corerun: a call could not be recorded: %s\n", error.what());
    }
}

void TableCall::note_signature(const char* signature) {
    if (signature != nullptr) signature_ = signature;
}

// Must be called from within a catch handler, since the bare throw below rethrows the exception in
// flight and would terminate without one.
void TableCall::fail() noexcept {
    answered_null_ = true;
    try {
        PendingException& pending = runtime().exception;
        try {
            throw;
        } catch (const StaleHandle& stale) {
            report(name_.text() + ": stale handle " + std::to_string(stale.id()) + " used");
            pending.raise(name_.text() + ": " + stale.what());
        } catch (const FeatureError& error) {
            pending.raise(error.what());
        } catch (const std::exception& error) {
            pending.raise(name_.text() + ": " + error.what());
        } catch (...) {
            pending.raise(name_.text() + ": unknown failure");
        }
    } catch (const std::exception& error) {
        // Not even the exception could be made; say so rather than lose the failure.
        std::fprintf(stderr, "corerun: %s failed and its exception was lost: %s\n",
                     name_.text().c_str(), error.what());
    }
}

}  // namespace corerun
