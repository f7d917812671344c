/*
 * Makes writes fail on purpose and checks what is left in the user's folder. A table of writers
 * pairs a preparing step with a file size limit and a writing step; the first test runs each in a
 * fresh folder, then compares the previous files and the folder's listing with what was there
 * before. Library writers run in this process and command-line tools as child processes, and both
 * answer with one bool. The second test turns the expectation round: only the sync of the folder
 * fails, and the write must count as done. The inputs are sized against the limits in the table,
 * so a change to one may need a change to the other.
 */
#include "generator/ews_tmpl_server.h"
#include "loomstore.h"
#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"
#include "script_saves.h"
#include "typeforge_messages/message_server.h"

#include "testing/file_size_limit.h"
#include "testing/folder_sync_failure.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

constexpr int32_t kind_integer = 10;
constexpr int32_t kind_string = 11;
constexpr int32_t named_project = 1;

// A base whose files run to some kilobytes, so a small limit stops every format part way.
FormBaseHandle large_base() {
    // The caller owns the handle and closes it with vlf_close_base. The 80-character texts of the
    // 20 forms alone come to 1,600 bytes, against the limit of 512 in the entries that use this
    // base.
    FormBaseHandle base = vlf_new_base("Large", named_project);
    for (int32_t form = 1; form <= 20; ++form) {
        ItemHandle items = vlf_add_form(base, "Dialog", form, ("Form" + std::to_string(form)).c_str());
        vlf_add_property(items, kind_integer, 7, "42");
        vlf_add_property(items, kind_string, 8, std::string(80, 'c').c_str());
    }
    return base;
}

// Puts the size before the text as four raw bytes in the machine's own order, with no terminator
// after it: "names\n" becomes 4 + 6 = 10 bytes.
std::string length_prefixed(const std::string& text) {
    const auto size = static_cast<int32_t>(text.size());
    return std::string(reinterpret_cast<const char*>(&size), sizeof size) + text;
}

