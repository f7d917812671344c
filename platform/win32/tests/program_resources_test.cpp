/*
 * Looks up resources in the running test program by name and type, and compares the bytes found
 * with fixture files. One table drives each lookup through both the A and the W function, which
 * must return the same handle. Further tests cover null handles and a write to loaded data.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include <text/utf.h>

#include "resource_fixtures.h"

namespace {

// A resource name or type for the W functions, from its A form.
class WideId {
public:
    explicit WideId(LPCSTR id) : id_(id) {
        // An integer id is a small number held in a pointer, so only a real string may be read and
        // converted.
        if (!IS_INTRESOURCE(id)) text_ = text::utf8_to_utf16(id);
    }
    // The converted text belongs to this object, so the pointer from a temporary lasts until the
    // end of the full expression, long enough for the call it is passed to.
    LPCWSTR get() const { return IS_INTRESOURCE(id_) ? reinterpret_cast<LPCWSTR>(id_) : text_.c_str(); }

private:
    LPCSTR id_;
    std::u16string text_;
};

TEST(FindResource, FindsProgramResourcesByNameAndType) {
    // Digits in a string are not turned into an id: under type 10, id 7 finds numbered.bin while
    // the name "7" finds empty.bin.
    const struct {
        const char* why;
        LPCSTR name;
        LPCSTR type;
        const char* fixture;  // null: not found
    } cases[] = {
        {"string type as embedded", MAKEINTRESOURCEA(1), "DEMO.VLF", "demo.vlf"},
        {"string type in lower case", MAKEINTRESOURCEA(1), "demo.vlf", "demo.vlf"},
        {"type embedded in mixed case", MAKEINTRESOURCEA(3), "TEXT", "built.txt"},
        {"empty resource", MAKEINTRESOURCEA(2), "DEMO.VLF", "empty.bin"},
        {"integer type", MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(10), "numbered.bin"},
        {"integer type spelled as a string", MAKEINTRESOURCEA(7), "10", nullptr},
        {"integer name spelled as a string", "1", "DEMO.VLF", nullptr},
        {"string name as embedded", "Main", "DEMO.VLF", "library.vlf"},
        {"string name in upper case", "MAIN", "demo.vlf", "library.vlf"},
        {"string name under an integer type", "Page", MAKEINTRESOURCEA(10), "built.txt"},
        {"string name of digits is no id", "7", MAKEINTRESOURCEA(10), "empty.bin"},
        {"id beside a name of its digits", MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(10), "numbered.bin"},
        {"id of another type", MAKEINTRESOURCEA(7), "DEMO.VLF", nullptr},
        {"missing id", MAKEINTRESOURCEA(9), "DEMO.VLF", nullptr},
        {"missing type", MAKEINTRESOURCEA(1), "OTHER", nullptr},
        {"type that only shares a prefix", MAKEINTRESOURCEA(1), "DEMO", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HRSRC found = FindResourceA(nullptr, c.name, c.type);
        EXPECT_EQ(FindResourceW(nullptr, WideId(c.name).get(), WideId(c.type).get()), found);
        if (!c.fixture) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // A null handle must not reach resource_bytes.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(resource_bytes(nullptr, found), fixture_bytes(c.fixture));
    }
}

TEST(LoadResource, GivesNothingForNullHandles) {
    EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
    EXPECT_EQ(LockResource(nullptr), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST(LoadResourceDeathTest, DataIsReadOnly) {
    const HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), "DEMO.VLF");
    ASSERT_NE(resource, nullptr);
    // Without volatile the compiler could drop the store below, as nothing reads it back.
    auto* data = static_cast<volatile char*>(LockResource(LoadResource(nullptr, resource)));
    // Any death will do: a sanitizer turns the fault into its own report and exit.
    EXPECT_DEATH(data[0] = 'x', "");
}

}  // namespace
