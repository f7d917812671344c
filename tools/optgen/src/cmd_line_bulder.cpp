#include "optgen/cmd_line_bulder.h"

#include "files/safe_file_writer.h"
#include "msgproject/text_file_reader.h"

#include <system_error>

CMD_LINE_BULDER::CMD_LINE_BULDER(OptionReporter& reporter) : reporter_(reporter) {}

void CMD_LINE_BULDER::load(const std::string& file_name) {
    const auto text = read_text_file(file_name);
    if (!text) {
        reporter_.error("OG1", {file_name});
        return;
    }
    scan(*text);
    reporter_.info("OGI01", {arguments_.size(), file_name});
}

void CMD_LINE_BULDER::generate(const std::string& file_name) {
    const std::string text = generate_class();
    try {
        files::replace_file(file_name, text);
    } catch (const std::system_error&) {
        reporter_.error("OG1", {file_name});
        return;
    }
    reporter_.info("OGI02", {file_name});
}

const std::vector<ARG_TYPE_DEFINITION>& CMD_LINE_BULDER::arguments() const {
    return arguments_;
}

const OptionFlags& CMD_LINE_BULDER::options() const {
    return options_;
}
