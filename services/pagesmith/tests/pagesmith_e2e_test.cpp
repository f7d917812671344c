/*
 * Runs the built program through the shell in a temporary folder and checks what it leaves there:
 * its exit status, error lines, log and page. run_pagesmith sends both outputs to files in that
 * folder, and lines_of reads them back. The program inherits the test's environment, so a test
 * sets its QNHOST_ variables before starting it. The tables give each case a folder of its own, so
 * no log or page carries over.
 */
#include "repository_folder.h"

#include "testing/file_size_limit.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct ProgramRun {
    // Outside 0 to 255, so a run that did not end by exiting cannot be taken for one that did.
    int status = -1;
    Lines errors;
};

// A file that cannot be opened reads as no lines, the same as an empty one. An empty line counts
// as a line, and so does a last one without a newline.
Lines lines_of(const std::string& path) {
    Lines lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string quoted(const std::string& word) {
    std::string text = "'";
    // Inside single quotes the shell takes everything literally but the quote itself, so that one
    // is closed, escaped and opened again: a'b becomes 'a'\''b'.
    for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The staged program, started by the shell in the folder.
ProgramRun run_pagesmith(const TempFolder& folder, const Lines& arguments) {
    std::string command = "cd " + quoted(folder.path("")) + " && " + quoted(qn::testing::build_path(PAGESMITH));
    for (const auto& argument : arguments) command += " " + quoted(argument);
    // The redirections belong to the last command of the chain, so out.txt and err.txt are opened
    // after the cd, inside the folder. If the cd fails, the program is not started at all.
    const int status = std::system((command + " >out.txt 2>err.txt").c_str());
    EXPECT_EQ(lines_of(folder.path("out.txt")), Lines{});
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines_of(folder.path("err.txt"))};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A folder to run in, and none of the machine's own QNHOST_ settings.
struct RunFolder {
    // Runs once both members are built and before the test sets variables of its own, so those
    // stay.
    RunFolder() { environment.unset_prefixed("QNHOST_"); }

    TempFolder folder;
    ScopedEnvironment environment;
};

TEST(Pagesmith, WritesTheIndexOfAProjectOrLibraryFromTheStagedRepository) {
    RunFolder run_folder;
    const TempFolder& folder = run_folder.folder;
    run_folder.environment.set("QNHOST_LOG", folder.path("qn.log").c_str());

    const ProgramRun demo = run_pagesmith(folder, {"/prj:demo", "/ref:short"});
    EXPECT_EQ(demo.status, 0);
    EXPECT_EQ(demo.errors, Lines{});
    const ProgramRun base = run_pagesmith(folder, {"/prj:base", "/ref:source"});
    EXPECT_EQ(base.status, 0);

    // Both runs append to the same log, so the lines stand in the order of the runs.
    EXPECT_EQ(lines_of(folder.path("pagesmith.log")), (Lines{"[/prj:demo] [/ref:short]", "[/prj:base] [/ref:source]"}));
    const std::string demo_page = folder.read("html/demo/index.html");
    // The text sought stops after COUNTER, so more classes may follow; the one for base runs up to
    // the closing tag and so fixes how the list ends.
    EXPECT_TRUE(contains(demo_page, "<h1>demo</h1>\n<p>Index: short</p>\n<ul>\n<li>APPLICATION</li>\n<li>COUNTER</li>\n"));
    const std::string base_page = folder.read("html/base/index.html");
    EXPECT_TRUE(contains(base_page, "<p>Index: source</p>"));
    EXPECT_TRUE(contains(base_page, "<li>INTEGER</li>\n<li>LIST [G]</li>\n</ul>"));
    // Each run loads the repository once and then just the thing it names. Projects are searched
    // before libraries, yet base causes no project load, since the search compares only names in
    // the list.
    EXPECT_EQ(lines_of(folder.path("qn.log")), (Lines{
                                                    "pagesmith CMD_QNAPI_LOAD_REPOSITORY",
                                                    "pagesmith CMD_QNAPI_LOAD_PROJECT demo",
                                                    "pagesmith CMD_QNAPI_LOAD_REPOSITORY",
                                                    "pagesmith CMD_QNAPI_LOAD_LIBRARY base",
                                                }));
}

TEST(Pagesmith, EscapesNamesOnThePage) {
    RepositoryFolder repository;
    repository.write("p.qnr", "project a&b\nclass PAIR [K, V -> <X>]\n");
    TempFolder folder;
    // The ampersand reaches the program only because run_pagesmith quotes each word; bare, the
    // shell would end the command there. The folder keeps the raw name, while the page shows it
    // escaped.
    const ProgramRun run = run_pagesmith(folder, {"/prj:a&b", "/ref:short"});
    EXPECT_EQ(run.status, 0);
    const std::string page = folder.read("html/a&b/index.html");
    EXPECT_TRUE(contains(page, "<title>a&amp;b</title>"));
    EXPECT_TRUE(contains(page, "<li>PAIR [K, V -&gt; &lt;X&gt;]</li>"));
}

TEST(Pagesmith, WritesNoPageForWhatItCannotDo) {
    const struct {
        const char* what;
        Lines arguments;
        // The command that is to fail, or null where the arguments or the name are at fault.
        const char* fail;
        std::string error;
    } cases[] = {
        {"no arguments", {}, nullptr, "pagesmith: usage: pagesmith /prj:<name> /ref:short|source"},
        {"an unknown index kind", {"/prj:demo", "/ref:full"}, nullptr,
         "pagesmith: /ref: takes short or source, not \"full\""},
        {"a name of two components", {"/prj:../demo", "/ref:short"}, nullptr,
         "pagesmith: \"../demo\" cannot name a page folder"},
        {"an unknown name", {"/prj:nope", "/ref:short"}, nullptr,
         "pagesmith: no project or library \"nope\" in the repository"},
        {"a plain cluster", {"/prj:misc", "/ref:short"}, nullptr,
         "pagesmith: no project or library \"misc\" in the repository"},
        {"a refused load", {"/prj:demo", "/ref:short"}, "CMD_QNAPI_LOAD_PROJECT", "pagesmith: \"demo\" cannot be loaded"},
        {"a repository that cannot be read", {"/prj:demo", "/ref:short"}, "CMD_QNAPI_LOAD_REPOSITORY",
         "pagesmith: the repository cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run_folder;
        const TempFolder& folder = run_folder.folder;
        run_folder.environment.set("QNHOST_REPOSITORY", qn::testing::source_path(SAMPLE_REPOSITORY).c_str());
        run_folder.environment.set("QNHOST_FAIL", c.fail);
        const ProgramRun run = run_pagesmith(folder, c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, Lines{c.error});
        // The folders are made only after the classes are loaded, so none of these failures leaves
        // even an empty html.
        EXPECT_FALSE(std::filesystem::exists(folder.path("html")));
        // The arguments are logged before they are parsed, so a refused run leaves its line too.
        // Without arguments that line is empty, which still counts as one.
        EXPECT_EQ(lines_of(folder.path("pagesmith.log")).size(), 1u);
    }
}

// The log is incidental: when it cannot be written, pagesmith warns, leaves no part of a line in
// it, and still writes the page with status 0.
TEST(Pagesmith, ALogThatCannotBeWrittenIsAWarningAndThePageIsWritten) {
    // Longer than the page, so a limit just above it stops the log's line and lets the page be.
    const std::string earlier = std::string(4000, '-') + "\n";
    const struct {
        const char* what;
        bool log_is_folder;
        // The log starts with 4,001 bytes, so the second limit is 4,011: ten of the new line's 25
        // bytes fit, the next write fails, and those ten have to be cut off again.
        rlim_t limit;
        std::string warning;
    } cases[] = {
        {"a folder in the log's place", true, RLIM_INFINITY,
         "pagesmith: warning: cannot open pagesmith.log: Is a directory"},
        {"a log at the file size limit", false, earlier.size() + 10,
         "pagesmith: warning: cannot write pagesmith.log: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run_folder;
        const TempFolder& folder = run_folder.folder;
        if (c.log_is_folder) {
            std::filesystem::create_directory(folder.path("pagesmith.log"));
        } else {
            folder.write("pagesmith.log", earlier);
        }
        ProgramRun run;
        {
            // The limit has to stand while the program runs; the block ends its life before the
            // results are read.
            const FileSizeLimit limit(c.limit);
            run = run_pagesmith(folder, {"/prj:demo", "/ref:short"});
        }
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, Lines{c.warning});
        EXPECT_TRUE(contains(folder.read("html/demo/index.html"), "<h1>demo</h1>"));
        if (!c.log_is_folder) {
            // Compares the whole content, so a few bytes left over from the failed line would
            // show.
            EXPECT_EQ(folder.read("pagesmith.log"), earlier);
        }
    }
}

// Whoever started pagesmith may be gone, and the reader of its error output with it: writing
// there fails then, and pagesmith goes on with its work and ends with its own status.
TEST(Pagesmith, ALostErrorOutputCutsNothingShort) {
    const struct {
        const char* what;
        const char* name;
        int status;
        bool page;
    } cases[] = {
        {"a warning before the page", "demo", 0, true},
        {"the failure at the end", "nope", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run_folder;
        const TempFolder& folder = run_folder.folder;
        // The folder in the log's place forces a warning in both cases, so the program's first
        // message already meets a pipe without a reader.
        std::filesystem::create_directory(folder.path("pagesmith.log"));
        ASSERT_EQ(::mkfifo(folder.path("lost").c_str(), 0600), 0);
        // Opened for reading and writing, the FIFO lets its write end open at once; its one reader
        // is closed before pagesmith starts.
        const std::string command = "cd " + quoted(folder.path("")) + " && exec 3<>lost 4>lost 3<&- && " +
                                    quoted(qn::testing::build_path(PAGESMITH)) + " /prj:" + c.name +
                                    " /ref:short 2>&4 4>&-";
        // Not started through run_pagesmith, which would send the errors to a file. Here 2>&4
        // makes the FIFO's write end the error output, and 4>&- closes the spare descriptor for
        // the program.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status) << "128 + 13 is an end by SIGPIPE";
        EXPECT_EQ(std::filesystem::exists(folder.path("html/demo/index.html")), c.page);
    }
}

TEST(Pagesmith, SaysWhyWhenTheRepositoryFolderIsMissing) {
    RunFolder run_folder;
    const TempFolder& folder = run_folder.folder;
    run_folder.environment.set("QNHOST_REPOSITORY", folder.path("missing").c_str());
    const ProgramRun run = run_pagesmith(folder, {"/prj:demo", "/ref:short"});
    EXPECT_EQ(run.status, 2);
    // The line from qnhost comes first: pagesmith reports only after its attempt to open the
    // repository has failed.
    EXPECT_EQ(run.errors, (Lines{"qnhost: " + folder.path("missing") + ": no such folder",
                                 "pagesmith: the repository cannot be read"}));
}

}  // namespace
