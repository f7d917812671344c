/*
 * Opens a JNI local frame on construction and closes it on destruction, but only when the push
 * succeeded, so pushes and pops stay paired.
 */
#include "host_frame.h"

#include "host_table.h"

namespace {

constexpr jint frame_capacity = 64;

}  // namespace

HostFrame::HostFrame(JNIEnv* host_table) : host_table_(host_table) {
    if (host_table_ == nullptr || take_host_exception(host_table_)) return;
    pushed_ = host_table_->PushLocalFrame(frame_capacity) == 0;
    // A failed push leaves an OutOfMemoryError pending in JNI, so it is taken here.
    if (!pushed_) take_host_exception(host_table_);
}

HostFrame::~HostFrame() {
    if (pushed_) host_table_->PopLocalFrame(nullptr);
}
