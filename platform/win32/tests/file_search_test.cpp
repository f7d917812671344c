/*
 * Checks FindFirstFileA, FindNextFileA and FindClose: which entries a pattern finds, in what
 * order, and which error ends or refuses a search. The search() helper runs a pattern from first
 * entry to close and gives back the names and the final error, and a table compares both with what
 * is expected. A separate test passes a null pattern and a handle that belongs to a pipe.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/current_folder.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// "name" for a file, "name/" for a folder, in the order the search hands them out.
std::vector<std::string> search(const std::string& pattern, DWORD& error) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA data{};
    SetLastError(ERROR_SUCCESS);
    const HANDLE handle = FindFirstFileA(pattern.c_str(), &data);
    // There is no handle to close here; the error tells a pattern without matches from a folder
    // that cannot be searched.
    if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return found;
    }
    // The first call has already filled data with an entry, so it is recorded before the next one
    // is asked for.
    do {
        found.push_back(std::string(data.cFileName) + ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "/" : ""));
    } while (FindNextFileA(handle, &data));
    // Read before FindClose, since the calls below can change the last error.
    error = GetLastError();
    EXPECT_TRUE(FindClose(handle));
    EXPECT_FALSE(FindClose(handle)) << "closed once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return found;
}

// Byte order puts capitals first, so "A.E" stands before "a.e". Matching minds the case too: "*.e"
// leaves "A.E" out.
TEST(FileSearch, ListsTheMatchingEntriesOfTheFolderInByteOrder) {
    TempFolder folder;
    fs::create_directory(folder.path("sub"));
    for (const char* name : {"b.e", "a.e", "A.E", "x.txt", "sub/c.e", "long.name.e"}) folder.write(name, "");
    // A link to a folder must carry the directory attribute, hence "link.e/" in the expected
    // lists.
    fs::create_directory_symlink(folder.path("sub"), folder.path("link.e"));
    fs::create_directory(folder.path("dir.e"));
    // Patterns such as "*.e" have no folder part and count from the current folder, so it is
    // changed before the first search.
    const CurrentFolder inside(folder.path(""));
    const struct {
        const char* why;
        std::string pattern;
        std::vector<std::string> found;
        DWORD error;
    } cases[] = {
        {"a star with its letter case", "*.e", {"a.e", "b.e", "dir.e/", "link.e/", "long.name.e"}, ERROR_NO_MORE_FILES},
        {"*.* is every entry, . and .. too",
         "*.*",
         {"./", "../", "A.E", "a.e", "b.e", "dir.e/", "link.e/", "long.name.e", "sub/", "x.txt"},
         ERROR_NO_MORE_FILES},
        {"a question mark is one character", "?.e", {"a.e", "b.e"}, ERROR_NO_MORE_FILES},
        {"a name without wildcards", "x.txt", {"x.txt"}, ERROR_NO_MORE_FILES},
        {"a folder part with a slash", "sub/*", {"./", "../", "c.e"}, ERROR_NO_MORE_FILES},
        {"a folder part with a backslash", folder.path("") + "/sub\\*.e", {"c.e"}, ERROR_NO_MORE_FILES},
        {"nothing matches", "*.none", {}, ERROR_FILE_NOT_FOUND},
        {"the folder does not exist", "missing/*.e", {}, ERROR_PATH_NOT_FOUND},
        {"the folder part is a file", "x.txt/*", {}, ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DWORD error = ERROR_SUCCESS;
        EXPECT_EQ(search(c.pattern, error), c.found);
        EXPECT_EQ(error, c.error);
    }
}

// A pipe end is a valid handle of another kind, so the search calls must check what a handle is,
// not just that it is open.
TEST(FileSearch, RefusesWhatIsNoSearch) {
    WIN32_FIND_DATAA data{};
    EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    EXPECT_FALSE(FindNextFileA(read_end, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindClose(read_end)) << "a pipe is no search";
    // Succeeds only if the refused FindClose left the pipe open.
    EXPECT_TRUE(CloseHandle(read_end));
    EXPECT_TRUE(CloseHandle(write_end));
}

}  // namespace
