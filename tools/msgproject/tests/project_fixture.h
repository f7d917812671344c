#pragma once

#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Keeps each reported error as "<code>: <parameters joined by ', '>".
class RecordingReporter : public ErrorReporter {
public:
    void error(const std::string& code, Parameters parameters) override {
        reports.push_back(code + ": " + Parameter(std::move(parameters)).out());
    }

    std::vector<std::string> reports;
};

// A builder whose output and errors the test sees, working in a fresh current folder so that
// file names in messages stay short.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_folder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.path(""));
    }

    void TearDown() override { std::filesystem::current_path(previous_folder_); }

    // "name|code|type|text" per message in name order, the text unescaped.
    std::vector<std::string> held() const {
        std::vector<std::string> result;
        for (const auto& m : mb.messages())
            result.push_back(m.name() + "|" + m.code() + "|" + m.type()->name() + "|" + m.editable_text());
        return result;
    }

    TempFolder folder;
    std::ostringstream out;
    PROJECT_OUTPUT po{std::nullopt, PROJECT_OUTPUT::screen_only, out};
    RecordingReporter pm;
    MESSAGES_BUILDER mb{po, pm};

private:
    std::filesystem::path previous_folder_;
};

// Lets writes beyond `bytes` fail with EFBIG instead of killing the process, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
};
