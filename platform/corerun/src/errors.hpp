#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

namespace corerun {

// Misuse of the table found by the table itself; the pending exception names the function.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StaleHandle : public TableError {
public:
    explicit StaleHandle(jint id) : TableError("stale handle " + std::to_string(id)), id_(id) {}
    jint id() const { return id_; }

private:
    jint id_;
};

// A failure inside a program's getter, setter or routine, already named "<CLASS>.<feature>".
class FeatureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corerun
