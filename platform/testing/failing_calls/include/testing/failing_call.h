#pragma once

#include <string>

// The calls of the C library that a FailingCall can make fail.
enum class Call { open, write, fsync, close, fchown, fchmod, fsetxattr, rename, link, unlink, mkdir };

// A FailingCall error that makes a write put only half of its bytes (at least one) and answer
// that count, as a write cut short by a full disk or a signal does.
inline constexpr int short_write = -1;

// While one lives, one call of this process fails: the `nth` call (from 1) of `call` on a file
// whose path holds `path_part`. The path is that of the descriptor's file for write, fsync,
// close, fchown, fchmod and fsetxattr, the new name for rename and link. The call does nothing and fails with `error`, or
// writes half with short_write; the calls after it run as they are. Several may live at once,
// each counting the calls it matches. Only programs that link qn_failing_calls get the calls
// that honour them.
class FailingCall {
public:
    FailingCall(Call call, std::string path_part, int error, int nth = 1);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    // Whether the call has failed yet: a test that expects a failure checks that it reached it.
    bool happened() const;

private:
    int id_;
};

// The name a case table shows for a call.
const char* call_name(Call call);
