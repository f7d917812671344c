#pragma once

#include "environment/qn_file_finder.h"
#include "messages/file_failure_parameters.h"
#include "messages/generated_message_codes.h"
#include "messages/message.h"
#include "messages/project_output.h"
#include "messages/standard_messages.h"

#include <concepts>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

// Where a program's output goes before the program switches it.
struct FirstOutput {
    std::optional<std::string> file_name;
    char target = PROJECT_OUTPUT::screen_only;
};

// What each program's MESSAGE_SERVER holds: its message file name, its code table MESSAGE_CODE,
// its output object and its message list, the last two made on first use.
template <std::derived_from<GENERATED_MESSAGE_CODES> MESSAGE_CODE>
class ProgramMessageServer {
public:
    ProgramMessageServer(std::string message_file_name, FirstOutput first_output, QN_FILE_FINDER finder = {},
                         std::ostream& standard_output = std::cout, std::istream& standard_input = std::cin,
                         std::ostream& standard_error = std::cerr)
        : message_file_name_(std::move(message_file_name)),
          first_output_(std::move(first_output)),
          finder_(std::move(finder)),
          standard_output_(standard_output),
          standard_input_(standard_input),
          standard_error_(standard_error) {}
    ProgramMessageServer(const ProgramMessageServer&) = delete;
    ProgramMessageServer& operator=(const ProgramMessageServer&) = delete;

    const std::string& message_file_name() const { return message_file_name_; }
    const MESSAGE_CODE& code() const { return code_; }

    PROJECT_OUTPUT& po() {
        if (!po_) po_.emplace(first_output_.file_name, first_output_.target, standard_output_, standard_input_);
        return *po_;
    }

    // The message file is looked for along the environment's folders; found nowhere, the bare
    // name is opened relative to the current folder.
    STANDARD_MESSAGES& pm() {
        if (!pm_) pm_.emplace(finder_.existing_file(message_file_name_).value_or(message_file_name_), code_, po());
        return *pm_;
    }

    // The output file is one of the files the program writes: when it could not be created or
    // written, that is reported as an error with the program's message for a failed write, whose
    // parameters are the file name, the step and the reason, and the answer is true. Called once
    // the output is done, so the error is printed at once, also by a program that lists its
    // messages at the end: with the output, or on standard error when the output does not reach
    // the screen.
    bool report_failed_output(int failed_write_message) {
        const std::optional<files::FileFailure> failure = po().take_failure();
        if (!failure) return false;
        const Parameters parameters = file_failure_parameters(failure->file(), *failure);
        const bool to_screen = po().is_to_screen();
        if (!to_screen) standard_error_ << ERROR(failed_write_message, parameters, pm().handler()).out() << std::endl;
        const bool echo = pm().echo_on();
        pm().set_echo(to_screen);
        pm().error(failed_write_message, parameters);
        pm().set_echo(echo);
        return true;
    }

private:
    std::string message_file_name_;
    FirstOutput first_output_;
    QN_FILE_FINDER finder_;
    std::ostream& standard_output_;
    std::istream& standard_input_;
    std::ostream& standard_error_;
    MESSAGE_CODE code_;
    std::optional<PROJECT_OUTPUT> po_;
    std::optional<STANDARD_MESSAGES> pm_;
};
