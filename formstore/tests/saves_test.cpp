/*
 * Pins down what saving a base does to files: the exact bytes of a new base, which file a base
 * belongs to after a save as, and what remains after a failed save. The tests make a base through
 * the store's interface, save it in a temporary folder, and compare raw bytes or a listing of the
 * reopened base.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base_listing.h"
#include "testing/file_size_limit.h"
#include "loomstore.h"
#include "owned_base.h"
#include "testing/temp_folder.h"

namespace {

constexpr int32_t named_project = 0xEFFE;
constexpr int32_t string_kind = 11;

// Drops spaces, then turns each pair of digits into one byte, so "1e 00" gives 0x1E and 0x00. An
// odd last digit is ignored.
std::string from_hex(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    return bytes;
}

TEST(Save, NewBaseIsFiftyTwoBytes) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", named_project));
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("p.vlf").c_str()), 1);
    // The signature is its length, 0x17 = 23 in little-endian order, then 23 characters counting
    // the newline. With the 25 bytes below that makes 4 + 23 + 25 = 52. The project name is stored
    // the same way: length 1, then 0x50, which is "P".
    const std::string expected = from_hex("17000000") + "Viewloom resource file\n" +
                                 from_hex("1e00feef 01000000 50 00000000 11270000 00000000 00000000");
    ASSERT_EQ(expected.size(), 52u);
    EXPECT_EQ(folder.read("p.vlf"), expected);
}

TEST(Save, BaseMadeWithoutProjectNameOpensAgain) {
    TempFolder folder;
    OwnedBase base(vlf_new_base(nullptr, named_project));
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("p.vlf").c_str()), 1);
    OwnedBase reopened(vlf_open_base(folder.path("p.vlf").c_str()));
    ASSERT_NE(reopened, nullptr);
    // A null project name reads back as an empty string, not as null.
    EXPECT_STREQ(vlf_get_project_name(reopened.get()), "");
}

TEST(Save, SaveAsMovesTheBaseToTheNewName) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", named_project));
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("first.vlf").c_str()), 1);
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("second.vlf").c_str()), 1);
    const std::string first = folder.read("first.vlf");
    // The form makes the next save differ from the first file, so the two comparisons show which
    // file it went to.
    vlf_add_form(base.get(), "Dialog", 1, "Main");
    ASSERT_EQ(vlf_save_base(base.get()), 1);
    EXPECT_EQ(folder.read("first.vlf"), first);
    EXPECT_NE(folder.read("second.vlf"), first);
}

TEST(Save, FailureKeepsEveryFileAndTheBaseName) {
    const struct {
        const char* why;
        const char* target;  // null: vlf_save_base to the base's own file
        const char* existing_file;
        const char* existing_folder;
        bool limit_size;
    } cases[] = {
        {"part-way through a save", nullptr, nullptr, nullptr, true},
        {"part-way through a save as onto another file", "other.vlf", "other.vlf", nullptr, true},
        {"part-way through a save as to a new file", "new.vlf", nullptr, nullptr, true},
        {"into a missing folder", "missing/new.vlf", nullptr, nullptr, false},
        {"onto a folder", "sub", nullptr, "sub", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        // The base is saved, then grows well past the size limit, so that a save writes part of it.
        OwnedBase base(vlf_new_base("P", named_project));
        ItemHandle form = vlf_add_form(base.get(), "Dialog", 1, "Main");
        ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("old.vlf").c_str()), 1);
        vlf_add_property(form, string_kind, 8, std::string(4000, 'q').c_str());
        if (c.existing_file) folder.write(c.existing_file, "bytes of another file");
        if (c.existing_folder) std::filesystem::create_directory(folder.path(c.existing_folder));
        // Taken after the setup and before the save, so a leftover temporary file or a missing
        // entry shows up as a difference.
        const std::vector<std::string> entries = folder.entries();
        const std::string old_bytes = folder.read("old.vlf");

        int32_t saved;
        {
            // The limit has to end with this block: the last save of the loop writes more than
            // 4000 bytes and must succeed.
            std::optional<FileSizeLimit> limit;
            if (c.limit_size) limit.emplace(1000);
            saved = c.target ? vlf_saveas_base(base.get(), folder.path(c.target).c_str()) : vlf_save_base(base.get());
        }
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(folder.entries(), entries);
        EXPECT_EQ(folder.read("old.vlf"), old_bytes);
        if (c.existing_file) {
            EXPECT_EQ(folder.read(c.existing_file), "bytes of another file");
        }
        if (c.existing_folder) {
            EXPECT_TRUE(std::filesystem::is_empty(folder.path(c.existing_folder)));
        }

        // The base still belongs to its old file.
        ASSERT_EQ(vlf_save_base(base.get()), 1);
        EXPECT_EQ(folder.entries(), entries);
        OwnedBase reopened(vlf_open_base(folder.path("old.vlf").c_str()));
        ASSERT_TRUE(reopened);
        // The listing includes the long property added after the first save, so equality shows
        // that the retry wrote the grown base.
        EXPECT_EQ(base_listing(reopened.get()), base_listing(base.get()));
    }
}

}  // namespace
