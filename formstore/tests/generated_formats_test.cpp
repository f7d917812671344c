// Generated bases through every format of the store: each format writes the bytes of its golden
// file, and what a file reads back as saves to that file's bytes again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base_listing.h"
#include "generated_base.h"
#include "loomstore.h"
#include "owned_base.h"
#include "private_windir.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

struct Format {
    const char* extension;
    int32_t (*save)(FormBaseHandle, const char*);
};

constexpr Format formats[] = {{"vlf", vlf_saveas_base}, {"txt", vlf_saveastext_base}, {"xml", vlf_saveasxml_base}};

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Empty when the two are equal, else where they part, which a failure shows instead of both
// texts whole.
std::string difference(const std::string& actual, const std::string& expected) {
    if (actual == expected) return {};
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - actual.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) + ", first difference at " +
           std::to_string(at) + ":\n  " + actual.substr(from, 80) + "\n  " + expected.substr(from, 80);
}

class GeneratedBase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ofstream(name_folder() + "/vl_const", std::ios::binary | std::ios::trunc) << generated_property_names();
        std::ofstream(name_folder() + "/vllib_const", std::ios::binary | std::ios::trunc) << generated_widget_names();
    }
    static void TearDownTestSuite() {
        std::filesystem::remove(name_folder() + "/vl_const");
        std::filesystem::remove(name_folder() + "/vllib_const");
    }

    std::string saved(FormBaseHandle base, const Format& format, const std::string& name) {
        EXPECT_EQ(format.save(base, folder.path(name).c_str()), 1);
        return folder.read(name);
    }

    TempFolder folder;
};

TEST_F(GeneratedBase, EveryFormatWritesTheBytesOfItsGoldenFile) {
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
        EXPECT_EQ(difference(base_listing(reopened.get()), listing), "");
        EXPECT_EQ(difference(saved(reopened.get(), format, std::string("again.") + format.extension), first), "");
    }
}

}  // namespace
