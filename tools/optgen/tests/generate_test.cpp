/*
 * Tests the text of the generated class and the way files are read and written, with a reporter
 * that records messages as strings. Generated classes are compared byte for byte with stored ones.
 * A failed write must leave nothing behind, and a failed read must not keep the builder from
 * loading further files. The builder is called directly here, without the program around it.
 */
#include "optgen/cmd_line_bulder.h"

#include "recording_reporter.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string file_bytes(const std::string& name) {
    // Binary mode rules out any change of line ends, which a comparison of bytes needs.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(OptionsClass, EqualsTheClassWrittenByHandForEachDescription) {
    const struct {
        std::string description;
        std::string golden;
    } cases[] = {
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/sqlbatch/sqlbatch.opt", "sqlbatch.e"},
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/optgen/optgen.opt", "optgen.e"},
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/catalogc/catalogc.opt", "catalogc.e"},
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/textsweep/textsweep.opt", "textsweep.e"},
        {qn::testing::source_path(TESTS_DIR) + "/empty.opt", "empty.e"},
        {qn::testing::source_path(TESTS_DIR) + "/numbers.opt", "numbers.e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        RecordingReporter reporter;
        CMD_LINE_BULDER clb(reporter);
        clb.load(c.description);
        ASSERT_EQ(reporter.reports.size(), 1u) << reporter.reports.front();
        const std::string golden = file_bytes(qn::testing::source_path(TESTS_DIR) + "/golden/" + c.golden);
        // file_bytes gives an empty string for a file it cannot open; this tells a missing golden
        // file apart from a wrong class.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(clb.generate_class(), golden);
    }
}

TEST(OptionsClass, IsWrittenWholeOrNotAtAll) {
    TempFolder folder;
    RecordingReporter reporter;
    CMD_LINE_BULDER clb(reporter);
    // scan takes the lines themselves and reports no count, so the reports below begin with the
    // one from generate.
    ASSERT_TRUE(clb.scan({"arguments", "a : simple_switch \"a\""}));
    clb.generate(folder.path("opt_ser.e"));
    EXPECT_EQ(folder.read("opt_ser.e"), clb.generate_class());
    std::filesystem::create_directory(folder.path("taken"));
    clb.generate(folder.path("taken"));
    clb.generate(folder.path("none/opt_ser.e"));
    EXPECT_EQ(reporter.reports, (std::vector<std::string>{"OGI02(" + folder.path("opt_ser.e") + ")",
                                                          "OG1(" + folder.path("taken") + ", create, Is a directory)",
                                                          "OG1(" + folder.path("none/opt_ser.e") + ", create, No such file or directory)"}));
    // Neither failed write leaves a partial or temporary file in the folder.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"opt_ser.e", "taken"}));
}

TEST(DescriptionFile, ReportsUnreadableFilesAndTheCountAfterEachFile) {
    TempFolder folder;
    // This file ends its lines with carriage return and line feed, the next one has no final line
    // end; each must read as one entry.
    folder.write("a.opt", "arguments\r\na : simple_switch \"a\"\r\n");
    folder.write("b.opt", "arguments\nb : simple_switch \"b\"");
    RecordingReporter reporter;
    CMD_LINE_BULDER clb(reporter);
    // The empty name gives the folder itself, hence "Is a directory". The count is a running
    // total, 1 and then 2, and a file that cannot be opened adds no count message.
    for (const char* name : {"a.opt", "missing.opt", "", "b.opt"}) clb.load(folder.path(name));
    EXPECT_EQ(reporter.reports,
              (std::vector<std::string>{"OGI01(1, " + folder.path("a.opt") + ")", "OG1(" + folder.path("missing.opt") + ", open, No such file or directory)",
                                        "OG1(" + folder.path("") + ", open, Is a directory)", "OGI01(2, " + folder.path("b.opt") + ")"}));
}

}  // namespace
