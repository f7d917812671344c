/*
 * Connects the builder to files: a description is read whole and then parsed, and the class text
 * is built whole and then written. File failures become OG1 reports instead of leaving as
 * exceptions.
 */
#include "optgen/cmd_line_bulder.h"

#include "files/safe_file_writer.h"
#include "messages/file_failure_parameters.h"
#include "msgproject/text_file_reader.h"

#include <cerrno>
#include <new>

CMD_LINE_BULDER::CMD_LINE_BULDER(OptionReporter& reporter) : reporter_(reporter) {}

void CMD_LINE_BULDER::load(const std::string& file_name) {
    const std::optional<std::vector<std::string>> text = open(file_name);
    // The reason has already been reported by open.
    if (!text) return;
    try {
        // The result is not needed: definitions added before an error stay, and OGI01 counts them
        // in either case.
        scan(*text);
    } catch (const std::bad_alloc&) {
        report_lack_of_memory(file_name);
        return;
    }
    reporter_.info("OGI01", {arguments_.size(), file_name});
}

std::optional<std::vector<std::string>> CMD_LINE_BULDER::open(const std::string& file_name) {
    try {
        return read_text_file(file_name);
    } catch (const files::FileFailure& failure) {
        reporter_.error("OG1", file_failure_parameters(file_name, failure));
    } catch (const std::bad_alloc&) {
        report_lack_of_memory(file_name);
    }
    return std::nullopt;
}

void CMD_LINE_BULDER::report_lack_of_memory(const std::string& file_name) {
    // Dressed as a read failure with ENOMEM so that it takes the same parameters as other file
    // failures.
    reporter_.error("OG1", file_failure_parameters(file_name, files::FileFailure(files::Step::read, file_name, ENOMEM)));
}

void CMD_LINE_BULDER::generate(const std::string& file_name) {
    const std::string text = generate_class();
    try {
        files::replace_file(file_name, text);
    } catch (const files::FileFailure& failure) {
        reporter_.error("OG1", file_failure_parameters(file_name, failure));
        return;
    }
    reporter_.info("OGI02", {file_name});
}

const std::vector<ARG_TYPE_DEFINITION>& CMD_LINE_BULDER::arguments() const {
    return arguments_;
}
