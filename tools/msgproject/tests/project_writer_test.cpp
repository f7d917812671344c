/*
 * Saves projects and compares the files byte for byte, then loads them again to see that nothing
 * was lost. Declared types are written first, sorted by name, followed by the messages sorted by
 * code in padded columns. A failed save must report its step and reason and leave the existing
 * files untouched.
 */
#include "project_fixture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using ProjectWriter = ProjectTest;

TEST_F(ProjectWriter, PadsTheColumnsToTheLongestItems) {
    folder.write("p.mtf", "{MT10}<empty_code>@warning:\"Code is empty.\"\n{MT1}<cannot_open>@error:\"Cannot open %1.\"\n");
    mb.load("p.mtf");
    mb.save("out.mtf");
    EXPECT_EQ(pm.reports, std::vector<std::string>{});
    // Codes are padded after the brace, names before '>' and types before the colon. "empty_code"
    // is one shorter than "cannot_open" and gets one blank.
    EXPECT_EQ(folder.read("out.mtf"), "{MT1}  <cannot_open> @error  : \"Cannot open %1.\"\n"
                                      "{MT10} <empty_code > @warning: \"Code is empty.\"\n");
    // Saving under another name makes that file the current project.
    EXPECT_EQ(mb.msg_project(), "out.mtf");
}

TEST_F(ProjectWriter, WritesWhatTheReaderReadsBack) {
    const struct {
        const char* label;
        std::string project;
        // Predefined types are not written, since the reader refuses their declaration. "{X 3}"
        // precedes "{X1}" because a blank sorts before a digit.
        std::string saved;
    } cases[] = {
        {"predefined types only, sorted by code",
         "{X2}<b>@fatal_error:\"say %\"hi%\"\"\n{X1}<a>@information:\"%%1 is %1%N%(%%%)\"\n{X 3}<c>@warning:\"\"",
         "{X 3} <c> @warning    : \"\"\n"
         "{X1}  <a> @information: \"%1 is %1%N%(%%%)\"\n"
         "{X2}  <b> @fatal_error: \"say %\"hi%\"\"\n"},
        {"declared types go first, as declarations",
         "<zeta>(Last one)\n<alert>(Alert)\n{X1}<a>@alert:\"x\"\n{X2}<b>@error:\"y\"",
         "<alert>(Alert)\n<zeta>(Last one)\n{X1} <a> @alert: \"x\"\n{X2} <b> @error: \"y\"\n"},
        {"declared types without messages", "<alert>(Alert)", "<alert>(Alert)\n"},
    };
    const auto types = [this] {
        std::vector<std::string> result;
        for (const auto& type : mb.msg_types()) result.push_back(type->name() + "|" + type->text());
        return result;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        mb.make();
        pm.reports.clear();
        folder.write("p.mtf", c.project);
        mb.load("p.mtf");
        const auto messages_read = held();
        const auto types_read = types();
        mb.save("out.mtf");
        EXPECT_EQ(folder.read("out.mtf"), c.saved);
        // Empties the builder, so that messages and types compared below come from the saved file.
        mb.make();
        mb.load("out.mtf");
        EXPECT_EQ(pm.reports, std::vector<std::string>{});
        EXPECT_EQ(held(), messages_read);
        EXPECT_EQ(types(), types_read);
    }
}

TEST_F(ProjectWriter, WritesAnEmptyProjectAsAnEmptyFile) {
    folder.write("empty.mtf", "old\n");
    mb.save("empty.mtf");
    EXPECT_EQ(folder.read("empty.mtf"), "");
    EXPECT_EQ(pm.reports, std::vector<std::string>{});
}

TEST_F(ProjectWriter, KeepsTheOldFileWhenTheProjectCannotBeWritten) {
    folder.write("p.mtf", "{X1}<a>@error:\"a long enough text\"\n");
    mb.load("p.mtf");
    std::filesystem::create_directory(folder.path("folder.mtf"));
    const std::optional<files::FileFailure> failure = mb.save("folder.mtf");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step(), files::Step::create);
    mb.save("missing/p.mtf");
    folder.write("old.mtf", "old\n");
    {
        // The saved line exceeds ten bytes, so writing fails after the file was created. The limit
        // ends with this block and does not affect later writes.
        FileSizeLimit limit(10);
        mb.save("old.mtf");
    }
    EXPECT_EQ(pm.reports, (std::vector<std::string>{"MT1: folder.mtf, create, Is a directory",
                                                    "MT1: missing/p.mtf, create, No such file or directory",
                                                    "MT1: old.mtf, write, File too large"}));
    EXPECT_EQ(folder.read("old.mtf"), "old\n");
    // No partly written file may remain beside the old ones.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"folder.mtf", "old.mtf", "p.mtf"}));
}

}  // namespace
