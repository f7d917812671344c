/*
 * Opens a help page in the program registered for HTML files. run_help() builds the path below the
 * help folder of the installation, checks that the file exists, looks the viewer up in the
 * registry and starts it with the quoted path. A missing page or viewer ends in a message and
 * nothing is started.
 */
#include "wizard/help_server.h"

#include "wizard/ews_server.h"
#include "wizard/execution_server.h"

#include <windows.h>

#include <vector>

namespace {

// The default value of a key below HKEY_CLASSES_ROOT.
std::optional<std::string> default_value(const std::string& key_name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key_name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    std::optional<std::string> value;
    // The first query asks for type and size alone; a value of another type than REG_SZ counts as
    // missing.
    if (RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // One extra zero byte ends the text even when the stored value has no terminator.
        std::vector<char> data(size + 1, '\0');
        if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) ==
            ERROR_SUCCESS)
            value = std::string(data.data());
    }
    RegCloseKey(key);
    return value;
}

// A "/" starts a switch only at the start of a word whose part before ':' or '=' holds no
// other "/"; elsewhere it belongs to a path.
bool is_switch_slash(const std::string& command, std::size_t position) {
    if (position > 0 && command[position - 1] != ' ' && command[position - 1] != '\t') return false;
    const std::size_t word_end = command.find_first_of(" \t", position);
    const std::string word = command.substr(position, word_end == std::string::npos ? std::string::npos : word_end - position);
    const std::string head = word.substr(0, word.find_first_of(":="));
    // The search starts at 1 to step over the slash itself: /s:a/b has the head /s and is a
    // switch, while /usr/bin has a second slash and is a path.
    return head.find('/', 1) == std::string::npos;
}

std::size_t first_switch_slash(const std::string& command) {
    for (std::size_t position = command.find('/'); position != std::string::npos; position = command.find('/', position + 1))
        if (is_switch_slash(command, position)) return position;
    return std::string::npos;
}

}  // namespace

HELP_SERVER::HELP_SERVER(EWS_SERVER& server) : server_(server) {}

const std::optional<std::string>& HELP_SERVER::help_dir() {
    // The outer optional says whether the lookup was done, so a missing installation is remembered
    // as well and not looked up again.
    if (!help_dir_) {
        const auto& installation = server_.qn();
        help_dir_ = installation ? std::optional(EWS_MODEL_SERVER::full_path(*installation, "doc/qn/tools/typeforge"))
                                 : std::nullopt;
    }
    return *help_dir_;
}

std::string HELP_SERVER::help_file(const std::string& name) {
    return EWS_MODEL_SERVER::full_path(help_dir(), name);
}

// For viewer.exe /s %1 the cut is the slash at position 11, leaving viewer.exe and the blank after
// it. That blank matters, since run_help() appends the quoted file without a separator.
std::string HELP_SERVER::viewer_program(const std::string& command) {
    std::size_t cut = first_switch_slash(command);
    if (cut == std::string::npos) cut = command.find('-');
    // A switch at the very start leaves nothing to cut off.
    if (cut == std::string::npos || cut == 0) return command;
    return command.substr(0, cut);
}

std::optional<std::string> HELP_SERVER::get_html_viewer() const {
    auto class_name = default_value(".htm");
    if (!class_name) class_name = default_value(".html");
    if (!class_name) return std::nullopt;
    const auto command = default_value(*class_name + "\\shell\\open\\command");
    if (!command) return std::nullopt;
    return viewer_program(*command);
}

void HELP_SERVER::run_help(const std::string& name) {
    const std::string file = help_file(name);
    if (!help_dir() || !EWS_SERVER::fs().is_file(file)) {
        server_.messages().pm().error(MESSAGE_CODE::cannot_open_file, {file});
        return;
    }
    const auto viewer = get_html_viewer();
    if (!viewer) {
        server_.messages().pm().error(MESSAGE_CODE::browser_missing, {file});
        return;
    }
    // Quoted, so a document name with blanks reaches the viewer as one argument.
    server_.exe().exec(*viewer + "\"" + file + "\"");
}
