/*
 * Checks how modules are found by path or name, how their paths are written to a buffer, and how
 * libraries are loaded from the program's folder. Expected values come from the file system
 * through the helpers below, then are compared with what the module calls answer. The loading test
 * depends on the resource module not being loaded beforehand, so that its first lookup fails and
 * the later ones find what LoadLibraryW brought in.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <text/utf.h>

#include "resource_fixtures.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

namespace fs = std::filesystem;

// Resolving the link gives the real file, so the expected path holds no links.
std::string program_path() { return fs::canonical("/proc/self/exe").string(); }

std::string program_file_name() { return fs::path(program_path()).filename().string(); }

std::string upper_case(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 may have; hence the
    // step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Builds the text from the returned length. A path longer than 4095 units would come back cut, as
// one unit goes to the terminator.
std::u16string module_file_name(HMODULE module) {
    char16_t buffer[4096];
    const DWORD length = GetModuleFileNameW(module, buffer, 4096);
    return std::u16string(buffer, length);
}

TEST(GetModuleHandle, NamesTheProgramByItsPathOrFileName) {
    const HMODULE program = GetModuleHandleW(nullptr);
    ASSERT_NE(program, nullptr);
    TempFolder folder;
    // The link has another name and folder than the program, so finding the program through it
    // takes comparing files, not text.
    fs::create_symlink(program_path(), folder.path("linked"));
    const struct {
        const char* why;
        std::string name;
        bool finds_program;
    } cases[] = {
        {"full path", program_path(), true},
        {"path relative to the current folder", fs::relative(program_path()).string(), true},
        {"path through a link", folder.path("linked"), true},
        {"file name", program_file_name(), true},
        {"file name in other letter case", upper_case(program_file_name()), true},
        {"file name with .exe", program_file_name() + ".exe", false},
        {"its file name in another folder", folder.path(program_file_name()), false},
        {"path in other letter case", upper_case(program_path()), false},
        {"path of another program", "/bin/sh", false},
        {"path of nothing", folder.path("nothing"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HMODULE expected = c.finds_program ? program : nullptr;
        EXPECT_EQ(GetModuleHandleA(c.name.c_str()), expected);
        EXPECT_EQ(GetModuleHandleW(text::utf8_to_utf16(c.name).c_str()), expected);
    }
}

TEST(GetModuleHandle, NamesALoadedLibraryByItsPathOrItsLinkName) {
    const HMODULE library = GetModuleHandleA("libwin32.so.1");
    ASSERT_NE(library, nullptr);
    const std::u16string path = module_file_name(library);
    EXPECT_TRUE(path.ends_with(u"/libwin32.so.1"));
    EXPECT_EQ(GetModuleHandleW(path.c_str()), library);
    EXPECT_EQ(GetModuleHandleA("LIBWIN32.SO"), library) << "the link name without the version";
    // Near misses: a missing ending, extra text, a cut ending, another version and a bare suffix.
    for (const char* other : {"libwin32", "libwin32.so.1.x", "libwin32.s", "libwin32.so.2", "so"})
        EXPECT_EQ(GetModuleHandleA(other), nullptr) << other;
}

TEST(GetModuleFileNameW, WritesThePathCutToTheBuffer) {
    const std::u16string path = text::utf8_to_utf16(program_path());
    EXPECT_EQ(module_file_name(nullptr), path);
    EXPECT_EQ(module_file_name(GetModuleHandleW(nullptr)), path);
    const auto size = static_cast<DWORD>(path.size());
    const struct {
        DWORD room;
        DWORD answer;
        DWORD error;  // ERROR_SUCCESS: the last error stays as it was
    } cases[] = {
        {size + 1, size, ERROR_SUCCESS},
        {size, size, ERROR_INSUFFICIENT_BUFFER},
        {5, 5, ERROR_INSUFFICIENT_BUFFER},
        {1, 1, ERROR_INSUFFICIENT_BUFFER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // The filler shows how far the call wrote, and the 8 spare units keep the check below
        // inside the string.
        std::u16string buffer(size + 8, u'#');
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetModuleFileNameW(nullptr, buffer.data(), c.room), c.answer);
        EXPECT_EQ(GetLastError(), c.error);
        // With room 5, four units of the path are kept, then come the terminator and an untouched
        // '#'. Room must be at least 1, or the subtraction would wrap.
        const std::size_t kept = std::min<std::size_t>(size, c.room - 1);
        EXPECT_EQ(buffer.substr(0, kept + 2), path.substr(0, kept) + u'\0' + u'#');
    }
    // A valid address that belongs to no module handle.
    int not_a_module = 0;
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(&not_a_module), nullptr, 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(LoadLibraryW, LoadsResourceModulesFromTheProgramsFolder) {
    ASSERT_EQ(GetModuleHandleA(RESOURCE_MODULE_NAME), nullptr) << "the test program must not link the module";
    const HMODULE module = LoadLibraryW(text::utf8_to_utf16(RESOURCE_MODULE_NAME).c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA(RESOURCE_MODULE_NAME), module);
    // Loading by full path gives the handle already held for the same file, not a second one.
    EXPECT_EQ(LoadLibraryW(text::utf8_to_utf16(qn::testing::build_path(RESOURCE_MODULE_FILE)).c_str()), module);
    EXPECT_TRUE(fs::equivalent(text::utf16_to_utf8(module_file_name(module)), qn::testing::build_path(RESOURCE_MODULE_FILE)));

    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(7), u"vlf1");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(resource_bytes(module, found), fixture_bytes("library.vlf"));
    // The same resource asked of the main program is missing, which shows that the lookup stays
    // within the given module.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(7), u"VLF1"), nullptr);
    char16_t text[32];
    // The count leaves out the terminator: "From the module" has 15 units.
    EXPECT_EQ(LoadStringW(module, 100, text, 32), 15);
    EXPECT_EQ(std::u16string(text), u"From the module");
    EXPECT_EQ(LoadStringW(nullptr, 100, text, 32), 0);
}

TEST(LoadLibraryW, FailsCleanlyForWhatIsNoLibrary) {
    // This file exists but is no library, unlike the first name, which matches nothing.
    const std::string fixture = qn::testing::build_path(QN_FIXTURES_DIR) + "/library.vlf";
    for (const char* name : {"libno-such-module.so", "", fixture.c_str()}) {
        SCOPED_TRACE(name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadLibraryW(text::utf8_to_utf16(name).c_str()), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
