/*
 * Checks what generate makes of a project: the exact text of both files, numbers that follow name
 * order, the refusal of texts ending in a percent sign, and that the two files are replaced
 * together or not at all. A test writes a project into its folder, loads it and generates; the
 * reports, the printed output and the folder's contents then show the outcome. Failures are
 * brought about by a folder in place of a file, a missing folder, a limit on file size, or system
 * calls made to fail.
 */
#include "project_fixture.h"

#include "testing/failing_call.h"

#include <cerrno>
#include <memory>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Generate = ProjectTest;

// The literal begins right after the bracket, as a line feed there would be part of the expected
// file. The codes read X1, X3, X2 because they follow the names a, b, c.
const char* const golden_msg_code = R"golden(class MESSAGE_CODE

inherit

   GENERATED_MESSAGE_CODES
      end

feature -- Message code

   a: INTEGER is 1
   b: INTEGER is 2
   c: INTEGER is 3

feature -- Message type

   error: CHARACTER is '%/1/'
   fatal_error: CHARACTER is '%/2/'
   information: CHARACTER is '%/3/'
   warning: CHARACTER is '%/4/'

feature {MESSAGE, PROJECT_MESSAGE}

   message_name (name: INTEGER):  STRING is
      do
         inspect
            message_type (name)
         when error then
            Result := error_name
         when fatal_error then
            Result := fatal_error_name
         when information then
            Result := information_name
         when warning then
            Result := warning_name
         else
            Result := "Message"
         end
      end

feature {MESSAGE_HANDLER}

   codes: ARRAY [STRING] is
      once
         Result := <<
            "X1",
            "X3",
            "X2"
         >>
      end

feature {NONE}

   types: ARRAY [CHARACTER] is
      once
         Result := <<
            information,
            error,
            warning
         >>
      end

   error_name: STRING is "Error"
   fatal_error_name: STRING is "Fatal error"
   information_name: STRING is "Information"
   warning_name: STRING is "Warning"

end
)golden";

// The messages stand in the order b, a, c and their codes order them a, c, b. Neither is the name
// order, so a wrong sort key would show.
const char* const three_messages = "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C 100%% done\"\n";
// Name order a, b, c gives X1, X3, X2. The escapes "%N" and "%%" are expected unchanged, just as
// the project has them.
const char* const three_message_texts = "{X1}\t\"A%N\"\n{X3}\t\"B %1\"\n{X2}\t\"C 100%% done\"\n";

TEST_F(Generate, WritesTheClassAndTheMessageFileInNameOrder) {
    folder.write("p.mtf", three_messages);
    mb.load("p.mtf");
    // Drops what load printed, so that the comparison at the end sees only the lines of generate.
    out.str("");
    mb.generate("msg_code.e", "p.msg");
    EXPECT_EQ(pm.reports, std::vector<std::string>{});
    EXPECT_EQ(folder.read("msg_code.e"), golden_msg_code);
    EXPECT_EQ(folder.read("p.msg"), three_message_texts);
    EXPECT_EQ(out.str(), "3 message texts were created in message file 'p.msg'.\n"
                         "Class 'MESSAGE_CODE' was created and saved to file 'msg_code.e'.\n");
}

// Whether `block`, lines each ended by a line feed, stands in `text` at the start of a line.
bool has_block(const std::string& text, const std::string& block) {
    // The first test is needed because no line feed stands before the first line of the text.
    return text.starts_with(block) || text.find("\n" + block) != std::string::npos;
}

