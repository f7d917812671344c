/*
 * Starts one JVM through a global gtest environment before the first test runs, and provides the
 * means to read what it prints. An OutputCapture diverts descriptors 1 and 2 into a file until
 * finish() puts them back; jvm_complaints() then filters the lines.
 */
#include "java_host.h"

#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

class JavaHostEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string class_path = "-Djava.class.path=" + qn::testing::build_path(LOOMRUN_JAVA_TEST_CLASSES);
        JavaVMOption options[] = {{class_path.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_10, 2, options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    static inline JavaVM* vm = nullptr;
    static inline JNIEnv* env = nullptr;
};

// This runs during static initialisation, ahead of the test run; gtest owns the environment and
// deletes it.
const auto* const java_host = ::testing::AddGlobalTestEnvironment(new JavaHostEnvironment);

}  // namespace

JNIEnv* JavaHost::env() { return JavaHostEnvironment::env; }

OutputCapture::OutputCapture(const std::string& file) : file_(file) {
    // Text still buffered from before would otherwise end up in the capture file.
    std::fflush(nullptr);
    saved_out_ = dup(1);
    saved_err_ = dup(2);
    FILE* target = std::fopen(file.c_str(), "w");
    dup2(fileno(target), 1);
    dup2(fileno(target), 2);
    std::fclose(target);
}

std::vector<std::string> OutputCapture::finish() {
    // Buffered text belongs to the capture, so it must reach the file before the descriptors are
    // switched back.
    std::fflush(nullptr);
    dup2(saved_out_, 1);
    dup2(saved_err_, 2);
    close(saved_out_);
    close(saved_err_);
    std::ifstream in(file_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        std::printf("%s\n", line.c_str());
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> jvm_complaints(std::vector<std::string> lines) {
    std::erase_if(lines,
                  [](const std::string& line) { return !line.starts_with("WARNING") && !line.starts_with("FATAL ERROR"); });
    return lines;
}
