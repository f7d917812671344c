/*
 * Loads the description files in command-line order into one builder, then writes one class from
 * everything gathered. The message list's error count is the shared state that steers the run: the
 * builder's error reports raise it, and a nonzero count stops further loading and writing.
 */
#include "arg_tool.h"

namespace {

constexpr const char* version = "1.3";
constexpr const char* output_file_name = "optgen.out";
constexpr const char* class_file_name = "opt_ser.e";

}  // namespace

ARG_TOOL::ARG_TOOL(int argc, const char* const* argv) : opt_(argc, argv), server_(ms_) {}

int ARG_TOOL::make() {
    const int status = generate();
    // An output failure turns even a successful run into exit code 1.
    return ms_.report_failed_output(MESSAGE_CODE::open_failed) ? 1 : status;
}

int ARG_TOOL::generate() {
    if (!opt_.nologo) pm().info(MESSAGE_CODE::logo, {version});
    if (opt_.fo) pm().set_output_mode(output_file_name, PROJECT_OUTPUT::screen_and_file);
    if (opt_.has_error) {
        pm().error(MESSAGE_CODE::bad_command_line, {opt_.last_error()->out()});
        return 1;
    }
    if (opt_.help) pm().info(MESSAGE_CODE::usage, {});
    if (!opt_.file_list) {
        if (opt_.help) return 0;
        pm().error(MESSAGE_CODE::no_description_files, {});
        return 1;
    }
    for (const auto& file : *opt_.file_list) {
        // Checked before each load, so the files after a faulty one are not read.
        if (pm().errors_count() > 0) break;
        server_.clb().load(file);
    }
    if (pm().errors_count() == 0) server_.clb().generate(class_file_name);
    if (pm().errors_count() == 0) return 0;
    // The list goes to the file alone: its messages were printed as they came.
    pm().set_output_mode(output_file_name, PROJECT_OUTPUT::file_only);
    pm().display(std::nullopt, std::nullopt);
    return 1;
}

STANDARD_MESSAGES& ARG_TOOL::pm() {
    return ms_.pm();
}
