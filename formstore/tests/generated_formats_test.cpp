// Generated bases through every format of the store: each format writes the bytes of its golden
// file, and what a file reads back as saves to that file's bytes again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base_listing.h"
#include "generated_base.h"
#include "loomstore.h"
#include "owned_base.h"
#include "private_windir.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

// The extension names both the saved file and its golden file; save returns 1 when it succeeds.
struct Format {
    const char* extension;
    int32_t (*save)(FormBaseHandle, const char*);
};

// The binary format has to stay first, because the detached-items test picks it as formats[0].
constexpr Format formats[] = {{"vlf", vlf_saveas_base}, {"txt", vlf_saveastext_base}, {"xml", vlf_saveasxml_base}};

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty text, which callers have to tell apart from
    // real content.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Empty when the two are equal, else where they part, which a failure shows instead of both
// texts whole.
std::string difference(const std::string& actual, const std::string& expected) {
    if (actual == expected) return {};
    // The form with both end iterators stops at the end of the shorter text, so one text being the
    // start of the other is handled too.
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - actual.begin());
    // Shows 40 bytes before the difference and 40 from it on: a difference at 100 prints bytes 60
    // to 139. The start never lies past the end of either text, as substr requires.
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) + ", first difference at " +
           std::to_string(at) + ":\n  " + actual.substr(from, 80) + "\n  " + expected.substr(from, 80);
}

class GeneratedBase : public testing::Test {
protected:
    // The name files are written once, before the first test of the suite. Each stream is a
    // temporary, closed at the end of its statement, so the files are complete when a test needs
    // them.
    static void SetUpTestSuite() {
        std::ofstream(name_folder() + "/vl_const", std::ios::binary | std::ios::trunc) << generated_property_names();
        std::ofstream(name_folder() + "/vllib_const", std::ios::binary | std::ios::trunc) << generated_widget_names();
    }
    static void TearDownTestSuite() {
        std::filesystem::remove(name_folder() + "/vl_const");
        std::filesystem::remove(name_folder() + "/vllib_const");
    }

    std::string saved(FormBaseHandle base, const Format& format, const std::string& name) {
        // A failed save is recorded but does not stop the test; the ASSERT macros cannot be used
        // in a function that returns a value.
        EXPECT_EQ(format.save(base, folder.path(name).c_str()), 1);
        return folder.read(name);
    }

    TempFolder folder;
};

TEST_F(GeneratedBase, EveryFormatWritesTheBytesOfItsGoldenFile) {
    // The golden files belong to this seed and count, so a change to the generator's draws calls
    // for new ones.
    OwnedBase base(generated_base(17, 600));
    for (const Format& format : formats) {
        SCOPED_TRACE(format.extension);
        const std::string golden = file_bytes(qn::testing::source_path(GOLDEN_FILES) + "/generated." + format.extension);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(difference(saved(base.get(), format, std::string("base.") + format.extension), golden), "");
    }
}

TEST_F(GeneratedBase, EveryFormatReadsBackABaseThatSavesToTheSameBytes) {
    // The binary file spans more than two blocks of the file stream's buffer.
    OwnedBase base(generated_base(5, 10000));
    const std::string listing = base_listing(base.get());
    for (const Format& format : formats) {
        SCOPED_TRACE(format.extension);
        const std::string first = saved(base.get(), format, std::string("first.") + format.extension);
        OwnedBase reopened(vlf_open_base(folder.path(std::string("first.") + format.extension).c_str()));
        ASSERT_NE(reopened, nullptr);
        // Compares with the original base, since something lost in the first save would be missing
        // from both files and leave their bytes equal.
        EXPECT_EQ(difference(base_listing(reopened.get()), listing), "");
        EXPECT_EQ(difference(saved(reopened.get(), format, std::string("again.") + format.extension), first), "");
    }
}

// The readers keep a base's items in memory the base owns; an item handed to the caller lives on
// after the base is closed, wherever in that memory it lies.
TEST_F(GeneratedBase, ItemsDetachedFromABaseReadFromAFileOutliveIt) {
    OwnedBase base(generated_base(5, 10000));
    for (const Format& format : formats) {
        SCOPED_TRACE(format.extension);
        saved(base.get(), format, std::string("base.") + format.extension);
        OwnedBase reopened(vlf_open_base(folder.path(std::string("base.") + format.extension).c_str()));
        ASSERT_NE(reopened, nullptr);
        std::vector<ItemHandle> detached;
        std::string listing;
        ItemHandle root = vlf_get_form_root(reopened.get());
        for (ItemPosition f = vlf_get_first_prop_position(root); f; f = vlf_get_next_prop_position(root, f)) {
            ItemHandle widgets = vlf_get_prop(vlf_item_by_position(root, f), 51);
            // The generator may run out of items in the last form, leaving it without a widget
            // list or with an empty one.
            if (!widgets || vlf_get_children_count(widgets) == 0) continue;
            // Positions run from 1 to the count, so this is the last widget.
            ItemHandle widget = vlf_item_by_position(widgets, vlf_get_children_count(widgets));
            // Listed before the removal and in the order of the vector, so that the two texts can
            // be compared later.
            listing += item_listing(widget);
            // Removing only detaches: the widget lives on and is the test's from here. The walk
            // goes over the forms, so it is not disturbed.
            vlf_remove_property(widget);
            detached.push_back(widget);
        }
        ASSERT_GT(detached.size(), 50u);
        // Closes the base while the widgets are still held; the listing below then reads them
        // without it.
        reopened.reset();

        std::string after;
        for (ItemHandle widget : detached) after += item_listing(widget);
        EXPECT_EQ(difference(after, listing), "");
        OwnedBase holder(vlf_new_base("Holder", 0xEFFE));
        // An ordered list is needed because widgets from different forms may share a sign.
        ItemHandle list = vlf_add_property(vlf_add_form(holder.get(), "H", 1, ""), 1, 51, nullptr);
        // Adding hands the widgets to the holder, which destroys them with its other items.
        for (ItemHandle widget : detached) vlf_add_prop(list, widget);
        saved(holder.get(), formats[0], "holder.vlf");
        OwnedBase read_back(vlf_open_base(folder.path("holder.vlf").c_str()));
        ASSERT_NE(read_back, nullptr);
        EXPECT_EQ(difference(base_listing(read_back.get()), base_listing(holder.get())), "");
    }
}

}  // namespace
