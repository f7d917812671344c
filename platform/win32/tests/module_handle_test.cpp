/*
 * Checks which module a name finds: null gives the main program, and a loaded library answers to
 * its full file name in any letter case. A name cut short, lengthened or empty finds nothing.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resource_probe.h"

namespace {

TEST(GetModuleHandle, NullNamesTheMainProgram) {
    const HMODULE program = GetModuleHandleA(nullptr);
    EXPECT_NE(program, nullptr);
    EXPECT_EQ(GetModuleHandleW(nullptr), program);
    // The probe is a library of its own, so the two handles must differ.
    EXPECT_NE(program, probe_library_module());
}

TEST(GetModuleHandle, FindsLoadedLibraryByFileNameIgnoringCase) {
    const HMODULE library = probe_library_module();
    ASSERT_NE(library, nullptr);
    const struct {
        const char* name;
        const char16_t* wide_name;
        HMODULE module;
    } cases[] = {
        {"libwin32_resource_probe.so", u"libwin32_resource_probe.so", library},
        {"LIBWIN32_Resource_Probe.SO", u"LIBWIN32_Resource_Probe.SO", library},
        {"libwin32_resource_probe", u"libwin32_resource_probe", nullptr},
        {"libwin32_resource_probe.so.1", u"libwin32_resource_probe.so.1", nullptr},
        {"", u"", nullptr},
    };
    // The narrow and wide calls must agree on each name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetModuleHandleA(c.name), c.module);
        EXPECT_EQ(GetModuleHandleW(c.wide_name), c.module);
    }
}

}  // namespace
