#pragma once

#include "kernel_handles.h"

namespace win32 {

// One end of an anonymous pipe, owning its descriptor (close-on-exec: a started program gets it
// only as one of its standard handles).
class PipeEnd : public KernelObject {
public:
    explicit PipeEnd(int fd) : fd_(fd) {}
    ~PipeEnd() override;
    PipeEnd(const PipeEnd&) = delete;
    PipeEnd& operator=(const PipeEnd&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace win32
