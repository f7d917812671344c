#pragma once

#include <jni.h>

#include <string>
#include <vector>

// One JVM for the whole test program, checking every table call; linking this file starts it.
class JavaHost {
public:
    static JNIEnv* env();
};

// Catches what the JVM writes while a test runs, so its checks of the table calls can be read.
class OutputCapture {
public:
    explicit OutputCapture(const std::string& file);
    // Restores the streams and gives back the captured lines, which are shown again.
    std::vector<std::string> finish();

private:
    std::string file_;
    int saved_out_;
    int saved_err_;
};

// The lines of the JVM's complaints: those starting with "WARNING" or "FATAL ERROR".
std::vector<std::string> jvm_complaints(std::vector<std::string> lines);
