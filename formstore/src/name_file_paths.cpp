#include <windows.h>

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// The file this code was loaded from: the shared library, or the program the store is linked
// into, whose link map has no name.
std::filesystem::path loaded_file() {
    Dl_info info;
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<const void*>(&loaded_file), &info, reinterpret_cast<void**>(&map),
                RTLD_DL_LINKMAP) != 0 &&
        map && map->l_name[0] != '\0')
        return map->l_name;
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

// The tool set keeps its data in data/ beside lib/ and bin/, wherever the tree was copied; a
// link to the library elsewhere still finds the tree the library lies in.
std::filesystem::path data_folder() {
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::weakly_canonical(loaded_file(), ignored);
    return (file.parent_path().parent_path() / "data").lexically_normal();
}

std::vector<std::string> places_of(const std::string& windir, const char* file) {
    if (!windir.empty()) return {windir + "/" + file};
    return {(data_folder() / file).string(), std::string("/") + file};
}

struct NameFilePlaces {
    std::vector<std::string> properties;
    std::vector<std::string> widgets;
};

const NameFilePlaces& name_file_places() {
    static const NameFilePlaces places = [] {
        const std::string folder = windows_folder();
        return NameFilePlaces{places_of(folder, "vl_const"), places_of(folder, "vllib_const")};
    }();
    return places;
}

// Made while the library loads, so a later change of the environment moves no file.
[[maybe_unused]] const NameFilePlaces& places_at_load = name_file_places();

}  // namespace

const std::vector<std::string>& property_name_places() { return name_file_places().properties; }

const std::vector<std::string>& widget_name_places() { return name_file_places().widgets; }

}  // namespace loomstore
