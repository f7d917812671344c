/*
 * Runs the textsweep program on small trees of files and compares what it prints, its exit code
 * and what is left on disk. Each test makes a temporary folder, puts the message file there before
 * the run, adds its own files and then starts the program in that folder. The texts of that
 * message file begin with their own code, so the output shows which message was chosen and with
 * which values. Later tests use files larger than the program's buffer, and the last compares a
 * run on one processor with a run on all.
 */
#include "coded_messages.h"
#include "textsweep_runs.h"

#include "testing/file_size_limit.h"
#include "testing/program_run.h"
#include "testing/special_files.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Expected alone when no arguments are given, and after the error messages when the command line
// is refused.
const std::string usage = "\nUsage : \n\ttextsweep <option(s)> file(s)\n\tOption :\n"
                          "\t\t -l  - list files\n\t\t -no - disable output to standard output\n"
                          "\t\t -fo - redirect output to 'textsweep.out'\n\t\t -rf - find files recursively\n"
                          "\t\t -d  - delete files\n\t\t -p  - print matching lines\n"
                          "\t\t -s:<text>  - search for <text>\n\t\t -r:<text>  - replace with <text>\n"
                          "\t\t -f  - search for first occurrence of <text>\n"
                          "\t\t -w  - search for whole words only\n";

// Uses lstat, so that a link would be described itself and not its target. The structure starts
// zeroed, so a failed call gives zeros and not stray values.
struct stat status_of(const TempFolder& folder, const std::string& name) {
    struct stat st {};
    ::lstat(folder.path(name).c_str(), &st);
    return st;
}

TEST(Textsweep, SearchesReplacesAndReportsByItsMessages) {
    // Where two texts could match, the leftmost wins and the search goes on behind it. For "ab,ca"
    // the line "abcab" gives "ab", then "ca", then a single b, so "--b"; in "cab" the "ca" comes
    // first and leaves "-b". With the two in the last line that makes the 5 of inf05. "&" in a
    // replacement stands for the text found, so "[&]" turns "ab" into "[ab]". With -w, "cat_1" is
    // no match, as the underscore belongs to the word.
    const struct {
        Names arguments;
        // Lines and columns in inf07 count from 1, and empty lines count too: "abcab" has hits at
        // 1 1 and 1 4, and "cab" after the empty line has its hit at 3 2.
        std::string output;
        // The bytes expected in t.txt after the run; empty means that the run must leave the file
        // as it was.
        std::string t_txt;
    } cases[] = {
        {{"-s:ab", "t.txt"}, "inf03 ab \ninf06 1 t.txt\ninf07 1 1\ninf07 1 4\ninf07 3 2\n", ""},
        {{"-f", "-s:ab", "t.txt"}, "inf03 ab \ninf06 1 t.txt\ninf07 1 1\n", ""},
        {{"-p", "-s:ab", "t.txt"}, "inf13 abcab \ninf13 cab \n", ""},
        {{"-p", "-s:ab,cat", "t.txt"}, "inf14 t.txt abcab\ninf14 t.txt cab\ninf14 t.txt cat_1 cat.\n", ""},
        {{"-w", "-s:cat", "t.txt"}, "inf03 cat \ninf06 1 t.txt\ninf07 4 7\n", ""},
        {{"-s:ab,b", "t.txt"}, "inf12  \ninf06 1 t.txt\ninf07 1 1\ninf07 1 4\ninf07 3 2\n", ""},
        {{"-s:", "t.txt"}, "inf03  \n", ""},
        {{"-s:zz", "none.txt"}, "inf03 zz \ninf09  \n", ""},
        {{"-no", "-s:ab", "t.txt"}, "", ""},
        {{"-l", "*.txt"}, "inf06 1 t.txt\ninf06 2 u.txt\n", ""},
        {{"-s:a", "-r:aa", "u.txt"}, "inf02 a aa\ninf04 1 u.txt\ninf05 2 \n", ""},
        {{"-s:ab", "-r:[&]", "t.txt"}, "inf02 ab [&]\ninf04 1 t.txt\ninf05 3 \n", "[ab]c[ab]\n\nc[ab]\ncat_1 cat.\n"},
        {{"-w", "-s:cat", "-r:dog", "t.txt"}, "inf02 cat dog\ninf04 1 t.txt\ninf05 1 \n", "abcab\n\ncab\ncat_1 dog.\n"},
        {{"-s:ab,ca", "-r:-", "t.txt"}, "inf11 - \ninf04 1 t.txt\ninf05 5 \n", "--b\n\n-b\n-t_1 -t.\n"},
        {{"-r:x", "t.txt"}, "\nError TOOL1: TOOL1  \n\n" + usage, ""},
        {{"-L"}, "\nError ARG1: ARG1 SIMPLE L\n\n\nError TOOL2: TOOL2  \n\n" + usage, ""},
        {{}, usage, ""},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += a + " ";
        SCOPED_TRACE(label);
        TempFolder folder;
        write_message_file(folder);
        const std::string t_txt = "abcab\n\ncab\ncat_1 cat.\n";
        folder.write("t.txt", t_txt);
        folder.write("u.txt", "aa\n");

        const ProgramRun run = run_textsweep(folder, c.arguments);

        // Finding no file and refusing the command line both end with 0 as well, so the exit code
        // does not tell whether anything was found.
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(folder.read("t.txt"), c.t_txt.empty() ? t_txt : c.t_txt);
        // The whole folder is compared, so a working file left behind by a replacement would fail
        // the test.
        EXPECT_EQ(folder.entries(), (Names{"t.txt", "textsweep.qnm", "u.txt"}));
    }
}