// The size is passed along with the pointer because the bytes of a small number include zeros, at
// which a string built from the pointer alone would end.
std::string int32_bytes(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// A name server with many names, read from a string-resources file of the folder.
NameServerHandle large_name_server(const TempFolder& folder) {
    // Callers run this while the size limit is already in force, so the file has to stay small: 10
    // + 3 * 4 = 22 bytes, under the 256 of those entries. It is also why they list names.vlr in
    // also_made.
    folder.write("names.vlr", length_prefixed("names\n") + int32_bytes(1) + int32_bytes(1) + int32_bytes(0));
    NameServerHandle server = vlf_open_name_base(folder.path("names.vlr").c_str());
    // Name0 to Name99 make 10 * 5 + 90 * 6 = 590 characters, which is more than the 256 bytes the
    // writers of these names are allowed.
    for (int n = 0; n < 100; ++n) vlf_add_name_to_server(server, ("Name" + std::to_string(n)).c_str(), kind_string);
    return server;
}

// Keeps the codes in the order they were reported and drops the parameters, so a test can compare
// the whole list.
class IgnoringReporter : public ErrorReporter {
public:
    void error(const std::string& code, Parameters) override { codes.push_back(code); }
    Names codes;
};

// A description with more switches than the limit lets optgen write out.
std::string large_description() {
    std::string text = "arguments\n";
    // The 30 lines and the heading come to 1,040 bytes, more than optgen's limit of 1,024, so this
    // input itself can only be written before the limit is set.
    for (int n = 0; n < 30; ++n) text += "switch" + std::to_string(n) + "_key : simple_switch \"S" + std::to_string(n) + "\"\n";
    return text;
}

// Short texts and long names: the message file stays under 1 KB while the class runs to several.
std::string large_project() {
    std::string text;
    // The same project serves two limits of catalogc: 256 must stop p.msg, while 2,048 must let
    // p.msg through and stop msg_code.e. Changing the count of messages or the length of the names
    // can upset either entry.
    for (int n = 1; n <= 60; ++n)
        text += "{X" + std::to_string(n) + "}<" + std::string(30, 'n') + std::to_string(n) + ">@error: \"t\"\n";
    return text;
}

// 16,384 lines of 64 bytes.
std::string megabyte_of_lines() {
    std::string text;
    // Sixteen times the 64 * 1024 limit of the entry that uses it, which is why that entry writes
    // it while preparing.
    for (int n = 0; n < 16 * 1024; ++n) text += std::string(63, 'x') + "\n";
    return text;
}

// One writer of a user's files: `prepare` leaves the previous files (and the writer's inputs) in
// the folder, `write` runs the writer under the limit and tells whether it reported the failure.
struct Writer {
    // Shown by SCOPED_TRACE with a failed expectation, to tell which entry it belongs to.
    std::string name;
    // Files whose previous contents must stay as they were.
    Names kept;
    // In bytes. It must be below the size of the file under test, yet above that of any file the
    // writer has to finish first, such as names.vlr.
    rlim_t limit;
    // Runs without the limit and must create every file in `kept`, since the test reads them
    // straight afterwards.
    std::function<void(const TempFolder&)> prepare;
    // True means that the write failed and the failure was reported, so the entries compare the
    // store's results with 0 or negate a success.
    std::function<bool(const TempFolder&)> write;
    // Files the writer makes besides, by design.
    Names also_made = {};
};

// A program reports a failed write with its message and ends with a status that says so.
std::function<bool(const TempFolder&)> program_reports(const char* program, Names arguments, std::string text) {
    // Everything is captured by value because the function is called long after this one has
    // returned. For `program` that copies only the pointer, so its characters must live as long as
    // the function.
    return [=](const TempFolder& folder) {
        const ProgramRun run = run_program(qn::testing::build_path(program), arguments, folder.path(""));
        // Both halves are needed: the message with a status of 0 does not count, nor does a
        // failing status without the message. Only standard output is searched.
        return run.exit_code > 0 && run.output.find(text) != std::string::npos;
    };
}

std::function<void(const TempFolder&)> previous(const Names& files) {
    // The list is copied into the function, as the argument is usually a temporary that is gone by
    // the time the function runs.
    return [files](const TempFolder& folder) {
        // The file's own name is part of its contents, so p.msg and msg_code.e, kept by the same
        // entry, cannot be mistaken for each other.
        for (const std::string& file : files) folder.write(file, "previous contents of " + file + "\n");
    };
}

std::vector<Writer> writers() {
    return {
        {"binary form base, saved under a new name", {"base.vlf"}, 512, previous({"base.vlf"}),
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool failed = vlf_saveas_base(base, folder.path("base.vlf").c_str()) == 0;
             vlf_close_base(base);
             return failed;
         }},
        {"binary form base, saved in place", {"base.vlf"}, 4096,
         [](const TempFolder& folder) {
             // Saved and closed before the limit applies; the writing step then opens the file
             // afresh, as saving in place needs a base that already has its file.
             const FormBaseHandle base = vlf_new_base("Small", named_project);
             vlf_saveas_base(base, folder.path("base.vlf").c_str());
             vlf_close_base(base);
         },
         [](const TempFolder& folder) {
             const FormBaseHandle base = vlf_open_base(folder.path("base.vlf").c_str());
             // Adds 40 texts of 200 characters, 8,000 bytes in all, so the grown base no longer
             // fits in 4,096.
             for (int32_t form = 1; form <= 40; ++form)
                 vlf_add_property(vlf_add_form(base, "Dialog", form, ""), kind_string, 8, std::string(200, 's').c_str());
             // Takes no path: the base goes back to the file it was opened from, which is the one
             // that must survive.
             const bool failed = vlf_save_base(base) == 0;
             vlf_close_base(base);
             return failed;
         }},
        {"text form base", {"base.vlt"}, 512, previous({"base.vlt"}),
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool failed = vlf_saveastext_base(base, folder.path("base.vlt").c_str()) == 0;
             vlf_close_base(base);
             return failed;
         }},
        {"XML form base", {"base.xml"}, 512, previous({"base.xml"}),
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool failed = vlf_saveasxml_base(base, folder.path("base.xml").c_str()) == 0;
             vlf_close_base(base);
             return failed;
         }},
        {"string-resources file", {"saved.vlr"}, 256, previous({"saved.vlr"}),
         [](const TempFolder& folder) {
             return vlf_save_name_base(large_name_server(folder), folder.path("saved.vlr").c_str()) == 0;
         },
         {"names.vlr"}},
        {"Eiffel constant file", {"vl_constants.e"}, 256, previous({"vl_constants.e"}),
         [](const TempFolder& folder) {
             return vlf_gen_eif_const_file(large_name_server(folder), folder.path("vl_constants.e").c_str()) == 0;
         },
         {"names.vlr"}},
        {"C constant file", {"vl_constants.h"}, 256, previous({"vl_constants.h"}),
         [](const TempFolder& folder) {
             return vlf_gen_c_const_file(large_name_server(folder), folder.path("vl_constants.h").c_str()) == 0;
         },
         {"names.vlr"}},
        {"message project", {"saved.mtf"}, 256, previous({"saved.mtf"}),
         [](const TempFolder& folder) {
             std::ostringstream out;
             PROJECT_OUTPUT po(std::nullopt, PROJECT_OUTPUT::nowhere, out);
             IgnoringReporter reporter;
             MESSAGES_BUILDER builder(po, reporter);
             builder.make();
             builder.load(folder.path("p.mtf"));
             builder.save(folder.path("saved.mtf"));
             // Comparing the whole list asks for exactly one report. A further code from make or
             // load, or a second one from save, fails the entry too.
             return reporter.codes == Names{"MT1"};
         }},
        {"generated project file", {"project.reg"}, 256, previous({"project.reg"}),
         [](const TempFolder& folder) {
             MESSAGE_SERVER messages;
             EWS_TMPL_SERVER tmpl(folder.path(""), messages);
             return !tmpl.write_file(folder.path("project.reg"), std::string(4096, 'r'));
         }},
        {"SQL script, replaced", {"script.sql"}, 512, previous({"script.sql"}),
         [](const TempFolder& folder) { return !save_script(folder.path("script.sql"), true); }},
        {"SQL script, appended", {"script.sql"}, 512, previous({"script.sql"}),
         [](const TempFolder& folder) { return !save_script(folder.path("script.sql"), false); }},
        {"optgen's opt_ser.e", {"opt_ser.e"}, 1024, previous({"opt_ser.e"}),
         program_reports(OPTGEN, {"-nologo", "d.opt"}, "Error OG1: Cannot write file 'opt_ser.e': File too large."),
         {"optgen.out"}},
        {"optgen's output file", {}, 16, previous({}),
         program_reports(OPTGEN, {"-fo", "-help"}, "Error OG1: Cannot write file 'optgen.out': File too large."), {"optgen.out"}},
        {"catalogc's message file", {"p.msg"}, 256, previous({"p.msg"}),
         program_reports(CATALOGC, {"-nologo", "p.mtf"}, "Error MT1: Cannot write file 'p.msg': File too large."),
         {"catalogc.out"}},
        {"catalogc's msg_code.e, with the message file that fits", {"p.msg", "msg_code.e"}, 2048,
         previous({"p.msg", "msg_code.e"}),
         program_reports(CATALOGC, {"-nologo", "p.mtf"}, "Error MT1: Cannot write file 'msg_code.e': File too large."),
         {"catalogc.out"}},
        {"catalogc's output file", {}, 16, previous({}),
         program_reports(CATALOGC, {"-fo"}, "Error MT1: Cannot write file 'catalogc.out': File too large."), {"catalogc.out"}},
        // As a user's `ulimit -f 64` stops the replacement in a file of a megabyte.
        {"textsweep's write-back", {"big.txt"}, 64 * 1024,
         [](const TempFolder& folder) { folder.write("big.txt", megabyte_of_lines()); },
         program_reports(TEXTSWEEP, {"-s:x", "-r:yyy", "big.txt"}, "Error TOOL3")},
        {"textsweep's output file", {"big.txt"}, 4096,
         [](const TempFolder& folder) { folder.write("big.txt", std::string(3000, 'x') + "\n"); },
         program_reports(TEXTSWEEP, {"-fo", "-s:x", "big.txt"},
                         "Error TOOL3: Cannot write back or close file 'textsweep.out' (cannot write\n it: File too large)."),
         {"textsweep.out"}},
    };
}

