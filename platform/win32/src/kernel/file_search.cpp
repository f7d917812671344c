/*
 * Lists the folder entries that match a pattern, behind a search handle. FindFirstFileA splits the
 * pattern into folder and name, reads and sorts all matches at once, returns the first and
 * registers the rest as a FileSearch. FindNextFileA then steps through that stored list without
 * going back to the folder, and FindClose gives up the handle. Failures leave their reason in the
 * last error.
 */
#include <windows.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "win32/file_pattern.h"

#include "../exported_call.h"
#include "kernel_handles.h"
#include "last_error.h"

namespace win32 {
namespace {

struct FoundEntry {
    std::string name;
    DWORD attributes;
};

// The entries a search has still to hand out, read whole when it starts, so that a folder
// changed meanwhile cannot make it skip or repeat one.
class FileSearch : public KernelObject {
public:
    explicit FileSearch(std::vector<FoundEntry> entries) : entries_(std::move(entries)) {}

    bool next(WIN32_FIND_DATAA& data) {
        if (position_ == entries_.size()) return false;
        const FoundEntry& entry = entries_[position_++];
        data.dwFileAttributes = entry.attributes;
        // The copy includes the terminator and fits cFileName because find_first drops names of
        // MAX_PATH characters or more.
        std::memcpy(data.cFileName, entry.name.c_str(), entry.name.size() + 1);
        return true;
    }

private:
    std::vector<FoundEntry> entries_;
    std::size_t position_ = 0;
};

// Closes the folder on every way out of find_first. A failed opendir leaves a null pointer, which
// the caller has to check.
class Folder {
public:
    explicit Folder(const std::string& path) : dir_(::opendir(path.c_str())) {}
    ~Folder() {
        if (dir_) ::closedir(dir_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    DIR* get() const { return dir_; }

private:
    DIR* dir_;
};

// Backtracks only to the last '*', which is enough for patterns without character classes.
bool glob_match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; star and star_n record where to resume if that
            // fails.
            star = p++;
            star_n = n;
        } else if (star != std::string_view::npos) {
            // Lets the last star take one more character and tries again after it. For "a*bc" and
            // "abxbc", the b at index 1 matches but x does not match c, so the star grows over "b"
            // and then "x", and the final "bc" fits.
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so the match holds only if nothing but stars was left in the
    // pattern.
    return p == pattern.size();
}

// A link counts as what it leads to.
DWORD attributes_of(const std::string& path) {
    struct stat st;
    // When stat fails, as for a link that leads nowhere, the entry is still listed, as a normal
    // file.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

HANDLE fail_search(DWORD error) {
    set_last_error(error);
    return INVALID_HANDLE_VALUE;
}

HANDLE find_first(const std::string& pattern, WIN32_FIND_DATAA& data) {
    const std::size_t cut = pattern.find_last_of("/\\");
    // The folder keeps its trailing slash, so an entry's path is made by appending its name, and
    // "/x" searches the root. A pattern of docs\*.txt gives "docs/" and "*.txt".
    std::string folder = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    std::ranges::replace(folder, '\\', '/');
    const std::string name_pattern = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    const Folder dir(folder.empty() ? "." : folder);
    // A folder that does not exist is told apart from one without matches, which gives
    // ERROR_FILE_NOT_FOUND below.
    if (!dir.get()) return fail_search(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : error_from_errno(errno));
    std::vector<FoundEntry> entries;
    for (;;) {
        // readdir leaves errno alone at the end, and the look-up of an entry may set it.
        errno = 0;
        const dirent* e = ::readdir(dir.get());
        if (!e) break;
        const std::string_view name = e->d_name;
        if (name.size() >= MAX_PATH || !matches_file_pattern(name_pattern, name)) continue;
        entries.push_back({std::string(name), attributes_of(folder + std::string(name))});
    }
    // The loop ends only when readdir returns null, and errno was cleared just before that call,
    // so a nonzero value means reading failed and the list may be incomplete.
    if (errno != 0) return fail_search(error_from_errno(errno));
    if (entries.empty()) return fail_search(ERROR_FILE_NOT_FOUND);
    // readdir promises no order; sorting by name makes the results repeatable.
    std::ranges::sort(entries, {}, &FoundEntry::name);
    auto search = std::make_shared<FileSearch>(std::move(entries));
    // The list is not empty here, so this always fills data, and the handle's first FindNextFileA
    // call continues with the second entry.
    search->next(data);
    return KernelHandles::instance().add(std::move(search));
}

}  // namespace

// "*.*" matches every name, even one without a dot such as README, which glob_match would refuse.
bool matches_file_pattern(std::string_view pattern, std::string_view name) {
    return pattern == "*.*" || glob_match(pattern, name);
}

}  // namespace win32

extern "C" HANDLE FindFirstFileA(LPCSTR file_name, LPWIN32_FIND_DATAA find_data) {
    return win32::exported_call("FindFirstFileA", INVALID_HANDLE_VALUE, [&] {
        if (!file_name || !find_data) return win32::fail_search(ERROR_INVALID_PARAMETER);
        return win32::find_first(file_name, *find_data);
    });
}

extern "C" BOOL FindNextFileA(HANDLE find_file, LPWIN32_FIND_DATAA find_data) {
    return win32::exported_call("FindNextFileA", FALSE, [&] {
        const auto search = win32::KernelHandles::instance().find<win32::FileSearch>(find_file);
        // Starts from the error for a handle that is no search; the checks below replace it when
        // the handle is good but the buffer is null or the list has run out.
        DWORD error = ERROR_INVALID_HANDLE;
        if (search && !find_data) error = ERROR_INVALID_PARAMETER;
        if (search && find_data) {
            if (search->next(*find_data)) return TRUE;
            error = ERROR_NO_MORE_FILES;
        }
        win32::set_last_error(error);
        return FALSE;
    });
}

extern "C" BOOL FindClose(HANDLE find_file) {
    return win32::exported_call("FindClose", FALSE, [&] {
        win32::KernelHandles& handles = win32::KernelHandles::instance();
        // The typed look-up comes first, so a handle to another kind of kernel object is refused
        // and stays open.
        if (handles.find<win32::FileSearch>(find_file) && handles.close(find_file)) return TRUE;
        win32::set_last_error(ERROR_INVALID_HANDLE);
        return FALSE;
    });
}
