#pragma once

// The host table for C++ programs: a program registers its classes here and hands the table
// (get_jni_table) and its objects' handles (handle_of) to the form runtime, which finds and
// calls their features by name through the table.

#include <corerun/array.hpp>
#include <corerun/class_builder.hpp>
#include <corerun/jni_table.h>
#include <corerun/object.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corerun {

// Strict mode (also on when CORERUN_STRICT is 1) reports misuse in lines starting "corerun: ":
// a double release, global references held at exit, an object destroyed while a global
// reference holds it, a stale handle used, and a call made while an exception is pending
// (other than the exception, release, delete and frame functions).
void set_strict(bool on);
bool strict();

using ReportSink = std::function<void(std::string_view line)>;
// Sends strict-mode reports to sink; an empty sink writes them to stderr. Returns the sink
// that was in place.
ReportSink set_report_sink(ReportSink sink);

// Reports every global reference still held, as strict mode does at exit.
void report_held_references();

// Recording: one line per table call, "<function> [<class>] [<member>] [<signature>]", with
// " -> null" when the call answered null or left an exception. Lines also go to the file named
// by CORERUN_LOG.
void start_recording();
std::vector<std::string> stop_recording();

// What the program does when one of its features runs out of memory (throws std::bad_alloc):
// called with the class and feature names once the feature's own work is unwound, it ends the
// program and does not return. Without one, the failure becomes the pending exception as any
// other does. Returns the one that was in place.
using OutOfMemoryEnd = void (*)(const char* class_name, const char* feature) noexcept;
OutOfMemoryEnd set_out_of_memory_end(OutOfMemoryEnd end);

}  // namespace corerun
