/*
 * Does the text work behind the file dialogs: filter lists, the file-name field, default
 * extensions and the split of paths into folder and names. Text comes and goes as UTF-16 and is
 * turned into UTF-8 for std::filesystem and fnmatch. Paths are resolved as text, without asking
 * whether they exist.
 */
#include "file_names.h"

#include <fnmatch.h>
#include <text/utf.h>

#include <filesystem>

namespace win32 {
namespace {

namespace fs = std::filesystem;

fs::path to_path(const std::u16string& text) { return fs::path(text::utf16_to_utf8(text)); }

std::u16string from_path(const fs::path& path) { return text::utf8_to_utf16(path.string()); }

// Empty parts are kept: "a;;b" gives three parts, and an empty text gives one empty part.
std::vector<std::u16string> split(const std::u16string& text, char16_t separator) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::u16string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::vector<FileFilter> read_filters(LPCWSTR list) {
    std::vector<FileFilter> filters;
    if (!list) return filters;
    for (const char16_t* at = list; *at;) {
        FileFilter filter{at, {}};
        at += filter.description.size() + 1;
        filter.pattern = at;
        // An empty pattern counts as the end of the list: at already stands on its NUL and must
        // not step past it. The loop then stops, with that last pair still kept.
        at += filter.pattern.size() + (*at ? 1 : 0);
        filters.push_back(std::move(filter));
    }
    return filters;
}

bool matches_filter(const std::u16string& name, const FileFilter& filter) {
    const std::string file = text::utf16_to_utf8(name);
    for (const std::u16string& pattern : split(filter.pattern, u';')) {
        const std::string glob = text::utf16_to_utf8(pattern);
        // "*.*" also takes names without a point, as the file system of the patterns did.
        if (glob == "*.*" || fnmatch(glob.c_str(), file.c_str(), 0) == 0) return true;
    }
    return false;
}

std::u16string with_default_extension(const std::u16string& name, std::u16string_view extension) {
    if (extension.starts_with(u"*")) extension.remove_prefix(1);
    if (extension.starts_with(u".")) extension.remove_prefix(1);
    if (extension.empty() || extension.find_first_of(u"*?") != std::u16string_view::npos) return name;
    const std::size_t slash = name.rfind(u'/');
    const std::size_t point = name.rfind(u'.');
    // A point counts only after the last slash: "dir.d/report" still gets the extension, while
    // "report.txt" keeps its own.
    if (point != std::u16string::npos && (slash == std::u16string::npos || point > slash)) return name;
    return name + u"." + std::u16string(extension);
}

std::u16string file_spec(const std::vector<std::u16string>& names) {
    if (names.size() == 1) return names.front();
    std::u16string spec;
    for (const std::u16string& name : names) spec += (spec.empty() ? u"\"" : u" \"") + name + u"\"";
    return spec;
}

std::vector<std::u16string> names_in_spec(const std::u16string& spec, bool several) {
    if (spec.empty()) return {};
    if (!several || !spec.starts_with(u'"')) return {spec};
    std::vector<std::u16string> names;
    // Whatever stands between quoted names is skipped. A last quote without a partner ends the
    // search, so "a" "b gives only a.
    for (std::size_t open = spec.find(u'"'); open != std::u16string::npos;) {
        const std::size_t close = spec.find(u'"', open + 1);
        if (close == std::u16string::npos) break;
        names.push_back(spec.substr(open + 1, close - open - 1));
        open = spec.find(u'"', close + 1);
    }
    return names;
}

std::u16string FileSelection::path(std::size_t index) const {
    return from_path(to_path(folder) / to_path(names.at(index)));
}

std::optional<FileSelection> select_files(const std::u16string& folder, const std::vector<std::u16string>& names) {
    FileSelection selection;
    for (const std::u16string& name : names) {
        // An absolute name replaces the folder, and ".." is settled without looking at the disk:
        // "../b/x" under "/data/a" becomes "/data/b/x".
        const fs::path full = (to_path(folder) / to_path(name)).lexically_normal();
        const std::u16string parent = from_path(full.parent_path());
        // The first name sets the folder: under "/data", "a" gives "/data" and "sub/b" then gives
        // "/data/sub", so the two are turned down.
        if (selection.names.empty()) {
            selection.folder = parent;
        } else if (parent != selection.folder) {
            return std::nullopt;
        }
        selection.names.push_back(from_path(full.filename()));
    }
    return selection;
}

std::u16string absolute_folder(const std::u16string& folder) {
    fs::path path = fs::absolute(to_path(folder)).lexically_normal();
    // A trailing slash survives normalizing, so "/data/" is cut to "/data", the form select_files
    // gives; the file dialog compares the two as text. The root has no file name either and stays
    // as it is.
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    return from_path(path);
}

}  // namespace win32
