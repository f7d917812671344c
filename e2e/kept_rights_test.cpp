#include "loomstore.h"

#include "testing/file_rights.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

constexpr int32_t named_project = 1;

const char* const project = "{X1}<a>@error: \"A\"\n";
const char* const description = "arguments\nfo : simple_switch \"fo\"\n";

// Writes the folder's base.vlf anew; false when the store refuses.
bool save_form_base(const TempFolder& folder) {
    const FormBaseHandle base = vlf_new_base("Kept", named_project);
    const bool saved = vlf_saveas_base(base, folder.path("base.vlf").c_str()) != 0;
    vlf_close_base(base);
    return saved;
}

// One writer of a file the user had before: the file and how the writer replaces it.
struct Writer {
    const char* name;
    std::string file;
    std::function<ProgramRun(const TempFolder&)> write;
};

std::function<ProgramRun(const TempFolder&)> program(const char* name, Names arguments) {
    return [=](const TempFolder& folder) {
        return run_program(qn::testing::build_path(STAGED_DIR) + "/" + name, arguments, folder.path(""));
    };
}

const Writer writers[] = {
    {"textsweep's replace", "a.txt", program("textsweep", {"-s:old", "-r:new", "a.txt"})},
    {"catalogc's message file", "p.msg", program("catalogc", {"-nologo", "p.mtf"})},
    {"optgen's class", "opt_ser.e", program("optgen", {"-nologo", "d.opt"})},
    {"a form-base save", "base.vlf",
     [](const TempFolder& folder) { return ProgramRun{save_form_base(folder) ? 0 : 1, "", "", 0}; }},
};

void prepare(const TempFolder& folder, const Writer& writer, mode_t mode) {
    folder.write("p.mtf", project);
    folder.write("d.opt", description);
    folder.write(writer.file, "old text\n", mode);
}

}  // namespace

// A writer gives the new file the rights of the file it replaces: its ACL, through which one
// user may write a file its group may only read, and its extended attributes.
TEST(KeptRights, EveryWriterKeepsTheAclAndAttributesOfTheFileItReplaces) {
    const TempFolder probe;
    if (const auto missing = missing_acl_support(probe.path(""))) GTEST_SKIP() << *missing;
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        prepare(folder, writer, 0640);
        const std::string file = folder.path(writer.file);
        ASSERT_TRUE(set_acl({"-m", "u:65534:rw"}, file));
        ASSERT_TRUE(set_attribute(file, "user.origin", "kept"));
        const std::string acl = acl_text(file);
        const mode_t mode = folder.mode(writer.file);

        const ProgramRun run = writer.write(folder);

        EXPECT_EQ(run.exit_code, 0) << run.output << run.errors;
        EXPECT_NE(folder.read(writer.file), "old text\n");
        EXPECT_EQ(acl_text(file), acl);
        EXPECT_EQ(folder.mode(writer.file), mode);
        EXPECT_EQ(attribute(file, "user.origin"), "kept");
    }
}

// A file that nobody may write is read-only, for root too: the tools say so, naming the file,
// and keep it; the store's save fails.
TEST(KeptRights, WritersRefuseAFileNobodyMayWrite) {
    const struct {
        const char* writer;
        std::string message;
    } cases[] = {
        {"catalogc's message file", "Error MT1: Cannot replace file 'p.msg': Permission denied.\n"},
        {"optgen's class", "Error OG1: Cannot replace file 'opt_ser.e': Permission denied.\n"},
        {"a form-base save", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const Writer& writer = *std::find_if(std::begin(writers), std::end(writers),
                                             [&](const Writer& w) { return std::string(w.name) == c.writer; });
        TempFolder folder;
        prepare(folder, writer, 0444);
        Names before = folder.entries();

        const ProgramRun run = writer.write(folder);

        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(folder.read(writer.file), "old text\n");
        EXPECT_EQ(folder.mode(writer.file), 0444u);
        Names after = folder.entries();
        std::erase_if(after, [](const std::string& name) { return name.ends_with(".out"); });
        EXPECT_EQ(after, before);
    }
}
