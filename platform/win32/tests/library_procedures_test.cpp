/*
 * Follows a library from load to unload through the win32 calls: loads are counted, procedures are
 * found only while the module is loaded and only among its own exports, and the program and the
 * libraries linked with it cannot be freed. The first test has to start with the resource module
 * not loaded, since it reads the count from the point at which GetModuleHandleA stops finding it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <text/utf.h>

namespace {

HMODULE load_resource_module() { return LoadLibraryW(text::utf8_to_utf16(RESOURCE_MODULE_NAME).c_str()); }

// The module is loaded by this test alone: the program is not linked with it.
TEST(LibraryProcedures, FindTheModulesOwnExportsUntilTheLastLoadIsUndone) {
    ASSERT_EQ(GetModuleHandleA(RESOURCE_MODULE_NAME), nullptr);
    const HMODULE module = load_resource_module();
    ASSERT_NE(module, nullptr);
    // The second load gives the same handle but counts, which is why two FreeLibrary calls follow.
    ASSERT_EQ(load_resource_module(), module);

    const FARPROC answer = GetProcAddress(module, "resource_module_answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(7), "VLF1"), nullptr);

    const struct {
        const char* why;
        LPCSTR name;
    } missing[] = {
        {"a name it does not export", "resource_module_question"},
        {"an export of a library it needs", "GetModuleHandleA"},
        {"an ordinal", MAKEINTRESOURCEA(1)},
    };
    for (const auto& each : missing) {
        SCOPED_TRACE(each.why);
        // Cleared first, so that the code read below can only come from this lookup.
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(module, each.name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    }

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA(RESOURCE_MODULE_NAME), module) << "one load is left";
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA(RESOURCE_MODULE_NAME), nullptr) << "unloaded with the last one";
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "resource_module_answer"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_FALSE(FreeLibrary(module));
}

TEST(LibraryProcedures, TheProgramAndItsLinkedLibrariesStay) {
    const HMODULE linked = GetModuleHandleA("libwin32.so");
    ASSERT_NE(linked, nullptr);
    EXPECT_NE(GetProcAddress(linked, "GetProcAddress"), nullptr);
    // Refused, and the handle keeps working afterwards.
    EXPECT_FALSE(FreeLibrary(linked));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetModuleHandleA("libwin32.so"), linked);
    EXPECT_NE(GetProcAddress(linked, "GetProcAddress"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
    EXPECT_FALSE(FreeLibrary(GetModuleHandleW(nullptr)));
}

}  // namespace
