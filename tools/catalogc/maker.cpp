/*
 * Drives one run of the compiler: make() prints the banner, loads the projects into one builder,
 * generates the two files if no error was recorded, and then displays the collected messages. The
 * error count of the message server decides whether files are generated, how the run closes and
 * which exit code it gives. Options and builder are created on first use and shared by later
 * calls.
 */
#include "maker.h"

#include "args/file_name.h"

#include <utility>

namespace {

constexpr const char* output_file_name = "catalogc.out";
constexpr const char* class_file_name = "msg_code.e";
constexpr const char* texts_extension = ".msg";

}  // namespace

MAKER::MAKER(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

int MAKER::make() {
    if (!opt().nologo) pm().info(MESSAGE_CODE::greeting, {});
    // Set only after the banner, which therefore stays out of the output file.
    if (opt().fo) pm().set_output_mode(output_file_name, PROJECT_OUTPUT::screen_and_file);
    if (opt().has_error) {
        pm().error(MESSAGE_CODE::command_line_error, {});
    } else if (opt().file_list) {
        load_projects(*opt().file_list);
    } else {
        pm().info(MESSAGE_CODE::without_project_files, {});
    }
    if (pm().messages_count() > 0) {
        pm().set_output_mode(output_file_name, PROJECT_OUTPUT::screen_and_file);
        pm().display(std::nullopt, std::nullopt);
        if (pm().errors_count() > 0) {
            // The message list goes to the file even without -fo; switching back here keeps the
            // closing lines on the screen only.
            pm().set_output_mode(std::nullopt, PROJECT_OUTPUT::screen_only);
            // Tests mb_ itself, because mb() would create a builder when a bad command line left
            // none.
            if (mb_ && mb_->mixed_pair()) {
                report_mixed_pair(*mb_->mixed_pair());
            } else {
                pm().info(MESSAGE_CODE::build_stopped, {});
            }
            if (opt().fo) pm().info(MESSAGE_CODE::also_written_to, {output_file_name});
        }
    }
    report_failed_output(MESSAGE_CODE::open_failed);
    return pm().errors_count() > 0 ? 1 : 0;
}

void MAKER::load_projects(const Words& file_list) {
    // The loop does not stop at an error, so one run can list the faults of several projects.
    for (const auto& file : file_list) mb().load(file);
    if (pm().errors_count() > 0 || file_list.empty()) return;
    const FILE_NAME first(file_list.front());
    // Drive and directory are left out, so src/a.mtf gives a.msg in the current folder.
    const std::string base = first.filename().value_or("") + first.extension().value_or("");
    mb().generate(class_file_name, change_extension(base, texts_extension));
}

OPTIONS_SERVER& MAKER::opt() {
    if (!opt_) opt_.emplace(argc_, argv_);
    return *opt_;
}

MESSAGES_BUILDER& MAKER::mb() {
    // ErrorReporter is a private base, so the conversion has to be made here; inside emplace it
    // would not be accessible.
    if (!mb_) mb_.emplace(po(), static_cast<ErrorReporter&>(*this));
    return *mb_;
}

std::string MAKER::version() {
    return pm().handler().message_text(MESSAGE_CODE::greeting, {}, false);
}

std::string MAKER::change_extension(const std::string& file_name, const std::string& extension) {
    const FILE_NAME name(file_name);
    return name.drive().value_or("") + name.directory().value_or("") + name.filename().value_or("") + extension;
}

// Said in place of "no file was generated", which would be false; the old contents are the
// user's to put back.
void MAKER::report_mixed_pair(const MixedPair& mixed) {
    po().put_string("Errors were found; file '" + mixed.new_file + "' is new and file '" + mixed.old_file +
                    "' is old, so the two do not match.\n");
    // Without an earlier file there are no old contents to mention. An empty old_content means
    // there was one but no copy could be kept.
    if (!mixed.new_file_existed) return;
    if (mixed.old_content.empty()) {
        po().put_string("The old contents of '" + mixed.new_file + "' could not be kept.\n");
    } else {
        po().put_string("The old contents of '" + mixed.new_file + "' are kept in '" + mixed.old_content + "'.\n");
    }
}

void MAKER::error(const std::string& code, Parameters parameters) {
    pm().error(MESSAGE_CODE::number_of(code), std::move(parameters));
}