TEST(Textsweep, WritesOnlyToItsOutputFileWithFoAndNo) {
    TempFolder folder;
    write_message_file(folder);
    folder.write("t.txt", "ab\n");
    const ProgramRun run = run_textsweep(folder, {"-fo", "-no", "-s:ab", "t.txt"});
    EXPECT_EQ(run.output, "");
    // The two options act apart: -no silences standard output, and the file still gets the full
    // messages.
    EXPECT_EQ(folder.read("textsweep.out"), "inf03 ab \ninf06 1 t.txt\ninf07 1 1\n");
}

TEST(Textsweep, KeepsTheBytesOfUnchangedLinesAndTheirLineEnds) {
    // A changed line keeps its own line end, even where the ends in one file differ. A CR at the
    // end of the file with no line feed after it stays too: "x\r" becomes "y\r".
    const struct {
        const char* label;
        std::string before;
        std::string after;
    } cases[] = {
        {"CR LF", "keep\r\nab x\r\n\r\nx\n", "keep\r\nab y\r\n\r\ny\n"},
        {"no last line end", "x\nkeep", "y\nkeep"},
        {"last line changed without line end", "keep\r\nx", "keep\r\ny"},
        {"CR before the end", "x\r", "y\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        write_message_file(folder);
        // The mode is not the one a new file usually gets, so the check below shows that a
        // replacement carries it over.
        folder.write("f.txt", c.before, 0640);

        run_textsweep(folder, {"-s:x", "-r:y", "f.txt"});

        EXPECT_EQ(folder.read("f.txt"), c.after);
        EXPECT_EQ(folder.mode("f.txt"), 0640u);
        EXPECT_EQ(folder.entries(), (Names{"f.txt", "textsweep.qnm"}));
    }
}

TEST(Textsweep, LeavesAFileWithoutReplacementUntouched) {
    TempFolder folder;
    write_message_file(folder);
    folder.write("same.txt", "nothing here\r\n");
    // A time far in the past makes any write show, however soon after the file's creation the
    // program runs.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.path("same.txt").c_str(), past, 0), 0);
    const struct stat before = status_of(folder, "same.txt");

    const ProgramRun run = run_textsweep(folder, {"-s:x", "-r:y", "same.txt"});

    const struct stat after = status_of(folder, "same.txt");
    EXPECT_EQ(run.output, "inf02 x y\n");
    EXPECT_EQ(folder.read("same.txt"), "nothing here\r\n");
    // The two checks cover two ways of changing a file: a new file put in its place would have
    // another inode, and a write into the old one would move its modification time.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
}

TEST(Textsweep, ReplacesOnlyThePathNamedAndWorksOnALinksTarget) {
    TempFolder folder;
    write_message_file(folder);
    folder.write("target.txt", "x\n");
    folder.write("hard.txt", "x\n");
    std::filesystem::create_hard_link(folder.path("hard.txt"), folder.path("other.txt"));
    std::filesystem::create_symlink("target.txt", folder.path("link.txt"));

    run_textsweep(folder, {"-s:x", "-r:y", "link.txt", "hard.txt"});

    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("link.txt")));
    EXPECT_EQ(folder.read("target.txt"), "y\n");
    EXPECT_EQ(folder.read("hard.txt"), "y\n");
    // The other hard link keeps the old bytes, so the program puts a new file at the path named
    // and does not write into the inode that both names share.
    EXPECT_EQ(folder.read("other.txt"), "x\n");
    EXPECT_EQ(folder.entries(), (Names{"hard.txt", "link.txt", "other.txt", "target.txt", "textsweep.qnm"}));
}

