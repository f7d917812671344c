/*
 * Tests a name server that ties each name to an int32 sign and a default kind, through the
 * NameServer class and through the vlf_ exports. The helpers spell out the string resources layout
 * byte by byte, so reading and writing are checked against that layout and not just against each
 * other. A filled server is flattened to one string in name order, so one comparison covers names,
 * signs, kinds and order. The later tests need child processes: caller errors end the process, and
 * the places of the name files depend on the environment a program starts with.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "NameServer.h"
#include "testing/file_size_limit.h"
#include "loomstore.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

using loomstore::NameServer;

// 26 bytes with the line end, which string_field counts in the length it puts in front.
constexpr std::string_view header_text = "Viewloom string resources\n";

// Low byte first, whatever the byte order of the machine: 300 becomes 2C 01 00 00 and -1 becomes
// FF FF FF FF. The shifts work on an unsigned copy so that negative values give their plain bit
// pattern.
std::string int32_field(int32_t value) {
    std::string bytes;
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    return bytes;
}

// The length comes first and no terminator follows: "abc" becomes 03 00 00 00 61 62 63. An empty
// text is just four zero bytes.
std::string string_field(std::string_view text) {
    return int32_field(static_cast<int32_t>(text.size())) + std::string(text);
}

// One record of a string resources file, with the fields in the order they are written.
struct Entry {
    std::string name;
    int32_t sign;
    int32_t default_kind;
};

// An entry takes 12 bytes plus its name, so "Width" takes 17. Nothing separates entries, so a
// reader finds the next one only by following the name length.
std::string entry_fields(const Entry& entry) {
    return string_field(entry.name) + int32_field(entry.sign) + int32_field(entry.default_kind);
}

// With the usual header text, 42 bytes come before the first entry: 4 + 26 for the header, then
// three numbers. next_sign is written as given, even if an entry already uses it, which lets tests
// build files whose fields disagree.
std::string string_resources(int32_t next_sign, const std::vector<Entry>& entries) {
    std::string bytes = string_field(header_text) + int32_field(0) + int32_field(next_sign) +
                        int32_field(static_cast<int32_t>(entries.size()));
    for (const auto& entry : entries) bytes += entry_fields(entry);
    return bytes;
}

// Gives null when the reader refuses the bytes, so callers assert on the result before using it.
std::unique_ptr<NameServer> read_string_resources(const TempFolder& folder, const std::string& bytes) {
    folder.write("names.vlr", bytes);
    return NameServer::ReadStringResources(folder.path("names.vlr").c_str());
}

// "name sign kind" for each position, joined by '|'; every entry is also looked up from its
// sign and its name, so the two ways in must agree.
std::string listing(const NameServer& server) {
    std::string text;
    // Position 0 means no entry: First gives it for an empty server and Next gives it after the
    // last entry, so it ends the loop.
    for (int32_t position = server.First(); position; position = server.Next(position)) {
        const std::string name = server.NameAt(position);
        const int32_t sign = server.SignAt(position);
        EXPECT_STREQ(server.NameOf(sign), name.c_str());
        EXPECT_EQ(server.SignOf(name.c_str()), sign);
        text += (text.empty() ? "" : "|") + name + " " + std::to_string(sign) + " " +
                std::to_string(server.DefaultKindOf(sign));
    }
    // The last position equals Count(), so a step on from there must give the end mark.
    EXPECT_EQ(server.Next(server.Count()), 0);
    return text;
}

// The same walk through the exports.
std::string export_listing(NameServerHandle server) {
    std::string text;
    // Item positions also end at 0. Kinds are left out here, so the result reads "Caption 8" where
    // listing gives "Caption 8 11".
    for (ItemPosition p = vlf_name_server_get_first(server); p; p = vlf_name_server_get_next(server, p))
        text += (text.empty() ? "" : "|") + std::string(vlf_name_server_item_name(server, p)) + " " +
                std::to_string(vlf_name_server_item_sign(server, p));
    return text;
}

// The second "A" gets its existing sign 1 back, its kind stays 10 and not 12, and no sign is used
// up, so "B" gets 2.
TEST(NameServer, AddNameHandsOutNextSignOnceAndKeepsTheFirstKind) {
    NameServer server;
    EXPECT_EQ(server.AddName("A", 10), 1);
    EXPECT_EQ(server.AddName("A", 12), 1);
    EXPECT_EQ(server.AddName("B", 0), 2);
    EXPECT_EQ(listing(server), "A 1 10|B 2 0");
}

// Signs follow the order of adding while positions follow the bytes: "A" came fifth but is listed
// first. Bytes compare as unsigned, so the name starting with C3 comes after "b" (62); a signed
// comparison would put it in front.
TEST(NameServer, PositionsFollowTheByteOrderOfNames) {
    NameServer server;
    for (const char* name : {"b", "\xC3\xA9t\xC3\xA9", "B", "a", "A", "AB"}) server.AddName(name, 0);
    EXPECT_EQ(listing(server), "A 5 0|AB 6 0|B 3 0|a 4 0|b 1 0|\xC3\xA9t\xC3\xA9 2 0");
}

// A sign may live on in saved data, so a removed one must not come to mean another name: after 1,
// 2 and 3, removing 2 leaves a gap and the next new name gets 4.
TEST(NameServer, RemovedSignIsNotHandedOutAgain) {
    NameServer server;
    server.AddName("A", 10);
    server.AddName("B", 11);
    server.AddName("C", 12);

    server.RemoveName(2);

    EXPECT_EQ(listing(server), "A 1 10|C 3 12");
    EXPECT_EQ(server.NameOf(2), nullptr);
    EXPECT_EQ(server.DefaultKindOf(2), 0);
    EXPECT_EQ(server.SignOf("B"), -1);
    EXPECT_EQ(server.AddName("B", 11), 4);
}

// Each lookup has its own answer for a miss: -1 from SignOf, null from NameOf and 0 from
// DefaultKindOf. Names match by exact case, and a null name counts as a miss.
TEST(NameServer, UnknownNamesAndSignsAreNotFound) {
    NameServer server;
    EXPECT_EQ(server.First(), 0);
    server.AddName("Width", 10);
    EXPECT_EQ(server.SignOf("width"), -1);
    EXPECT_EQ(server.SignOf(""), -1);
    EXPECT_EQ(server.SignOf(nullptr), -1);
    EXPECT_EQ(server.NameOf(0), nullptr);
    EXPECT_EQ(server.DefaultKindOf(0), 0);
}

// The file says the next sign is 3, but its entries hold 3 and 4, so "Z" gets 5. "W" then gets 6,
// which shows that the counter moved on.
TEST(StringResources, AddNamePassesOverSignsTheFileAlreadyGave) {
    TempFolder folder;
    auto server = read_string_resources(folder, string_resources(3, {{"Neg", -1, 10}, {"X", 3, 11}, {"Y", 4, 12}}));
    ASSERT_NE(server, nullptr);

    EXPECT_EQ(server->AddName("Z", 0), 5);
    EXPECT_EQ(server->AddName("W", 0), 6);
    // This -1 is the sign stored for "Neg" in the file, so the name is found and no new entry is
    // made.
    EXPECT_EQ(server->AddName("Neg", 0), -1);
    EXPECT_EQ(listing(*server), "Neg -1 10|W 6 0|X 3 11|Y 4 12|Z 5 0");
}

// An entry is dropped if either its name or its sign is taken. "Width" 9 repeats a name and
// "Height" 7 repeats a sign, while "Depth" 5 repeats neither and stays.
TEST(StringResources, FirstEntryOfANameOrSignWins) {
    TempFolder folder;
    auto server = read_string_resources(
        folder, string_resources(20, {{"Width", 7, 10}, {"Width", 9, 11}, {"Height", 7, 12}, {"Depth", 5, 14}}));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(listing(*server), "Depth 5 14|Width 7 10");
}

// The header text and the number after it (99 here, 0 elsewhere) do not decide whether a file is
// accepted. An empty name is a valid entry and sorts first, which is why the listing starts with a
// space.
TEST(StringResources, ReadsNamesOfAnyLengthWhateverTheHeaderSays) {
    TempFolder folder;
    const std::string long_name(5000, 'n');
    folder.write("names.vlr", string_field("another header") + int32_field(99) + int32_field(3) + int32_field(3) +
                                  entry_fields({"", 2, 0}) + entry_fields({"Caption", 8, 11}) +
                                  entry_fields({long_name, 1, 12}));

    std::unique_ptr<NameServer> server = NameServer::ReadStringResources(folder.path("names.vlr").c_str());

    ASSERT_NE(server, nullptr);
    EXPECT_EQ(listing(*server), " 2 0|Caption 8 11|" + long_name + " 1 12");
}

// A file is read whole or not at all: entries that were complete before the damage do not make a
// partly filled server.
TEST(StringResources, UnreadableFileGivesNoServer) {
    // 78 bytes: 42 before the entries, 19 for "Caption" and 17 for "Width". Cutting 2 bytes off
    // the end therefore stops halfway through the kind of "Width", while a cut at 38 stops just
    // before the count.
    const std::string whole = string_resources(3, {{"Caption", 8, 11}, {"Width", 7, 10}});
    const struct {
        const char* why;
        std::optional<std::string> bytes;  // none: no file at all
        bool folder = false;
    } cases[] = {
        {"missing file", std::nullopt},
        {"a folder", std::nullopt, true},
        {"empty file", ""},
        {"cut inside the header", whole.substr(0, 10)},
        {"cut before the count", whole.substr(0, 4 + header_text.size() + 8)},
        {"cut inside the last entry", whole.substr(0, whole.size() - 2)},
        {"a name longer than the data left",
         string_field(header_text) + int32_field(0) + int32_field(3) + int32_field(1) + int32_field(100) + "abc"},
        {"a null name", string_field(header_text) + int32_field(0) + int32_field(3) + int32_field(1) +
                            int32_field(-1) + int32_field(8) + int32_field(11)},
        {"a negative count", string_field(header_text) + int32_field(0) + int32_field(3) + int32_field(-1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        if (c.bytes) folder.write("names.vlr", *c.bytes);
        // A folder of that name exists but cannot be read as a file, so this takes another path to
        // failure than a missing file.
        if (c.folder) std::filesystem::create_directory(folder.path("names.vlr"));

        EXPECT_EQ(NameServer::ReadStringResources(folder.path("names.vlr").c_str()), nullptr);
        EXPECT_EQ(vlf_open_name_base(folder.path("names.vlr").c_str()), nullptr);
    }
    EXPECT_EQ(vlf_open_name_base(nullptr), nullptr);
}

// Compares the exact bytes first, then reads them back, so a mistake made alike by writer and
// reader would still show.
TEST(StringResources, WrittenFileHoldsEveryFieldAndReadsBack) {
    TempFolder folder;
    const std::string long_name(5000, 'n');
    NameServer server;
    server.AddName("Width", 10);
    server.AddName(long_name.c_str(), 12);
    server.AddName("Caption", 11);
    server.AddName("Gone", 0);
    // "Gone" held sign 4. Removing it leaves three entries, but the next sign stays 5.
    server.RemoveName(4);

    server.WriteStringResources(folder.path("names.vlr").c_str());

    // Entries are written in name order, not in order of adding: "Caption" has sign 3 but comes
    // first, and the long name of small letters comes after the capitals.
    EXPECT_EQ(folder.read("names.vlr"),
              string_resources(5, {{"Caption", 3, 11}, {"Width", 1, 10}, {long_name, 2, 12}}));
    std::unique_ptr<NameServer> reread = NameServer::ReadStringResources(folder.path("names.vlr").c_str());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(listing(*reread), listing(server));
    // The next sign went through the file: 5 follows the removed 4, although the highest sign
    // among the entries is 3.
    EXPECT_EQ(reread->AddName("New", 0), 5);
}

// A line holds a name, a sign and a kind, split by spaces or tabs. Missing numbers count as 0,
// words after the third field are ignored and blank lines give no entry. As in string resources, a
// line that repeats a name or a sign is dropped, so "Height 7" goes once "Width" has 7.
TEST(NameFile, ReadsEachEntryOnce) {
    const std::string long_name(300, 'w');
    const struct {
        const char* why;
        std::string text;
        std::string expected;
    } cases[] = {
        {"last line with a line end", "Width 7 10\nRatio 11 14\n", "Ratio 11 14|Width 7 10"},
        {"last line without a line end", "Width 7 10\nRatio 11 14", "Ratio 11 14|Width 7 10"},
        {"CR LF line ends", "Width 7 10\r\nCaption\r\nRatio 11 14\r\n", "Caption 0 0|Ratio 11 14|Width 7 10"},
        {"empty and blank lines", "\n \t \nWidth 7 10\n\n\r\n   \n", "Width 7 10"},
        {"missing numbers", "Answer 42\nCaption\n", "Answer 42 0|Caption 0 0"},
        {"white space around fields and words after them", "  \tWidth\t 7 \t10  more words 99\n", "Width 7 10"},
        {"signed numbers", "Below -5 10\nAbove +6 11\n", "Above 6 11|Below -5 10"},
        {"repeated names and signs", "Width 7 10\nWidth 8 11\nHeight 7 12\nDepth 9 14\n", "Depth 9 14|Width 7 10"},
        {"a line longer than any buffer", long_name + " 12 10\nCaption 8 0\n", "Caption 8 0|" + long_name + " 12 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        folder.write("vl_const", c.text);
        NameServer server;

        server.ReadNameFile(folder.path("vl_const").c_str());

        EXPECT_EQ(listing(server), c.expected);
    }
}

// ReadNameFile returns nothing that is checked here; the message on standard output is how a
// missing file shows.
TEST(NameFile, MissingFileLeavesTheServerEmptyAndSaysSo) {
    TempFolder folder;
    NameServer server;

    // Capturing must start before the call, since text already printed cannot be fetched
    // afterwards.
    testing::internal::CaptureStdout();
    server.ReadNameFile(folder.path("vl_const").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "The file was not opened\n");

    EXPECT_EQ(server.Count(), 0);
}

// Names are padded with spaces to a fixed width so that the numbers line up, and cut if longer: to
// 50 bytes in the Eiffel class and to 30 in the C header. The VL_ in front is not counted.
TEST(ConstantFiles, ListNamesInNameOrderPaddedOrCutToTheirField) {
    // 45 bytes plus "abcde" make exactly the 50 of the Eiffel field. The two long names differ
    // only after that, so the cut text is the same on both lines and the order comes from the full
    // names.
    const std::string stem(45, 'L');
    const struct {
        const char* why;
        std::vector<std::string> names;  // signs 1, 2, ... in this order
        std::string eiffel_lines;
        std::string header_lines;
    } cases[] = {
        {"no names", {}, "", ""},
        {"short names",
         {"Caption", "Alpha"},
         "      VL_Alpha                                              : INTEGER is 2\r\n"
         "      VL_Caption                                            : INTEGER is 1\r\n",
         "#define VL_Alpha                          2\r\n"
         "#define VL_Caption                        1\r\n"},
        {"names of 60 bytes that agree in their first 50",
         {stem + "abcdeXXXXXXXXXX", stem + "abcdeYYYYYYYYYY"},
         "      VL_" + stem + "abcde : INTEGER is 1\r\n" + "      VL_" + stem + "abcde : INTEGER is 2\r\n",
         "#define VL_" + stem.substr(0, 30) + " 1\r\n" + "#define VL_" + stem.substr(0, 30) + " 2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        NameServer server;
        // Signs count up from 1 in the order of the list, so "Caption" is 1 and "Alpha" is 2
        // although "Alpha" is written first.
        for (const auto& name : c.names) server.AddName(name.c_str(), 0);

        server.WriteEiffelConstants(folder.path("vl_constants.e").c_str());
        server.WriteHeaderConstants(folder.path("vl_constants.h").c_str());

        EXPECT_EQ(folder.read("vl_constants.e"),
                  "class VL_CONSTANTS\r\n   feature -- VL name server constants\r\n\r\n" + c.eiffel_lines +
                      "\r\nend -- VL_CONSTANTS");
        EXPECT_EQ(folder.read("vl_constants.h"),
                  "// Viewloom properties constvalues\r\n#ifndef VL_CONSTANTS_H\r\n#define VL_CONSTANTS_H\r\n\r\n" +
                      c.header_lines + "\r\n#endif // VL_CONSTANTS_H");
    }
}

// Goes through one session by the exports alone: open, add, remove, generate both constant files,
// save and open again.
TEST(NameServerExports, DesignerKeepsNamesAndGeneratesConstants) {
    TempFolder folder;
    folder.write("names.vlr", string_resources(3, {{"Caption", 8, 11}, {"Width", 7, 10}}));

    NameServerHandle server = vlf_open_name_base(folder.path("names.vlr").c_str());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(export_listing(server), "Caption 8|Width 7");

    EXPECT_EQ(vlf_add_name_to_server(server, "Alpha", 12), 3);
    // Positions move when a name is added: "Alpha" sorts in front of "Caption" and takes position
    // 1. A sign stays with its name, so signs and not positions are what can be kept.
    EXPECT_STREQ(vlf_name_server_item_name(server, 1), "Alpha");
    EXPECT_EQ(vlf_name_server_item_sign(server, 1), 3);
    // A known name gives its sign back, and the kind passed here is not used for a new entry.
    EXPECT_EQ(vlf_add_name_to_server(server, "Caption", 0), 8);
    vlf_remove_name_from_server(server, 7);
    EXPECT_EQ(vlf_get_sign_by_name(server, "Width"), -1);
    EXPECT_EQ(vlf_get_name_by_sign(server, 7), nullptr);
    EXPECT_STREQ(vlf_get_name_by_sign(server, 8), "Caption");

    // The writing exports return 1 for success. These are asserted because the comparisons below
    // read the files they made.
    ASSERT_EQ(vlf_gen_eif_const_file(server, folder.path("vl_constants.e").c_str()), 1);
    ASSERT_EQ(vlf_gen_c_const_file(server, folder.path("vl_constants.h").c_str()), 1);
    EXPECT_EQ(folder.read("vl_constants.e"),
              "class VL_CONSTANTS\r\n"
              "   feature -- VL name server constants\r\n"
              "\r\n"
              "      VL_Alpha                                              : INTEGER is 3\r\n"
              "      VL_Caption                                            : INTEGER is 8\r\n"
              "\r\n"
              "end -- VL_CONSTANTS");
    EXPECT_EQ(folder.read("vl_constants.h"),
              "// Viewloom properties constvalues\r\n"
              "#ifndef VL_CONSTANTS_H\r\n"
              "#define VL_CONSTANTS_H\r\n"
              "\r\n"
              "#define VL_Alpha                          3\r\n"
              "#define VL_Caption                        8\r\n"
              "\r\n"
              "#endif // VL_CONSTANTS_H");

    ASSERT_EQ(vlf_save_name_base(server, folder.path("saved.vlr").c_str()), 1);
    NameServerHandle reopened = vlf_open_name_base(folder.path("saved.vlr").c_str());
    ASSERT_NE(reopened, nullptr);
    // "Alpha" took 3 before the save, so the saved next sign is 4. "Beta" gets it even though
    // "Caption" already holds the higher 8.
    EXPECT_EQ(vlf_add_name_to_server(reopened, "Beta", 0), 4);
    EXPECT_EQ(export_listing(reopened), "Alpha 3|Beta 4|Caption 8");
}

// A file with a count of 0 is valid and gives a server without names, unlike a damaged file, which
// gives null.
TEST(NameServerExports, WalkOfAnEmptyServerEndsAtOnce) {
    TempFolder folder;
    folder.write("names.vlr", string_resources(1, {}));
    NameServerHandle server = vlf_open_name_base(folder.path("names.vlr").c_str());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(vlf_name_server_get_first(server), 0);
    EXPECT_EQ(vlf_get_sign_by_name(server, "Width"), -1);
}

// Runs each writer against each kind of failure. A failed write must leave the folder listing and
// the old file as they were, even when it breaks off after some bytes went out.
TEST(NameServerExports, FailedWriteReturnsZeroAndKeepsWhatWasThere) {
    using Writer = int32_t (*)(NameServerHandle, const char*);
    const struct {
        const char* what;
        Writer write;
    } writers[] = {
        {"string resources", vlf_save_name_base},
        {"Eiffel constants", vlf_gen_eif_const_file},
        {"constant header", vlf_gen_c_const_file},
    };
    const struct {
        const char* why;
        const char* target;
        bool target_is_folder;
        bool limit_size;
    } cases[] = {
        {"into a missing folder", "missing/out", false, false},
        {"onto a folder", "out", true, false},
        {"part-way through replacing a file", "old", false, true},
    };
    // Enough names that every format runs past the size limit.
    std::vector<Entry> many_entries;
    // Names run from Name1001 to Name1100. In string resources each entry takes 20 bytes, so the
    // file would be 42 + 2000 = 2042 bytes, well past the limit of 1000; the constant files use
    // longer lines still.
    for (int32_t sign = 1; sign <= 100; ++sign) many_entries.push_back({"Name" + std::to_string(1000 + sign), sign, 0});
    for (const auto& writer : writers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.what) + " " + c.why);
            TempFolder folder;
            folder.write("names.vlr", string_resources(101, many_entries));
            NameServerHandle server = vlf_open_name_base(folder.path("names.vlr").c_str());
            ASSERT_NE(server, nullptr);
            folder.write("old", "old bytes");
            if (c.target_is_folder) std::filesystem::create_directory(folder.path(c.target));
            // Taken after the setup and before the write, so that a leftover partial or temporary
            // file shows up as a difference.
            const std::vector<std::string> entries = folder.entries();

            int32_t written;
            {
                // The limit lives only in this block. It must be gone before the checks and the
                // next case, which write files of their own.
                std::optional<FileSizeLimit> limit;
                if (c.limit_size) limit.emplace(1000);
                written = writer.write(server, folder.path(c.target).c_str());
            }

            EXPECT_EQ(written, 0);
            EXPECT_EQ(folder.entries(), entries);
            EXPECT_EQ(folder.read("old"), "old bytes");
        }
    }
}

// One wrong call and the pattern its assertion message must match. The call gets an open server,
// which the cases for a null server ignore.
struct CallerError {
    const char* name;
    std::function<void(NameServerHandle)> call;
    const char* message;
};

// googletest finds this by its name and uses it to print the parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const CallerError& c, std::ostream* os) { *os << c.name; }

class NameServerDeathTest : public ::testing::TestWithParam<CallerError> {};

TEST_P(NameServerDeathTest, CallerErrorStopsWithTheStoreAssertion) {
    // In this style the child starts the test program again and runs this test up to the death
    // check, rather than going on from a bare fork, so the setup below also runs in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    folder.write("names.vlr", string_resources(8, {{"Width", 7, 10}}));
    NameServerHandle server = vlf_open_name_base(folder.path("names.vlr").c_str());
    ASSERT_NE(server, nullptr);
    // The call runs in a child process, which must die with an error text that matches the
    // pattern. The parent goes on unharmed.
    EXPECT_DEATH(GetParam().call(server), GetParam().message);
}

// In the first case 8 is the next sign of the file but belongs to no name yet, so removing it is
// an error, while looking up an unknown sign just gives null.
INSTANTIATE_TEST_SUITE_P(
    NameServerExports, NameServerDeathTest,
    ::testing::Values(
        CallerError{"RemoveUnknownSign", [](NameServerHandle s) { vlf_remove_name_from_server(s, 8); },
                    "Assertion failed: sign, unit loomstore, line [0-9]+"},
        CallerError{"AddNullName", [](NameServerHandle s) { vlf_add_name_to_server(s, nullptr, 0); },
                    "Assertion failed: name, unit loomstore"},
        CallerError{"SaveWithoutServer", [](NameServerHandle) { vlf_save_name_base(nullptr, "x"); },
                    "Assertion failed: p, unit loomstore"},
        CallerError{"LookUpWithoutServer", [](NameServerHandle) { vlf_get_sign_by_name(nullptr, "Width"); },
                    "Assertion failed: p, unit loomstore"},
        CallerError{"WalkWithoutServer", [](NameServerHandle) { vlf_name_server_get_first(nullptr); },
                    "Assertion failed: ns, unit loomstore"},
        CallerError{"GenerateWithoutServer", [](NameServerHandle) { vlf_gen_c_const_file(nullptr, "x"); },
                    "Assertion failed: ns, unit loomstore"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a copy of the probe, in bin/ of the folder, with only `environment`; answers what it
// printed, empty when it failed.
std::string probe_output(const TempFolder& folder, const std::vector<std::string>& environment) {
    // execve wants an array of pointers ended by null. The pointers borrow the text of
    // `environment`, which outlives the call, and execve does not change it, so the casts do no
    // harm.
    std::vector<char*> variables;
    for (const auto& v : environment) variables.push_back(const_cast<char*>(v.c_str()));
    variables.push_back(nullptr);
    std::filesystem::create_directory(folder.path("bin"));
    const std::string program = folder.path("bin/probe");
    // The program must really lie in bin/ of this folder, because the places without windir are
    // worked out from where it is.
    std::filesystem::copy_file(qn::testing::build_path(NAME_PATHS_PROBE), program);
    const std::string out = folder.path("stdout");
    const pid_t child = ::fork();
    if (child == 0) {
        // Standard output is redirected in the child only, so the parent keeps its own.
        const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit leaves without running exit handlers or flushing output buffers copied from the
        // parent, which could otherwise print text twice. Codes 126 and 127 both count as failure
        // below.
        if (out_fd < 0 || ::dup2(out_fd, 1) < 0) ::_exit(126);
        char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), arguments, variables.data());
        ::_exit(127);
    }
    // Starts as a value that does not read as a normal exit, so a waitpid that fails without
    // setting it also ends in the empty answer.
    int status = -1;
    ::waitpid(child, &status, 0);
    // The first test must come before the second, since an exit code has a meaning only after a
    // normal exit.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return folder.read("stdout");
}

// The probe changes windir before it asks, so output with the starting value shows that the value
// was taken earlier. The variable is found in any case but its value is kept as it is:
// WINDIR=/srv/Win gives /srv/Win/vl_const. An empty value counts as none.
TEST(NameFilePaths, ComeFromWindirAsTheProgramStartsElseFromTheDataFolderBesideIt) {
    const struct {
        const char* why;
        std::vector<std::string> environment;
        const char* windir;  // null: the data folder beside the program's folder, then the bare names
    } cases[] = {
        {"windir set", {"windir=/srv/win"}, "/srv/win"},
        {"name in another case", {"HOME=/root", "WINDIR=/srv/Win"}, "/srv/Win"},
        {"empty value", {"windir="}, nullptr},
        {"no windir", {"HOME=/root"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        // Resolves links in the temporary path, so that the text can match what the program
        // reports. The weak form is needed because data is not created here: the places are listed
        // whether or not they exist.
        const std::string data = std::filesystem::weakly_canonical(folder.path("data")).string();
        // With windir each file has one place, so two lines are printed. Without it each has two,
        // first in data and then directly after a slash, so there are four, with both places of
        // vl_const before those of vllib_const.
        const std::string expected = c.windir
                                         ? std::string(c.windir) + "/vl_const\n" + c.windir + "/vllib_const\n"
                                         : data + "/vl_const\n/vl_const\n" + data + "/vllib_const\n/vllib_const\n";
        EXPECT_EQ(probe_output(folder, c.environment), expected);
    }
}

}  // namespace
