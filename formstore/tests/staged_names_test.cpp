// The build's converter run as a user runs it, without windir: the store it loads from the staged
// tree names the items of a text form base with the name files staged in data/ of that tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base_listing.h"
#include "loomstore.h"
#include "owned_base.h"
#include "testing/program_run.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

// Class A, form 1, holding the given line; ClassName is a string property of the vocabulary.
std::string text_base(const std::string& item_line) {
    return "\"Viewloom text resource file\"\r\nText Form Version = 1\r\nProject type = -268566498\r\n"
           "Project name = \"Demo\"\r\nCustom data = 0\r\nFirst Form Id = 10001\r\nClass \"A\"\r\n   Form 1\r\n"
           "      Alias = \"Main\"\r\n      " +
           item_line + "\r\n   end -- 1\r\nend -- A";
}

class StagedNameFiles : public testing::Test {
protected:
    ProgramRun converted(const std::string& item_line) {
        folder.write("in.txt", text_base(item_line));
        ScopedEnvironment environment;
        environment.set("windir", nullptr);
        environment.set("WINDIR", nullptr);
        return run_program(qn::testing::build_path(TEXT_TO_BINARY), {"in.txt", "out.vlf"}, folder.path("."));
    }

    TempFolder folder;
};

TEST_F(StagedNameFiles, NameTheItemsOfATextBaseWhenWindirIsUnset) {
    const ProgramRun run = converted("ClassName = \"Greeting\"");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    OwnedBase base(vlf_open_base(folder.path("out.vlf").c_str()));
    ASSERT_TRUE(base);
    EXPECT_EQ(item_listing(vlf_get_form(base.get(), "A", 1)), "10001 kind 2 children 1\n  98 kind 11 \"Greeting\"\n");
}

TEST_F(StagedNameFiles, ANameTheyDoNotHoldFailsNamingTheStagedFile) {
    const ProgramRun run = converted("Greeting = \"Hello\"");
    EXPECT_EQ(run.exit_code, 1);
    const std::string staged = std::filesystem::canonical(qn::testing::build_path("quillon/data/vl_const")).string();
    EXPECT_NE(run.errors.find(": line 10: the name \"Greeting\" is not in the name file " + staged + "\n"),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.path("out.vlf")));
}

}  // namespace
