/*
 * Checks the registry calls that read keys and values against hives described in .reg text files.
 * The fixture writes such files and a decoy into a temporary folder and names that folder in
 * WIN32_REGISTRY_DIR; a test may add or rewrite files before it opens a key. Opening from a
 * predefined hive reads the folder afresh, while a key already open keeps its earlier content.
 * look_up gathers statuses, type and bytes into one Lookup for comparison; other tests call the
 * API directly to examine handles, buffer sizes, access rights and messages on stderr.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

namespace {

// Copies the value in the machine's own byte order, which is how a REG_DWORD arrives in the
// caller's buffer. On a little-endian machine 42 becomes the bytes 2A 00 00 00.
std::string dword_bytes(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// What RegOpenKeyExA and RegQueryValueExA answer for one value.
struct Lookup {
    LONG opened = ERROR_SUCCESS;
    // Stays ERROR_SUCCESS when the key could not be opened, because no query is made then.
    // Expected rows for missing keys therefore hold 0 here.
    LONG queried = ERROR_SUCCESS;
    DWORD type = REG_NONE;
    // Raw bytes as delivered, so a REG_SZ includes its terminating NUL: "ok" is three bytes.
    std::string data;
};

// Opens the key, asks for type and size without a buffer, then fetches the data into a string of
// just that size. Failures of the open or query are returned for the caller to compare; the handle
// is closed on both query outcomes.
Lookup look_up(HKEY hive, const char* path, const char* value_name) {
    Lookup lookup;
    HKEY key = nullptr;
    lookup.opened = RegOpenKeyExA(hive, path, 0, KEY_READ, &key);
    if (lookup.opened != ERROR_SUCCESS) {
        // A failed open must leave no handle behind, so there is nothing to close on this path.
        EXPECT_EQ(key, nullptr);
        return lookup;
    }
    DWORD size = 0;
    // With a null buffer the call succeeds and reports the size, which the resize below relies on.
    lookup.queried = RegQueryValueExA(key, value_name, nullptr, &lookup.type, nullptr, &size);
    if (lookup.queried == ERROR_SUCCESS) {
        lookup.data.resize(size);
        // size goes in as the room available and comes back as the bytes delivered; both must
        // agree with the first answer.
        lookup.queried = RegQueryValueExA(key, value_name, nullptr, nullptr,
                                          reinterpret_cast<LPBYTE>(lookup.data.data()), &size);
        EXPECT_EQ(size, lookup.data.size());
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    return lookup;
}

class RegistryTest : public testing::Test {
protected:
    // Runs before each test body, so tests that write further files add them to this set.
    void SetUp() override {
        // The first file ends its lines with CR LF, as the platform's editor writes them.
        folder_.write("a.reg",
                      "REGEDIT4\r\n"
                      "\r\n"
                      "; settings of the tools\r\n"
                      "[HKEY_LOCAL_MACHINE\\Software\\Orrelon\\Quillon]\r\n"
                      "\"QN_Bin\"=\"/opt/qn/bin\"\r\n"
                      "@=\"default text\"\r\n"
                      "\"Path\"=\"C:\\\\Program Files\\\\Q \\\"quoted\\\"\"\r\n"
                      "\"Count\"=dword:0000002a\r\n"
                      "\"Max\"=dword:FFFFFFFF\r\n"
                      "  \"Spaced\" = \"ok\"  \r\n"
                      "\"Gone\"=\"x\"\r\n"
                      "\"Gone\"=-\r\n"
                      "\"Grüße\"=\"Grüße\"\r\n"
                      "[HKEY_CLASSES_ROOT\\.htm]\r\n"
                      "@=\"htmlfile\"\r\n"
                      "[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\r\n"
                      "@=\"/usr/bin/viewer %1\"\r\n");
        // Read after a.reg and merged into it. It spells the same key in another case and
        // overrides QN_Bin, removes the shell key together with open and command below it, and
        // ends without a newline so that an unterminated last line is covered too.
        folder_.write("b.reg",
                      "REGEDIT4\n"
                      "[hkey_local_machine\\SOFTWARE\\orrelon\\quillon]\n"
                      "\"qn_bin\"=\"/usr/local/qn/bin\"\n"
                      "[-HKEY_CLASSES_ROOT\\htmlfile\\shell]\n"
                      "[HKEY_CURRENT_USER\\Software\\Orrelon\\Quillon]\n"
                      "\"QN_Data\"=\"/home/u/qn\"");
        // Well-formed registry text under another extension: if the reader took it, the key Notes
        // would exist.
        folder_.write("notes.txt", "REGEDIT4\n[HKEY_CURRENT_USER\\Notes]\n");
        environment_.set("WIN32_REGISTRY_DIR", folder_.path("").c_str());
    }

    // Members are destroyed in reverse order, so environment_ goes first, while the folder object
    // still exists.
    TempFolder folder_;
    ScopedEnvironment environment_;
};

// Each row opens one key and reads one value from the merge of a.reg and b.reg.
TEST_F(RegistryTest, ReadsMergedHiveFiles) {
    // The NUL is appended separately because a string built from a literal alone stops before its
    // terminator.
    const std::string bin = std::string("/usr/local/qn/bin") + '\0';
    const char* quillon = "Software\\Orrelon\\Quillon";
    // Expected values list the open status, query status, type and bytes in the order of Lookup's
    // fields. A missing key fails in the first status, a missing value in the second, and both
    // leave the type at REG_NONE.
    const struct {
        const char* why;
        HKEY hive;
        const char* path;
        const char* value_name;
        Lookup expected;
    } cases[] = {
        {"a later file wins, key names in any case", HKEY_LOCAL_MACHINE, quillon, "QN_Bin", {0, 0, REG_SZ, bin}},
        {"value names in any case", HKEY_LOCAL_MACHINE, "SOFTWARE\\ORRELON\\QUILLON", "qn_BIN", {0, 0, REG_SZ, bin}},
        {"default value by a null name", HKEY_LOCAL_MACHINE, quillon, nullptr,
         {0, 0, REG_SZ, std::string("default text") + '\0'}},
        {"default value by an empty name", HKEY_LOCAL_MACHINE, quillon, "",
         {0, 0, REG_SZ, std::string("default text") + '\0'}},
        {"escaped backslashes and quotes", HKEY_LOCAL_MACHINE, quillon, "Path",
         {0, 0, REG_SZ, std::string(R"(C:\Program Files\Q "quoted")") + '\0'}},
        {"dword", HKEY_LOCAL_MACHINE, quillon, "Count", {0, 0, REG_DWORD, dword_bytes(42)}},
        {"largest dword", HKEY_LOCAL_MACHINE, quillon, "Max", {0, 0, REG_DWORD, dword_bytes(0xFFFFFFFF)}},
        {"blanks around the line and '='", HKEY_LOCAL_MACHINE, quillon, "Spaced",
         {0, 0, REG_SZ, std::string("ok") + '\0'}},
        {"a removed value", HKEY_LOCAL_MACHINE, quillon, "Gone", {0, ERROR_FILE_NOT_FOUND, REG_NONE, ""}},
        {"UTF-8 name and text", HKEY_LOCAL_MACHINE, quillon, "Grüße", {0, 0, REG_SZ, std::string("Grüße") + '\0'}},
        {"parents are implied, without values", HKEY_LOCAL_MACHINE, "Software\\Orrelon", "QN_Bin",
         {0, ERROR_FILE_NOT_FOUND, REG_NONE, ""}},
        {"an empty path opens the hive", HKEY_LOCAL_MACHINE, "", "QN_Bin", {0, ERROR_FILE_NOT_FOUND, REG_NONE, ""}},
        {"hives are apart", HKEY_CURRENT_USER, quillon, "QN_Bin", {0, ERROR_FILE_NOT_FOUND, REG_NONE, ""}},
        {"a hive only a later file names", HKEY_CURRENT_USER, quillon, "QN_Data",
         {0, 0, REG_SZ, std::string("/home/u/qn") + '\0'}},
        {"classes root", HKEY_CLASSES_ROOT, ".HTM", nullptr, {0, 0, REG_SZ, std::string("htmlfile") + '\0'}},
        {"a removed key takes its subkeys", HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", nullptr,
         {ERROR_FILE_NOT_FOUND, 0, REG_NONE, ""}},
        {"the parent of a removed key stays", HKEY_CLASSES_ROOT, "htmlfile", nullptr,
         {0, ERROR_FILE_NOT_FOUND, REG_NONE, ""}},
        {"a missing key", HKEY_LOCAL_MACHINE, "Software\\Nothing", nullptr, {ERROR_FILE_NOT_FOUND, 0, REG_NONE, ""}},
        {"a key only part of a name", HKEY_LOCAL_MACHINE, "Soft", nullptr, {ERROR_FILE_NOT_FOUND, 0, REG_NONE, ""}},
        {"only *.reg files are read", HKEY_CURRENT_USER, "Notes", nullptr, {ERROR_FILE_NOT_FOUND, 0, REG_NONE, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The key is opened anew for each row, so no row depends on a handle from another.
        const Lookup lookup = look_up(c.hive, c.path, c.value_name);
        EXPECT_EQ(lookup.opened, c.expected.opened);
        EXPECT_EQ(lookup.queried, c.expected.queried);
        EXPECT_EQ(lookup.type, c.expected.type);
        EXPECT_EQ(lookup.data, c.expected.data);
    }
}

// Faulty lines must be reported by file and line number, and must not keep the good lines around
// them from being read.
TEST_F(RegistryTest, ReportsAndSkipsMalformedLines) {
    folder_.write("m.reg",
                  "REGEDIT4\n"
                  "[HKEY_CURRENT_USER\\Malformed]\n"
                  "\"Before\"=\"kept\"\n"
                  "\"Broken\"=\"no end\n"
                  "\"Bad\"=dword:123456789\n"
                  "\"Lone\"=\"a\\b\"\n"
                  "\"Binary\"=hex:01,02\n"
                  "\"Trailing\"=\"x\" y\n"
                  "Nonsense\n"
                  "[HKEY_USERS\\Nope]\n"
                  "\"Orphan\"=\"x\"\n"
                  "[HKEY_CURRENT_USER\\Malformed\n"
                  "\"AfterBadKey\"=\"x\"\n"
                  "[HKEY_CURRENT_USER\\Malformed\\\\Empty]\n"
                  "[HKEY_CURRENT_USER\\Malformed]\n"
                  "\"After\"=\"kept\"\n");
    folder_.write("n.reg", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Newer]\n");

    // Capturing has to start before the open, since opening from the hive is what reads the files
    // and writes the reports.
    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, "Malformed", 0, KEY_READ, &key);
    const std::string report = testing::internal::GetCapturedStderr();
    // Checked after the capture has ended, so that leaving the test here does not keep stderr
    // redirected.
    ASSERT_EQ(opened, ERROR_SUCCESS);

    std::vector<std::string> reported;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the part up to the line number and drops the message text. Starting at ".reg:"
        // skips the earlier ": " after "win32"; a line without that mark is kept whole and makes
        // the comparison fail.
        const std::size_t end = line.find(": ", line.find(".reg:"));
        reported.push_back(line.substr(0, end));
    }
    std::vector<std::string> expected;
    for (const int number : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        expected.push_back("win32: " + folder_.path("m.reg") + ":" + std::to_string(number));
    }
    expected.push_back("win32: " + folder_.path("n.reg") + ":1");
    EXPECT_EQ(reported, expected) << report;

    for (const char* name : {"Before", "After"}) {
        // With neither buffer nor size the call only tells whether the value exists.
        EXPECT_EQ(RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS) << name;
    }
    // Orphan and AfterBadKey are looked up here because a reader that ignored a bad header would
    // add them to the key named before it.
    for (const char* name : {"Broken", "Bad", "Lone", "Binary", "Trailing", "Orphan", "AfterBadKey"}) {
        EXPECT_EQ(RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND) << name;
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(look_up(HKEY_CURRENT_USER, "Newer", nullptr).opened, ERROR_FILE_NOT_FOUND);
}

// The files are read for every hive opened, the broken line is told the first time only; a line
// that breaks anew is told again.
TEST_F(RegistryTest, ReportsABrokenLineOnceAProcess) {
    const std::string head = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orrelon\\Quillon]\n\"A\"=\"1\"\n"
                             "\"B\"=\"2\"\n\"C\"=\"3\"\n\"D\"=\"4\"\n\"E\"=\"5\"\n\"F\"=\"6\"\n";
    folder_.write("m.reg", head + "\"Broken\"=\"no end\n");
    testing::internal::CaptureStderr();
    // Three opens read the folder three times, yet the expected report holds the missing quote
    // once.
    for (HKEY hive : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        EXPECT_EQ(look_up(hive, "", nullptr).opened, ERROR_SUCCESS);
    folder_.write("m.reg", head + "\"Broken\"=dword:x\n");
    EXPECT_EQ(look_up(HKEY_CURRENT_USER, "", nullptr).opened, ERROR_SUCCESS);
    const std::string report = testing::internal::GetCapturedStderr();

    const std::string line9 = "win32: " + folder_.path("m.reg") + ":9: ";
    // Compares the whole of stderr, so a repeated message or a complaint about another line fails
    // the test.
    EXPECT_EQ(report, line9 + "the closing quote is missing; line skipped\n" + line9 +
                          "dword: needs 1 to 8 hexadecimal digits; line skipped\n");
}

// Pins how the size argument works: room on the way in, full length of the value on the way out,
// even when the buffer is too small.
TEST_F(RegistryTest, AnswersSizesAsThePlatformDoes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Orrelon\\Quillon", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    // 17 characters and the NUL make 18 bytes, so the short case below offers 17.
    const std::string expected = std::string("/usr/local/qn/bin") + '\0';
    const struct {
        const char* why;
        bool with_buffer;
        DWORD room;
        LONG status;
    } cases[] = {
        {"no buffer asks for the size", false, 0, ERROR_SUCCESS},
        {"one byte short", true, static_cast<DWORD>(expected.size() - 1), ERROR_MORE_DATA},
        {"exactly right", true, static_cast<DWORD>(expected.size()), ERROR_SUCCESS},
        {"room to spare", true, 64, ERROR_SUCCESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Refilled for every case, so that bytes the call did not write can be recognised by the
        // '#'.
        std::string buffer(64, '#');
        DWORD size = c.room;
        DWORD type = REG_NONE;
        EXPECT_EQ(RegQueryValueExA(key, "QN_Bin", nullptr, &type,
                                   c.with_buffer ? reinterpret_cast<LPBYTE>(buffer.data()) : nullptr, &size),
                  c.status);
        EXPECT_EQ(type, REG_SZ);
        // ERROR_MORE_DATA also reports the full 18 bytes, which lets a caller allocate and try
        // again.
        EXPECT_EQ(size, expected.size());
        // A buffer that is too small must stay untouched rather than receive a truncated string.
        EXPECT_EQ(buffer.substr(0, expected.size()),
                  c.with_buffer && c.status == ERROR_SUCCESS ? expected : std::string(expected.size(), '#'));
    }
    char byte = 0;
    DWORD reserved = 0;
    // A buffer without a size is refused, as the call could not know how much room there is.
    EXPECT_EQ(RegQueryValueExA(key, "QN_Bin", nullptr, nullptr, reinterpret_cast<LPBYTE>(&byte), nullptr),
              ERROR_INVALID_PARAMETER);
    // The reserved argument must be null, even in a call that asks for no data.
    EXPECT_EQ(RegQueryValueExA(key, "QN_Bin", &reserved, nullptr, nullptr, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// The wide calls find the same keys and values, convert REG_SZ to UTF-16 and count sizes in bytes,
// not characters.
TEST_F(RegistryTest, WideCallsGiveUtf16) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\orrelon\\quillon", 0, KEY_READ, &key), ERROR_SUCCESS);
    char16_t text[16] = {};
    DWORD size = sizeof text;
    DWORD type = REG_NONE;
    EXPECT_EQ(RegQueryValueExW(key, u"Grüße", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // Five letters and the NUL give 6 units, or 12 bytes. In UTF-8 the same text takes 8 bytes
    // with its NUL, so an unconverted size would show.
    EXPECT_EQ(size, 6 * sizeof(char16_t));
    EXPECT_EQ(std::u16string(text), u"Grüße");
    DWORD count = 0;
    // The previous call left 12 in size; it must again state the room of the buffer passed next.
    size = sizeof count;
    // A REG_DWORD is delivered as its four bytes, without any text conversion.
    EXPECT_EQ(RegQueryValueExW(key, u"COUNT", nullptr, &type, reinterpret_cast<LPBYTE>(&count), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(count, 42u);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// Relative opens must reach the same key as a full path, and a child must stay usable after its
// parent handle is closed.
TEST_F(RegistryTest, OpensOneComponentAtATimeAndClosesEachKeyOnce) {
    HKEY software = nullptr;
    HKEY orrelon = nullptr;
    HKEY quillon = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &software), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(software, "Orrelon", 0, KEY_READ, &orrelon), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(software), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(orrelon, "Quillon", 0, KEY_READ, &quillon), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(orrelon), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(quillon, "QN_Bin", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(quillon), ERROR_SUCCESS);

    // Once closed, the handle must be refused for querying, for opening below it and for closing
    // again.
    EXPECT_EQ(RegQueryValueExA(quillon, "QN_Bin", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    HKEY reopened = nullptr;
    EXPECT_EQ(RegOpenKeyExA(quillon, "", 0, KEY_READ, &reopened), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(quillon), ERROR_INVALID_HANDLE);
    // A number that no open returned must be rejected like a closed handle.
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(std::uintptr_t{0x1234})), ERROR_INVALID_HANDLE);
    // Predefined hives are not opened by the caller, and closing one succeeds.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

// The hives are read-only: one write right in the request is enough for refusal, even beside
// KEY_READ.
TEST_F(RegistryTest, RefusesWriteAccessAndMissingResult) {
    const struct {
        REGSAM desired;
        LONG status;
    } cases[] = {
        {KEY_READ, ERROR_SUCCESS},           {KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, ERROR_SUCCESS},
        {KEY_WRITE, ERROR_ACCESS_DENIED},    {KEY_SET_VALUE, ERROR_ACCESS_DENIED},
        {KEY_ALL_ACCESS, ERROR_ACCESS_DENIED}, {KEY_READ | KEY_CREATE_SUB_KEY, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desired);
        // Starts as a non-null value, so that a null afterwards proves the refused call cleared
        // it.
        HKEY key = reinterpret_cast<HKEY>(std::uintptr_t{0x4711});
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, c.desired, &key), c.status);
        if (c.status == ERROR_SUCCESS) {
            EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        } else {
            EXPECT_EQ(key, nullptr);
        }
    }
    // Without a place for the handle the call must fail, although path and rights are good.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, ReadsTheFilesAgainForEachHive) {
    HKEY before = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orrelon\\Quillon", 0, KEY_READ, &before), ERROR_SUCCESS);
    // Changes the file while before is still open, to tell a key's own content from a fresh read.
    folder_.write("b.reg", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orrelon\\Quillon]\n\"QN_Data\"=\"/changed\"\n");

    // Zero-filled, so the text compared below is terminated in any case.
    char data[32] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(before, "QN_Data", nullptr, nullptr, reinterpret_cast<LPBYTE>(data), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(data, "/home/u/qn") << "an open key keeps what it was read from";
    EXPECT_EQ(RegCloseKey(before), ERROR_SUCCESS);
    // look_up starts from the hive again, which reads the folder anew and finds the changed value.
    EXPECT_EQ(look_up(HKEY_CURRENT_USER, "Software\\Orrelon\\Quillon", "QN_Data").data,
              std::string("/changed") + '\0');
}

// A folder that is not set or does not exist is no error: the hives still open, but hold no keys
// or values.
TEST_F(RegistryTest, WithoutAFolderTheHivesAreEmpty) {
    const char* settings[] = {nullptr, "", "/no/such/folder/anywhere"};
    for (const char* setting : settings) {
        // A null pointer cannot be traced as text, so that case gets a label.
        SCOPED_TRACE(setting ? setting : "unset");
        environment_.set("WIN32_REGISTRY_DIR", setting);
        EXPECT_EQ(look_up(HKEY_LOCAL_MACHINE, "Software", nullptr).opened, ERROR_FILE_NOT_FOUND);
        // This status also proves that the hive itself opened, since queried would stay
        // ERROR_SUCCESS after a failed open.
        EXPECT_EQ(look_up(HKEY_LOCAL_MACHINE, "", "QN_Bin").queried, ERROR_FILE_NOT_FOUND);
    }
}

}  // namespace