// Inputs every writer may need; a writer that does not read them leaves them alone.
void write_inputs(const TempFolder& folder) {
    // Both files are larger than some of the limits, so this must run before the limit is set.
    // They are written for every writer, which is why the expected listing always includes them.
    folder.write("d.opt", large_description());
    folder.write("p.mtf", large_project());
}

TEST(FailingDisk, EveryWriterReportsTheFailureAndKeepsThePreviousFileWithNothingLeftBehind) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        // A new folder for each writer, so that the listing at the end holds nothing from the one
        // before.
        TempFolder folder;
        writer.prepare(folder);
        std::vector<std::string> before;
        // Same order as `kept`, so that index i below pairs each file with its earlier contents.
        for (const std::string& file : writer.kept) before.push_back(folder.read(file));
        write_inputs(folder);
        bool reported = false;
        {
            // The block ends the limit right after the write, before the checks run. Child
            // processes inherit resource limits, which is how it reaches the tools as well.
            const FileSizeLimit limit(writer.limit);
            reported = writer.write(folder);
        }
        EXPECT_TRUE(reported);
        for (std::size_t i = 0; i < writer.kept.size(); ++i) EXPECT_EQ(folder.read(writer.kept[i]), before[i]) << writer.kept[i];
        Names expected = writer.also_made;
        expected.insert(expected.end(), writer.kept.begin(), writer.kept.end());
        expected.insert(expected.end(), {"d.opt", "p.mtf"});
        // The lists are compared element by element, so the order matters; for the
        // string-resources entry it is d.opt, names.vlr, p.mtf, saved.vlr. Sorting also has to
        // come before std::unique, which drops only neighbouring duplicates.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        // A temporary file left behind by the failed write would show up here as an extra name.
        EXPECT_EQ(folder.entries(), expected);
    }
}