// Each fault is reported once, with its reason, and fails the run: a link that leads nowhere too.
TEST(Textsweep, KeepsFilesItMayNotChangeAndReportsThem) {
    const std::string binary = "it holds a NUL byte";
    // A fault does not end the run: w.txt comes last and is still changed, and it gets number 1
    // because the refused files before it are not counted. Unlinking a file takes write permission
    // on its folder and not on the file, so keeping ro.txt under -d is a rule of the program
    // itself.
    const struct {
        Names arguments;
        std::string output;
    } cases[] = {
        {{"-s:x", "-r:y", "ro.txt", "bin.dat", "late.dat", "w.txt"},
         "inf02 x y\n" + echoed("TOOL4", "ro.txt", "Permission denied") + echoed("TOOL5", "bin.dat", binary) +
             echoed("TOOL5", "late.dat", binary) + "inf04 1 w.txt\ninf05 1 \n"},
        {{"-s:x", "bin.dat"}, "inf03 x \n" + echoed("TOOL5", "bin.dat", binary)},
        {{"-d", "ro.txt"}, "inf01  \ninf08 ro.txt \n" + echoed("TOOL6", "ro.txt", "Permission denied")},
        {{"-s:x", "*.lnk"}, "inf03 x \n" + echoed("TOOL4", "gone.lnk", "No such file or directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        TempFolder folder;
        write_message_file(folder);
        folder.write("ro.txt", "x\n", 0444);
        // The length is given because a string made from the literal alone would end at the NUL
        // and hold just "x".
        folder.write("bin.dat", std::string("x\0x\n", 4));
        // Text for far longer than the first window, with a NUL at the end.
        const std::string late = std::string(300 * 1024, 'x') + "\n" + std::string(1, '\0');
        // The NUL sits at offset 307201, behind 307200 letters and a line feed. A search takes a
        // NUL that far in as text, as the test of large files below shows, but a replacement has
        // to refuse the file.
        folder.write("late.dat", late);
        folder.write("w.txt", "x\n");
        std::filesystem::create_symlink("gone.txt", folder.path("gone.lnk"));

        const ProgramRun run = run_textsweep(folder, c.arguments);

        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(folder.read("ro.txt"), "x\n");
        EXPECT_EQ(folder.read("bin.dat"), std::string("x\0x\n", 4));
        // Compared as a truth value, so that a failure does not print 300 KiB.
        EXPECT_TRUE(folder.read("late.dat") == late);
        EXPECT_EQ(folder.entries(), (Names{"bin.dat", "gone.lnk", "late.dat", "ro.txt", "textsweep.qnm", "w.txt"}));
    }
}

TEST(Textsweep, LeavesTheFileAsItWasWhenTheWriteFails) {
    TempFolder folder;
    write_message_file(folder);
    const std::string bytes(2000, 'x');
    folder.write("big.txt", bytes, 0600);
    ProgramRun run{};
    {
        // Each of the 2000 letters becomes three, and the 6000 bytes pass the limit of 4096, so
        // the write fails partway. The limit ends with this block, before the checks.
        const FileSizeLimit limit(4096);
        run = run_textsweep(folder, {"-s:x", "-r:yyy", "big.txt"});
    }
    // The file's heading, inf04, is already printed when the write fails; the count, inf05, must
    // not follow.
    EXPECT_EQ(run.output, "inf02 x yyy\ninf04 1 big.txt\n" + echoed("TOOL3", "big.txt", "write"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(folder.read("big.txt"), bytes);
    EXPECT_EQ(folder.mode("big.txt"), 0600u);
    // The partly written copy must be gone as well.
    EXPECT_EQ(folder.entries(), (Names{"big.txt", "textsweep.qnm"}));
}

TEST(Textsweep, DeletesTheFilesFoundInTheirOwnFolder) {
    TempFolder folder;
    write_message_file(folder);
    std::filesystem::create_directory(folder.path("src"));
    folder.write("src/a.txt", "x\n");
    // Has the same name as a file in src, so it would be lost if a deletion dropped the folder
    // from the path.
    folder.write("a.txt", "x\n");
    folder.write("target.txt", "x\n");
    std::filesystem::create_symlink("target.txt", folder.path("src/link.txt"));
    std::filesystem::create_symlink("none", folder.path("src/dangling.txt"));

    const ProgramRun run = run_textsweep(folder, {"-d", "-s:x", "src/*.txt"});

    const std::string gone = "No such file or directory";
    // The files are deleted before the search starts, and the search still goes through the names
    // found earlier, so each of them is reported a second time as missing.
    EXPECT_EQ(run.output, "inf01  \ninf08 src/a.txt \ninf10  \ninf08 src/dangling.txt \ninf10  \n"
                          "inf08 src/link.txt \ninf10  \ninf03 x \n" +
                              echoed("TOOL4", "src/a.txt", gone) + echoed("TOOL4", "src/dangling.txt", gone) +
                              echoed("TOOL4", "src/link.txt", gone));
    EXPECT_EQ(folder.read("a.txt"), "x\n");
    // Deleting src/link.txt removes the link itself and leaves its target alone.
    EXPECT_EQ(folder.read("target.txt"), "x\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("src")));
}

TEST(Textsweep, ListsRecursivelyWithoutEnteringFolderLinks) {
    TempFolder folder;
    write_message_file(folder);
    std::filesystem::create_directories(folder.path("sub/deep"));
    folder.write("top.e", "");
    folder.write("sub/deep/low.e", "");
    // Leads back to the top, so a walk that entered it would list top.e again as sub/loop/top.e,
    // and so on deeper.
    std::filesystem::create_directory_symlink("..", folder.path("sub/loop"));

    const ProgramRun run = run_textsweep(folder, {"-rf", "-l", "*.e"});

    // The files of a folder come before those of its subfolders, which is why top.e precedes the
    // folder "sub" in spite of the alphabet.
    EXPECT_EQ(run.output, "inf06 1 top.e\ninf06 2 sub/deep/low.e\n");
}

// A pipe no one writes to would hold a read forever, and a device endless zeros; a run that meets
// either fails at the time limit instead of hanging the test.
TEST(Textsweep, PassesOverPipesSocketsAndDevicesInTheFoldersItSearches) {
    TempFolder folder;
    write_message_file(folder);
    std::filesystem::create_directory(folder.path("sub"));
    folder.write("a.txt", "x\n");
    folder.write("sub/b.txt", "x\n");
    ASSERT_EQ(::mkfifo(folder.path("sub/pipe.txt").c_str(), 0644), 0);
    // An entry has to be judged by what its link leads to, since opening this one would wait on
    // the pipe just the same.
    std::filesystem::create_symlink("pipe.txt", folder.path("sub/to_pipe.txt"));
    make_socket(folder.path("socket.txt"));
    // Fails without the needed rights; the flag then turns the result into a skip at the end,
    // after the other entries have been tried.
    const bool device = ::mknod(folder.path("zero.txt").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    // The cases share one folder, so their order counts: the replacement comes last because it
    // turns the "x" that the search before it needs into "y".
    const struct {
        Names arguments;
        std::string output;
    } cases[] = {
        {{"-rf", "-l", "*.txt"}, "inf06 1 a.txt\ninf06 2 sub/b.txt\n"},
        {{"-rf", "-s:x", "*.txt"}, "inf03 x \ninf06 1 a.txt\ninf07 1 1\ninf06 2 sub/b.txt\ninf07 1 1\n"},
        {{"-rf", "-s:x", "-r:y", "*.txt"}, "inf02 x y\ninf04 1 a.txt\ninf05 1 \ninf04 2 sub/b.txt\ninf05 1 \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        // The limit is 20 seconds. When it strikes, timeout ends the program and returns 124,
        // which fails the check of the exit code.
        Names words{"20", qn::testing::build_path(TEXTSWEEP)};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());

        const ProgramRun run = run_program("/usr/bin/timeout", words, folder.path(""));

        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, "");
    }
    EXPECT_EQ(folder.read("a.txt"), "y\n");
    if (!device) GTEST_SKIP() << "no device node was made (only root may make one): pipes and sockets were tried";
}

// The files of a folder the run may not read are missed, so the run tells the folder and fails.
// Root reads any folder, so as root the run is a user's without rights of his own.
TEST(Textsweep, TellsTheFoldersItCannotReadAndWorksOnTheOthers) {
    TempFolder folder;
    write_message_file(folder);
    std::filesystem::create_directories(folder.path("closed"));
    std::filesystem::create_directories(folder.path("c"));
    folder.write("a.txt", "x\n");
    folder.write("c/c.txt", "x\n");
    folder.write("closed/b.txt", "x\n");
    // The run below may belong to another user, who needs to enter and read the top folder for the
    // closed one to be the only obstacle.
    ASSERT_EQ(::chmod(folder.path("").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.path("closed").c_str(), 0), 0);
    const Names arguments{"-rf", "-s:x", "*.txt"};
    ProgramRun run;
    if (::geteuid() == 0) {
        // Gives up the user, the group and the extra groups together, since any of them left over
        // could still open files to the run.
        Names words{"--reuid=65534", "--regid=65534", "--clear-groups", qn::testing::build_path(TEXTSWEEP)};
        words.insert(words.end(), arguments.begin(), arguments.end());
        run = run_program("/usr/bin/setpriv", words, folder.path(""));
    } else {
        run = run_textsweep(folder, arguments);
    }
    ::chmod(folder.path("closed").c_str(), 0755);

    EXPECT_EQ(run.errors, "");
    // The unreadable folder is told with a slash at its end, after the results of the files that
    // could be reached.
    EXPECT_EQ(run.output, "inf03 x \ninf06 1 a.txt\ninf07 1 1\ninf06 2 c/c.txt\ninf07 1 1\n" +
                              echoed("TOOL4", "closed/", "Permission denied"));
    EXPECT_EQ(run.exit_code, 1);
}

TEST(Textsweep, SearchesLinksToFilesWhereverItFindsThem) {
    TempFolder folder;
    write_message_file(folder);
    std::filesystem::create_directories(folder.path("sub"));
    folder.write("top.txt", "x\n");
    std::filesystem::create_symlink("../top.txt", folder.path("sub/link.txt"));
    std::filesystem::create_directory_symlink("..", folder.path("sub/loop"));

    const ProgramRun run = run_textsweep(folder, {"-rf", "-s:x", "*.txt"});

    // The one file is searched under both of its names, but the link to the folder is not
    // followed, or sub/loop/top.txt would appear as well.
    EXPECT_EQ(run.output, "inf03 x \ninf06 1 top.txt\ninf07 1 1\ninf06 2 sub/link.txt\ninf07 1 1\n");
}

// Larger than the buffer textsweep reads files through: lines of many lengths, with CR LF and LF
// ends and some empty, each other line holding "needle" once or twice, so that matching lines
// cross the boundaries of its windows wherever they fall.
std::string large_text(std::size_t size) {
    std::string bytes;
    for (int i = 0; bytes.size() < size; ++i) {
        std::string line;
        // Every eleventh line, from the first on, stays empty. Line i = 1 has 37 letters "b" with
        // "needle" put in after 18 of them, 43 bytes in all; i = 5 has 185 letters "f" and a
        // second "needle" at its end.
        if (i % 11 != 0) {
            line.assign(static_cast<std::size_t>(i * 37 % 300), static_cast<char>('a' + i % 26));
            line.insert(line.size() / 2, "needle");
            if (i % 5 == 0) line += " needle";
        }
        bytes += line + (i % 4 == 0 ? "\r\n" : "\n");
    }
    return bytes;
}

// What a search prints for the occurrences of `text` in `bytes`, found line by line.
std::string positions(std::string_view bytes, std::string_view text) {
    std::string printed;
    int number = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        // A last line without a line feed gives npos, the largest value, and so ends at the size
        // of the bytes.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        // Moves on by the length of the text, so hits do not overlap; the text must not be empty,
        // or the loop would stay in place.
        for (std::size_t at = line.find(text); at != std::string_view::npos; at = line.find(text, at + text.size()))
            printed += "inf07 " + std::to_string(number) + " " + std::to_string(at + 1) + "\n";
        start = end + 1;
    }
    return printed;
}

std::string with_nul_at(std::string bytes, std::size_t at) {
    // Overwrites a byte and inserts none, so the offsets of the others stay the same; `at` has to
    // lie within the bytes.
    bytes[at] = '\0';
    return bytes;
}

TEST(Textsweep, SearchesFilesLargerThanItsBufferAsAWhole) {
    const std::string large = large_text(1200 * 1024);
    const std::string long_line = "needle" + std::string(400 * 1024, 'x') + "needle" + std::string(400 * 1024, 'y') + "needle";
    const std::string with_long_line = "before\n" + long_line + "\r\nneedle after\n";
    const std::string late = std::string(700 * 1024, '\n') + "a needle\n";
    // Binary only when the NUL is within the first 64 KiB.
    const std::string nul_late = with_nul_at(large, 64 * 1024 - 1);
    // Offset 65536 is the first one past the 64 KiB, one more than in the file above. The expected
    // hits are taken from these bytes and not from `large`, as the NUL may have fallen into a
    // "needle".
    const std::string nul_later = with_nul_at(large, 64 * 1024);
    const struct {
        const char* label;
        std::string bytes;
        Names arguments;
        std::string output;
        int exit_code = 0;
    } cases[] = {
        {"matches across windows", large, {"-s:needle", "f.txt"}, "inf03 needle \ninf06 1 f.txt\n" + positions(large, "needle")},
        {"the first match in a late window", late, {"-f", "-s:needle", "f.txt"}, "inf03 needle \ninf06 1 f.txt\ninf07 716801 3\n"},
        {"a line longer than the buffer", with_long_line, {"-s:needle", "f.txt"},
         "inf03 needle \ninf06 1 f.txt\n" + positions(with_long_line, "needle")},
        {"a line longer than the buffer, printed", with_long_line, {"-p", "-s:needle", "f.txt"},
         "inf13 " + long_line + " \ninf13 needle after \n"},
        {"a NUL late in the first 64 KiB", nul_late, {"-s:needle", "f.txt"},
         "inf03 needle \n" + echoed("TOOL5", "f.txt", "it holds a NUL byte"), 1},
        {"a NUL after the first 64 KiB", nul_later, {"-s:needle", "f.txt"},
         "inf03 needle \ninf06 1 f.txt\n" + positions(nul_later, "needle")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        write_message_file(folder);
        folder.write("f.txt", c.bytes);

        const ProgramRun run = run_textsweep(folder, c.arguments);

        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_EQ(run.errors, "");
        // Shows just the start of the output on failure, as the whole may be hundreds of kilobytes
        // long.
        EXPECT_TRUE(run.output == c.output) << run.output.substr(0, 200);
    }
}

// `bytes` with each `text` replaced by `by`, left to right; `count` tells how many.
std::string replaced_all(std::string bytes, std::string_view text, std::string_view by, int& count) {
    count = 0;
    // Goes on behind the bytes put in, so a replacement that holds the text is not replaced again:
    // "aa" with "a" replaced by "aa" becomes "aaaa", with a count of 2.
    for (std::size_t at = 0; (at = bytes.find(text, at)) != std::string::npos; at += by.size(), ++count)
        bytes.replace(at, text.size(), by);
    return bytes;
}

TEST(Textsweep, ReplacesInFilesLargerThanItsBuffer) {
    const std::string large = large_text(1200 * 1024);
    int none = 0;
    // "noodle" is as long as "needle", so the second case keeps the size and line lengths of the
    // first and has its single hit in the line added at the end.
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"matches across windows", large},
        {"the first match in the last window", replaced_all(large, "needle", "noodle", none) + "a needle\r\n"},
        {"a line longer than the buffer", std::string(300 * 1024, 'x') + "needle" + std::string(300 * 1024, 'y') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        write_message_file(folder);
        folder.write("f.txt", c.bytes, 0640);
        int count = 0;
        // "pin" is shorter than "needle", so everything behind the first hit moves, and bytes
        // copied to their old offsets would show.
        const std::string replaced = replaced_all(c.bytes, "needle", "pin", count);

        const ProgramRun run = run_textsweep(folder, {"-s:needle", "-r:pin", "f.txt"});

        EXPECT_EQ(run.output, "inf02 needle pin\ninf04 1 f.txt\ninf05 " + std::to_string(count) + " \n");
        EXPECT_TRUE(folder.read("f.txt") == replaced);
        EXPECT_EQ(folder.mode("f.txt"), 0640u);
        EXPECT_EQ(folder.entries(), (Names{"f.txt", "textsweep.qnm"}));
    }
}

// Files of many sizes, so the work on them ends out of order, with hits of "ab" and "cd":
// d0 .. d2 hold f0.txt .. f39.txt, one of each large enough that its notes are printed in parts
// and its replacement passes the file-size limit of the test below.
void write_sweep_tree(const TempFolder& folder) {
    write_message_file(folder);
    for (int d = 0; d < 3; ++d) {
        std::filesystem::create_directories(folder.path("d" + std::to_string(d) + "/deep"));
        for (int f = 0; f < 40; ++f) {
            // The large files are f11 in d0, f18 in d1 and f25 in d2; the others have 0 to 199
            // lines, and d0/deep/f0.txt is empty. A large file has about 23600 bytes and 1734 hits
            // of "ab", so "[&]" adds 3468 bytes and takes it past 25000, while the original stays
            // below.
            const int lines = f == 11 + d * 7 ? 2000 : (f * 31 + d) % 200;
            std::ostringstream text;
            for (int i = 0; i < lines; ++i) {
                text << (i % 3 == 0 ? "xab ab" : "plain") << (i % 5 == 0 ? " cd_ab\r\n" : " text\n");
                if ((i + f) % 17 == 0) text << "\n";
            }
            const std::string folder_name = "d" + std::to_string(d) + (f % 4 == 0 ? "/deep/" : "/");
            folder.write(folder_name + "f" + std::to_string(f) + ".txt", text.str());
        }
    }
    folder.write("d0/read_only.txt", "ab\n", 0444);
    folder.write("d0/closed.txt", "ab\n", 0);
    folder.write("d1/binary.txt", std::string("ab\0ab\n", 6));
    std::filesystem::create_symlink("f1.txt", folder.path("d0/link_to_f1.txt"));
    std::filesystem::create_symlink("none.txt", folder.path("d1/dangling.txt"));
    // A link to itself, which cannot be opened and fails for another reason than the dangling one.
    std::filesystem::create_symlink("loop.txt", folder.path("d2/loop.txt"));
    // Gives the files of d0/deep a second path, for names that lead through a link.
    std::filesystem::create_directory_symlink("deep", folder.path("d0/to_deep"));
}

// Every entry below `folder`: a link as its destination, a file as its bytes.
void add_tree(const std::filesystem::path& root, const std::filesystem::path& folder,
              std::map<std::string, std::string>& tree) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Names are taken relative to the root, so that trees in two different temporary folders
        // can be equal; the map sorts them, as a directory iterator gives no fixed order.
        const std::string name = entry.path().lexically_relative(root).string();
        // Looks at the link itself, so the loop and the dangling link are recorded without an
        // error and no linked folder is entered.
        const auto type = std::filesystem::symlink_status(entry.path()).type();
        if (type == std::filesystem::file_type::symlink) {
            tree[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (type == std::filesystem::file_type::directory) {
            tree[name] = "folder";
            add_tree(root, entry.path(), tree);
        } else {
            // A file that cannot be opened is recorded as empty, in both trees alike.
            std::ifstream in(entry.path(), std::ios::binary);
            tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
}

std::map<std::string, std::string> tree_of(const TempFolder& folder) {
    std::map<std::string, std::string> tree;
    add_tree(folder.path(""), folder.path(""), tree);
    return tree;
}

TEST(Textsweep, PrintsAndChangesOnAllProcessorsWhatItDoesOnOne) {
    // A name given twice, and a link beside its target, are worked on twice, in turn. Each run
    // shows the messages of its faults: files it cannot open, binary or unreadable files, and
    // replacements that pass the file-size limit.
    const struct {
        Names arguments;
        // Codes that the output must contain, so that two equal runs that never met the intended
        // faults do not pass.
        Names codes;
    } cases[] = {
        {{"-rf", "-s:ab", "*.txt", "d0/f1.txt"}, {"inf07", "TOOL4", "TOOL5"}},
        {{"-rf", "-p", "-w", "-s:ab,cd", "*.txt"}, {"inf14", "TOOL4", "TOOL5"}},
        {{"-rf", "-fo", "-s:cd", "*.txt"}, {"inf07", "TOOL4"}},
        {{"-rf", "-s:ab", "-r:[&]", "d0/f1.txt", "d0/link_to_f1.txt", "d0/f1.txt", "*.txt"},
         {"inf05", "TOOL3", "TOOL4", "TOOL5"}},
        {{"-rf", "-l", "*.txt"}, {"inf06"}},
        {{"-rf", "-d", "*.txt", "f2*.txt"}, {"inf10", "TOOL6"}},
        // Names through a link to a folder lead to its files until the link is deleted.
        {{"-d", "d0/to_deep/f8.txt", "d0/to_deep", "d0/to_deep/f0.txt", "d0/to_deep/f4.txt", "d0/deep/f0.txt"},
         {"inf10", "TOOL6"}},
        {{"-rf", "-l", "-d", "-s:ab", "*.txt"}, {"inf06", "inf10", "TOOL4"}},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += a + " ";
        SCOPED_TRACE(label);
        // Each run gets its own copy of the tree, since many of the cases change or delete files.
        TempFolder one;
        TempFolder all;
        write_sweep_tree(one);
        write_sweep_tree(all);
        ProgramRun on_one{};
        ProgramRun on_all{};
        {
            // Set after both trees are written and held over both runs, so that the same
            // replacements fail in each.
            const FileSizeLimit limit(25000);
            on_one = run_textsweep_on_one_processor(one, c.arguments);
            on_all = run_textsweep(all, c.arguments);
        }
        ASSERT_EQ(on_one.errors, "");
        ASSERT_EQ(on_all.errors, "");
        // Looking in one output is enough, as the other has to equal it.
        for (const auto& code : c.codes) EXPECT_NE(on_one.output.find(code), std::string::npos) << code;
        EXPECT_EQ(on_all.exit_code, on_one.exit_code);
        EXPECT_EQ(on_all.output, on_one.output);
        // Every further replacement in the same file wraps its hits once more, "[ab]" to "[[ab]]",
        // so a pass lost between threads shows in the bytes.
        EXPECT_EQ(tree_of(all), tree_of(one));
    }
}

}  // namespace
