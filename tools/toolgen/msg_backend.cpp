/*
 * Turns a message project into two outputs that must agree: a C++ header with the message numbers,
 * codes and kinds, and a message file with the texts. msg_backend loads the project into a
 * MESSAGES_BUILDER, checks names and texts, and writes only when all of that passed, the header
 * first. Load errors reach it as the count kept by the StderrReporter it gave to the builder.
 */
#include "msg_backend.h"

#include "cpp_names.h"
#include "generated_file.h"

#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"
#include "msgproject/text_file_writer.h"

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Names the generated class already gives a meaning; a message or type of that name would clash.
const std::set<std::string> taken_names = {
    "ABSTRACT_MESSAGE_CODES", "GENERATED_MESSAGE_CODES", "MESSAGE_CODE", "code_table", "codes", "error_name",
    "fatal_error_name", "information_name", "is_valid_message_id", "kind_table", "message_code", "message_name",
    "message_type", "number_of", "std", "types", "warning_name",
};

// Kinds are stored in 8 bits.
constexpr std::size_t max_types = 255;

// Prints an error as one line, for example "toolgen msg: MT1 (p.qnm)", and counts it. Printing
// stops nothing, so msg_backend has to ask count() after the load.
class StderrReporter : public ErrorReporter {
public:
    void error(const std::string& code, Parameters parameters) override {
        std::cerr << "toolgen msg: " << code << " (" << Parameter(std::move(parameters)).out() << ")\n";
        ++count_;
    }

    int count() const { return count_; }

private:
    int count_ = 0;
};

void name_error(const std::string& name, const char* why) {
    std::cerr << "toolgen msg: '" << name << "' " << why << "\n";
}

// The names become members of one C++ class, so each must be an identifier of its own.
bool check_cpp_names(const MESSAGES_BUILDER& mb) {
    bool ok = true;
    std::set<std::string> seen;
    // Reports a name by the first rule it breaks and goes on, so one run shows every bad name.
    // Types and messages share `seen` and types go in first, so a message named warning beside a
    // type warning fails on the insert.
    const auto check = [&](const std::string& name) {
        if (!is_cpp_identifier(name)) {
            name_error(name, "is not a C++ identifier");
            ok = false;
        } else if (taken_names.contains(name)) {
            name_error(name, "is a name of the generated class itself");
            ok = false;
        } else if (!seen.insert(name).second) {
            name_error(name, "names both a message and a type");
            ok = false;
        }
    };
    for (const auto& type : mb.msg_types()) check(type->name());
    for (const auto& m : mb.messages()) check(m.name());
    // The header declares the type numbers as std::uint8_t, and a higher number would not fit.
    if (mb.msg_types().size() > max_types) {
        std::cerr << "toolgen msg: more than " << max_types << " message types\n";
        ok = false;
    }
    return ok;
}

// Builds the header as one string. The message numbers, code_table and kind_table all follow the
// order of mb.messages(), so message n has its code and kind at index n - 1; a loop in another
// order would give messages the wrong code or kind.
std::string message_code_header(const MESSAGES_BUILDER& mb, const std::string& project_name) {
    const auto& messages = mb.messages();
    const std::string count = std::to_string(messages.size());
    std::string h;
    h += "// Made by toolgen msg from " + project_name + "; edits are lost at the next build.\n";
    h += "#pragma once\n"
         "\n"
         "#include \"messages/generated_message_codes.h\"\n"
         "\n"
         "#include <array>\n"
         "#include <cstddef>\n"
         "#include <cstdint>\n"
         "#include <string>\n"
         "#include <string_view>\n"
         "#include <vector>\n"
         "\n"
         "// The program's messages: message n is line n of its message file.\n"
         "class MESSAGE_CODE : public GENERATED_MESSAGE_CODES {\n"
         "public:\n"
         "    // Message numbers.\n";
    // Numbers start at 1, which leaves 0 free to mean "none" in number_of().
    for (std::size_t i = 0; i < messages.size(); ++i)
        h += "    static constexpr int " + messages[i].name() + " = " + std::to_string(i + 1) + ";\n";
    h += "\n    // Kinds.\n";
    // The kinds must be declared ahead of kind_table, whose initializer uses them by name.
    for (const auto& type : mb.msg_types())
        h += "    static constexpr std::uint8_t " + type->name() + " = " + std::to_string(mb.type_number(*type)) + ";\n";
    h += "\n    static constexpr std::array<std::string_view, " + count + "> code_table{\n";
    for (const auto& m : messages) h += "        " + cpp_string_literal(m.code()) + ",\n";
    h += "    };\n"
         "    static constexpr std::array<std::uint8_t, " + count + "> kind_table{\n";
    for (const auto& m : messages) h += "        " + m.type()->name() + ",\n";
    h += "    };\n"
         "\n"
         "    // The number of the message with `code`; 0 for none.\n"
         "    static constexpr int number_of(std::string_view code) {\n"
         "        for (std::size_t i = 0; i < code_table.size(); ++i) {\n"
         "            if (code_table[i] == code) return static_cast<int>(i) + 1;\n"
         "        }\n"
         "        return 0;\n"
         "    }\n"
         "\n"
         "    const std::vector<std::string>& codes() const override {\n"
         "        static const std::vector<std::string> table(code_table.begin(), code_table.end());\n"
         "        return table;\n"
         "    }\n"
         "\n"
         "    const std::vector<std::uint8_t>& types() const override {\n"
         "        static const std::vector<std::uint8_t> table(kind_table.begin(), kind_table.end());\n"
         "        return table;\n"
         "    }\n"
         "\n"
         "    std::string message_name(int id) const override {\n"
         "        switch (message_type(id)) {\n";
    // An id whose kind has no case, such as 0, falls to the default and is called "Message".
    for (const auto& type : mb.msg_types())
        h += "        case " + type->name() + ": return " + cpp_string_literal(type->text()) + ";\n";
    h += "        default: return \"Message\";\n"
         "        }\n"
         "    }\n"
         "};\n";
    return h;
}

// The result of close() stands for the whole write, so it is passed on for msg_backend to report.
bool write_qnm(const MESSAGES_BUILDER& mb, const std::string& name) {
    const std::unique_ptr<TextFileWriter> file = MESSAGES_BUILDER::open(name);
    mb.write_msg_texts(*file);
    return file->close();
}

}  // namespace

int msg_backend(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << "usage: " << msg_usage << "\n";
        return 2;
    }
    const std::string& project = args[0];
    const std::string& header = args[1];
    const std::string& qnm = args[2];
    StderrReporter reporter;
    // Progress is of no use in a build log.
    PROJECT_OUTPUT po(std::nullopt, PROJECT_OUTPUT::nowhere);
    // po and reporter are declared first, so they outlive the builder made from them.
    MESSAGES_BUILDER mb(po, reporter);
    mb.load(project);
    // Names are looked at only after a load without errors, and texts only when the names are
    // good. Nothing has been written yet, so a failure here leaves both outputs as they were.
    if (reporter.count() > 0 || !check_cpp_names(mb) || !mb.check_texts()) return 1;
    // Only the last part of the path goes into the header, dir/sample.mtf as sample.mtf, so the
    // text does not depend on the folder of the project.
    if (!write_generated_file(header, message_code_header(mb, std::filesystem::path(project).filename().string()))) {
        reporter.error("MT1", {header});
        return 1;
    }
    // The new header is already in place when this write fails.
    if (!write_qnm(mb, qnm)) {
        reporter.error("MT1", {qnm});
        return 1;
    }
    return 0;
}
