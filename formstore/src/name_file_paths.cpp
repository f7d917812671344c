#include <windows.h>

#include <string>

#include "NameServer.h"

namespace loomstore {

namespace {

// The Windows folder as the environment names it; empty when it names none.
std::string windows_folder() {
    std::string folder(GetEnvironmentVariableA("windir", nullptr, 0), '\0');
    if (folder.empty()) return folder;
    const DWORD copied = GetEnvironmentVariableA("windir", folder.data(), static_cast<DWORD>(folder.size()));
    folder.resize(copied < folder.size() ? copied : 0);
    return folder;
}

struct NameFilePaths {
    std::string properties;
    std::string widgets;
};

const NameFilePaths& name_file_paths() {
    static const NameFilePaths paths = [] {
        const std::string folder = windows_folder();
        return NameFilePaths{folder + "/vl_const", folder + "/vllib_const"};
    }();
    return paths;
}

// Made while the library loads, so a later change of the environment moves no file.
[[maybe_unused]] const NameFilePaths& paths_at_load = name_file_paths();

}  // namespace

const std::string& property_names_path() { return name_file_paths().properties; }

const std::string& widget_names_path() { return name_file_paths().widgets; }

}  // namespace loomstore