// The folder is synced after the rename, when the file already holds its new content: a failure
// then is no failed write, and a base saved under a new name takes that name.
TEST(FailingDisk, WritesAreDoneWhenOnlyTheFolderSyncAfterTheRenameFails) {
    // Here `write` returns true for success, the opposite of Writer::write.
    const struct {
        const char* name;
        std::string file;
        std::function<bool(const TempFolder&)> write;
    } cases[] = {
        {"binary form base, saved under a new name and then in place", "base.vlf",
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool saved = vlf_saveas_base(base, folder.path("base.vlf").c_str()) != 0;
             // Read between the two saves: if the second did not go to base.vlf, the file would
             // still equal `first` and the case would fail. This is how the test sees that the
             // base took its new name.
             const std::string first = folder.read("base.vlf");
             vlf_add_form(base, "Later", 1, "Later");
             const bool saved_in_place = vlf_save_base(base) != 0 && folder.read("base.vlf") != first;
             vlf_close_base(base);
             return saved && saved_in_place;
         }},
        {"text form base", "base.vlt",
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool saved = vlf_saveastext_base(base, folder.path("base.vlt").c_str()) != 0;
             vlf_close_base(base);
             return saved;
         }},
        {"XML form base", "base.xml",
         [](const TempFolder& folder) {
             const FormBaseHandle base = large_base();
             const bool saved = vlf_saveasxml_base(base, folder.path("base.xml").c_str()) != 0;
             vlf_close_base(base);
             return saved;
         }},
        {"SQL script", "script.sql", [](const TempFolder& folder) { return save_script(folder.path("script.sql"), true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Gives the write something to replace, so that the check below can tell new contents from
        // old.
        folder.write(c.file, "previous contents\n");
        bool written = false;
        {
            // Stays in force for the whole of `write`, so in the first case it covers the save in
            // place as well as the save under a new name.
            const FolderSyncFailure failure(EIO);
            written = c.write(folder);
        }
        EXPECT_TRUE(written);
        EXPECT_NE(folder.read(c.file), "previous contents\n");
        // The inputs of the other test are not written here, so the written file must be the only
        // entry.
        EXPECT_EQ(folder.entries(), Names{c.file});
    }
}

}  // namespace
