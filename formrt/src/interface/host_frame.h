#pragma once

#include <jni.h>

// The host references an export or native makes go with it: a local frame of the host table
// for as long as the guard lives. A null table makes no frame.
class HostFrame {
public:
    explicit HostFrame(JNIEnv* host_table);
    ~HostFrame();
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

private:
    JNIEnv* host_table_;
    bool pushed_ = false;
};