// "alert" sorts before "error", so error moves from 1 to 2 and warning from 4 to 5. y gets number
// 1 although z comes first in the project, and so X2 precedes X1 in the array. Without messages
// the arrays stay empty, but the declared type is still accepted.
TEST_F(Generate, NumbersTypesAndMessagesByName) {
    const struct {
        const char* label;
        std::string project;
        std::vector<std::string> class_blocks;
        std::string texts;
    } cases[] = {
        {"a declared type shifts the kinds after it",
         "<alert>(Alert)\n{X1}<z>@alert:\"Look\"\n{X2}<y>@warning:\"Say %\"%1%\"\"",
         {"   y: INTEGER is 1\n   z: INTEGER is 2\n",
          "   alert: CHARACTER is '%/1/'\n   error: CHARACTER is '%/2/'\n   fatal_error: CHARACTER is '%/3/'\n"
          "   information: CHARACTER is '%/4/'\n   warning: CHARACTER is '%/5/'\n\n",
          "         when alert then\n            Result := alert_name\n         when error then\n",
          "            \"X2\",\n            \"X1\"\n         >>\n",
          "            warning,\n            alert\n         >>\n",
          "\n   alert_name: STRING is \"Alert\"\n   error_name: STRING is \"Error\"\n"},
         "{X2}\t\"Say %\"%1%\"\"\n{X1}\t\"Look\"\n"},
        {"no messages", "<alert>(Alert)",
         {"feature -- Message code\n\n\nfeature -- Message type\n",
          "   codes: ARRAY [STRING] is\n      once\n         Result := <<\n         >>\n",
          "   types: ARRAY [CHARACTER] is\n      once\n         Result := <<\n         >>\n"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases declare "alert", and load adds to what is held; without this call the second
        // declaration would be refused as a duplicate.
        mb.make();
        folder.write("p.mtf", c.project);
        mb.load("p.mtf");
        mb.generate("msg_code.e", "p.msg");
        const std::string generated = folder.read("msg_code.e");
        for (const auto& block : c.class_blocks) EXPECT_TRUE(has_block(generated, block)) << block << "\nin\n" << generated;
        // The blocks are looked up anywhere in the class, so its end is checked on its own.
        EXPECT_TRUE(generated.ends_with("\nend\n"));
        EXPECT_EQ(folder.read("p.msg"), c.texts);
    }
    // The reports are not cleared between cases, so this holds for all of them.
    EXPECT_EQ(pm.reports, std::vector<std::string>{});
}

TEST_F(Generate, WritesNothingWhenATextWouldEndInAPercentSign) {
    folder.write("p.mtf", "{X1}<a>@error:\"100%%\"\n{X2}<b>@error:\"fine %1\"\n{X3}<c>@error:\"%%%%\"\n");
    folder.write("msg_code.e", "old class\n");
    mb.load("p.mtf");
    out.str("");
    mb.generate("msg_code.e", "p.msg");
    // a and c end in a percent sign, though a doubled one, while "fine %1" is accepted. Both are
    // named, so the check goes on after the first refusal.
    EXPECT_EQ(pm.reports, (std::vector<std::string>{"MT5: a", "MT5: c"}));
    EXPECT_EQ(folder.read("msg_code.e"), "old class\n");
    // The texts are checked before any file is opened, so not even an empty message file may
    // appear.
    EXPECT_FALSE(std::filesystem::exists(folder.path("p.msg")));
    EXPECT_EQ(out.str(), "");
}

// In each case one of the two files could be written without trouble, yet it must not appear
// either, since codes and texts have to match.
TEST_F(Generate, ReportsAFileThatCannotBeCreatedAndKeepsWhatWasThere) {
    folder.write("p.mtf", three_messages);
    std::filesystem::create_directory(folder.path("folder"));
    const struct {
        const char* label;
        std::string class_file;
        std::string texts_file;
        std::string report;
    } cases[] = {
        {"texts file", "msg_code.e", "folder", "MT1: folder, create, Is a directory"},
        {"class file", "folder", "p.msg", "MT1: folder, create, Is a directory"},
        {"class file in a missing folder", "missing/msg_code.e", "p.msg",
         "MT1: missing/msg_code.e, create, No such file or directory"},
    };
    mb.load("p.mtf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The check that no message file exists then speaks for this case alone.
        std::filesystem::remove(folder.path("p.msg"));
        pm.reports.clear();
        out.str("");
        mb.generate(c.class_file, c.texts_file);
        // Exactly one report: the writer that had no failure of its own is not blamed for the
        // other.
        EXPECT_EQ(pm.reports, std::vector<std::string>{c.report});
        EXPECT_FALSE(std::filesystem::exists(folder.path("msg_code.e")));
        EXPECT_FALSE(std::filesystem::exists(folder.path("p.msg"))) << "no texts without their codes";
        EXPECT_EQ(out.str().find("Class 'MESSAGE_CODE'"), std::string::npos);
    }
}

// Tells, with each error, which files the builder is writing at that moment.
class WatchingReporter : public ErrorReporter {
public:
    // Asks the builder during the call, because the pointers are null again by the time generate
    // returns.
    void error(const std::string& code, Parameters) override {
        reports.push_back(code + " while writing " + name_of(builder->msg_text()) + " and " + name_of(builder->ex_cls()));
    }

    // Set after the builder is made, since the builder needs the reporter first. It has to be set
    // before anything can report an error.
    const MESSAGES_BUILDER* builder = nullptr;
    std::vector<std::string> reports;

private:
    static std::string name_of(const TextFileWriter* file) { return file ? file->name() : "nothing"; }
};

// The message file and the class source are held only while generate writes them, whatever the
// outcome.
TEST_F(Generate, HoldsTheFilesBeingWrittenOnlyWhileGenerating) {
    folder.write("p.mtf", three_messages);
    folder.write("bad.mtf", "{X1}<a>@error:\"100%%\"\n");
    std::filesystem::create_directory(folder.path("folder"));
    // A file that cannot be created is reported on closing, when both writers are still held, so
    // the report names both. A refused text is reported before either is opened, hence "nothing"
    // twice.
    const struct {
        const char* label;
        const char* project;
        const char* class_file;
        std::vector<std::string> reports;
    } cases[] = {
        {"both stored", "p.mtf", "msg_code.e", {}},
        {"the class cannot be created", "p.mtf", "folder", {"MT1 while writing p.msg and folder"}},
        {"a text refused before writing", "bad.mtf", "msg_code.e", {"MT5 while writing nothing and nothing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WatchingReporter watching;
        // Each case has its own builder, so the messages of one project do not mix with those of
        // the next.
        MESSAGES_BUILDER builder(po, watching);
        watching.builder = &builder;
        builder.load(c.project);
        // Loading opens no output file, so both pointers are null before generate as well.
        EXPECT_EQ(builder.msg_text(), nullptr);
        EXPECT_EQ(builder.ex_cls(), nullptr);

        builder.generate(c.class_file, "p.msg");

        EXPECT_EQ(watching.reports, c.reports);
        EXPECT_EQ(builder.msg_text(), nullptr);
        EXPECT_EQ(builder.ex_cls(), nullptr);
    }
}

TEST_F(Generate, KeepsTheOldFilesWhenAWriteFails) {
    folder.write("p.mtf", three_messages);
    folder.write("p.msg", "old texts\n");
    folder.write("msg_code.e", "old class\n");
    mb.load("p.mtf");
    {
        // The three texts take 43 bytes and the class far more, so neither fits into 30 and both
        // are reported, the texts first. With 60 below, only the class fails.
        FileSizeLimit limit(30);
        mb.generate("msg_code.e", "p.msg");
    }
    {
        // The texts fit, the class does not: the texts must not be replaced either.
        FileSizeLimit limit(60);
        mb.generate("msg_code.e", "p.msg");
    }
    // The first two reports come from the limit of 30, the third from the limit of 60.
    EXPECT_EQ(pm.reports, (std::vector<std::string>{"MT1: p.msg, write, File too large", "MT1: msg_code.e, write, File too large",
                                                    "MT1: msg_code.e, write, File too large"}));
    EXPECT_EQ(folder.read("p.msg"), "old texts\n");
    EXPECT_EQ(folder.read("msg_code.e"), "old class\n");
    // No half-written file may stay behind next to the old ones.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"msg_code.e", "p.msg", "p.mtf"}));
}

// The message file and the class are replaced together: whatever step of either fails, both keep
// their old contents, the failure is told with the file, the step and the reason, and nothing
// is printed as created. Only an old message file that cannot be put back is told as well, and
// the pair as mixed, with the file beside it that keeps the old message file.
TEST_F(Generate, ReplacesTheTwoFilesTogetherOrNeither) {
    const struct {
        const char* label;
        std::vector<std::pair<Call, const char*>> calls;  // each fails with its errno below
        std::vector<int> errors;
        // Says which matching call of the first entry fails. In the last case it is 2: the first
        // rename onto p.msg puts the new texts in place, and the second, meant to bring the old
        // ones back, fails.
        int nth_of_first = 1;
        std::vector<std::string> reports;
        // Also tells whether a mixed pair is expected: only the case that leaves the new texts
        // does.
        const char* texts_after;
    } cases[] = {
        {"the message file cannot be created", {{Call::open, ".p.msg."}}, {EACCES}, 1,
         {"MT1: p.msg, create, Permission denied"}, "old texts\n"},
        {"the class cannot be written", {{Call::write, ".msg_code.e."}}, {ENOSPC}, 1,
         {"MT1: msg_code.e, write, No space left on device"}, "old texts\n"},
        {"the message file cannot be synced", {{Call::fsync, ".p.msg."}}, {EIO}, 1,
         {"MT1: p.msg, sync, Input/output error"}, "old texts\n"},
        {"the class cannot be closed", {{Call::close, ".msg_code.e."}}, {EDQUOT}, 1,
         {"MT1: msg_code.e, write, Disk quota exceeded"}, "old texts\n"},
        {"the message file cannot be renamed", {{Call::rename, "p.msg"}}, {EIO}, 1,
         {"MT1: p.msg, rename, Input/output error"}, "old texts\n"},
        {"the class cannot be renamed after the message file", {{Call::rename, "msg_code.e"}}, {EXDEV}, 1,
         {"MT1: msg_code.e, rename, Invalid cross-device link"}, "old texts\n"},
        {"the class cannot be renamed and the old message file cannot be put back",
         {{Call::rename, "p.msg"}, {Call::rename, "msg_code.e"}}, {EIO, EXDEV}, 2,
         {"MT1: msg_code.e, rename, Invalid cross-device link", "MT1: p.msg, restore, Input/output error"},
         three_message_texts},
    };
    // One load serves all cases, since generate does not change the messages.
    folder.write("p.mtf", three_messages);
    mb.load("p.mtf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both files start each case with known old contents, whatever the case before it left.
        folder.write("p.msg", "old texts\n");
        folder.write("msg_code.e", "old class\n");
        pm.reports.clear();
        out.str("");
        // Kept to the end of the case, so that each can be asked afterwards whether its call came.
        std::vector<std::unique_ptr<FailingCall>> failing;
        for (std::size_t i = 0; i < c.calls.size(); ++i)
            failing.push_back(std::make_unique<FailingCall>(c.calls[i].first, c.calls[i].second, c.errors[i],
                                                            i == 0 ? c.nth_of_first : 1));

        mb.generate("msg_code.e", "p.msg");

        // If the call never came, the case would say nothing about the failure it is named after.
        for (const auto& call : failing) EXPECT_TRUE(call->happened());
        EXPECT_EQ(pm.reports, c.reports);
        // The class keeps its old content even in the mixed case, because it is the message file
        // that was replaced first.
        EXPECT_EQ(folder.read("msg_code.e"), "old class\n");
        EXPECT_EQ(folder.read("p.msg"), c.texts_after);
        EXPECT_EQ(out.str(), "");
        std::vector<std::string> entries = folder.entries();
        // Compared as a std::string, since two char pointers would be compared by address.
        const bool mixed = c.texts_after != std::string("old texts\n");
        // An ASSERT, because the pair is dereferenced below and the case cannot go on without it.
        ASSERT_EQ(mb.mixed_pair().has_value(), mixed);
        if (mixed) {
            const MixedPair& pair = *mb.mixed_pair();
            EXPECT_EQ(pair.new_file, "p.msg");
            EXPECT_EQ(pair.old_file, "msg_code.e");
            EXPECT_TRUE(pair.new_file_existed);
            // Only the start of the name is fixed here; the rest is taken from the pair itself and
            // used to read the file.
            EXPECT_TRUE(pair.old_content.starts_with(".p.msg.")) << pair.old_content;
            EXPECT_EQ(folder.read(pair.old_content), "old texts\n");
            // The kept old message file is expected, so it is taken out of the list; any other
            // extra file still fails the comparison below.
            std::erase(entries, pair.old_content);
        }
        EXPECT_EQ(entries, (std::vector<std::string>{"msg_code.e", "p.msg", "p.mtf"}));
    }
}

}  // namespace
