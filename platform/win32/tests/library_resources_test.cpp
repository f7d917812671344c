/*
 * Checks that a resource search stays inside the module it is given, with null standing for the
 * program. Each case turns an Asker into a module handle, searches by id and compares the bytes
 * found with a fixture file; since program and library both hold id 1 but are expected to match
 * different fixtures, the bytes tell whose copy was found.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "resource_fixtures.h"
#include "resource_probe.h"

namespace {

enum class Asker { NullModule, ProgramModule, LibraryModule };

HMODULE module_for(Asker asker) {
    switch (asker) {
        case Asker::NullModule: return nullptr;
        case Asker::ProgramModule: return GetModuleHandleA(nullptr);
        case Asker::LibraryModule: return probe_library_module();
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Program and library both hold DEMO.VLF 1; only the program holds 2 and only the library 5.
TEST(FindResource, KeepsResourcesOfProgramAndLibraryApart) {
    const struct {
        const char* why;
        Asker asker;
        WORD id;
        const char* fixture;  // null: not found
    } cases[] = {
        {"null module means the program", Asker::NullModule, 1, "demo.vlf"},
        {"null module never reaches the library", Asker::NullModule, 5, nullptr},
        {"program module", Asker::ProgramModule, 1, "demo.vlf"},
        {"library module finds its own", Asker::LibraryModule, 1, "library.vlf"},
        {"library module finds what only it holds", Asker::LibraryModule, 5, "library.vlf"},
        {"library module never reaches the program", Asker::LibraryModule, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HMODULE module = module_for(c.asker);
        const HRSRC found = find_resource_from_library(module, MAKEINTRESOURCEA(c.id), "demo.vlf");
        // No bytes to compare when nothing should be found.
        if (!c.fixture) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(resource_bytes(module, found), fixture_bytes(c.fixture));
    }
}

TEST(FindResource, FindsNothingInAModuleThatIsNotLoaded) {
    // The address of a local variable serves as a handle that no loaded module has.
    int not_a_module = 0;
    EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(&not_a_module), MAKEINTRESOURCEA(1), "DEMO.VLF"), nullptr);
}

}  // namespace
