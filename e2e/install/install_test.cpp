// The installed tool set as a user gets it: `cmake --install` into a prefix, the prefix copied
// to another folder with `cp -a` and the first deleted, and everything run there from a shell in
// a third folder whose environment holds nothing but PATH and HOME.
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

namespace {

using Names = std::vector<std::string>;

const std::string script = "create table t (n integer);\ninsert into t values (7);\nselect n from t;\n";
// What sqlbatch -Echo shows of it.
const std::string script_run = "create table t (n integer)\nOK\ninsert into t values (7)\nOK\nselect n from t\nOK\n";

std::string file_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ProgramRun run(const std::string& program, const Names& arguments, const std::string& folder) {
    const ProgramRun done = run_program(program, arguments, folder);
    EXPECT_EQ(done.signal, 0) << program;
    return done;
}

class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override {
        const ProgramRun installed = run(CMAKE, {"--install", qn::testing::build_path("."), "--prefix", first}, ".");
        ASSERT_EQ(installed.exit_code, 0) << installed.output << installed.errors;
        fs::create_directory(folder.path("elsewhere"));
        const ProgramRun copied = run("/bin/cp", {"-a", first, prefix}, ".");
        ASSERT_EQ(copied.exit_code, 0) << copied.errors;
        fs::remove_all(first);
        fs::create_directory(work);
        fs::create_directory(home);
        std::ofstream(home + "/.odbc.ini") << "[mine]\nDriver=SQLite3\nDatabase=" << work << "/mine.db\n";
        odbc_files_before = odbc_files();
        ASSERT_TRUE(odbc_files_before.contains(home + "/.odbc.ini"));
    }

    // Whatever ran, the copy names no folder it came from, and the user's ODBC files and the
    // system's are as they were.
    void TearDown() override {
        const std::string build = fs::canonical(qn::testing::build_path(".")).string();
        const std::string source = fs::canonical(qn::testing::source_path(".")).string();
        const ProgramRun found = run("/bin/grep", {"-rlF", "-e", build, "-e", source, "-e", first, prefix}, ".");
        EXPECT_EQ(found.exit_code, 1) << found.errors;
        EXPECT_EQ(found.output, "");
        for (const auto& [file, bytes] : odbc_files_before) EXPECT_EQ(file_text(file), bytes) << file;
    }

    // Runs the program in the third folder as a user's shell would with nothing of the tool set
    // set up: an environment of PATH, HOME and the variables given. unixODBC takes the user's
    // folder from the password database, not from HOME, so ODBCINI names the data sources of
    // HOME, and the machine's user is never read or written. The sanitized build keeps the
    // sanitizers' settings, which belong to the build, not to the tool set.
    ProgramRun run_clean(const std::string& program, const Names& arguments, const Names& variables = {}) const {
        Names command{"-i", "PATH=" + std::string(std::getenv("PATH")), "HOME=" + home, "ODBCINI=" + home + "/.odbc.ini"};
        if (SANITIZED_BUILD) {
            for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LD_PRELOAD"})
                if (const char* value = std::getenv(name)) command.push_back(std::string(name) + "=" + value);
        }
        command.insert(command.end(), variables.begin(), variables.end());
        command.push_back(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return run("/usr/bin/env", command, work);
    }

    // The user's and the system's files of the driver manager, as `odbcinst -j` names them, with
    // their bytes ("" when absent).
    std::map<std::string, std::string> odbc_files() const {
        std::map<std::string, std::string> files;
        std::istringstream lines(run_clean("odbcinst", {"-j"}).output);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t path = line.find(": /");
            if (path != std::string::npos && line.ends_with(".ini")) files[line.substr(path + 2)] = file_text(line.substr(path + 2));
        }
        return files;
    }

    // A script for the scripted user in the third folder; the variable that hands it over.
    std::string user_script(const std::string& steps) const {
        std::ofstream(work + "/user.script") << steps;
        return "WIN32_SCRIPT=" + work + "/user.script";
    }

    std::string bin(const std::string& program) const { return prefix + "/bin/" + program; }

    std::string build_host() const;

    TempFolder folder;
    const std::string first = folder.path("first");
    const std::string prefix = folder.path("elsewhere/quillon");
    const std::string work = folder.path("work");
    std::string home = folder.path("home");
    std::map<std::string, std::string> odbc_files_before;
};

TEST_F(InstalledTree, FindsItsLibrariesRelativeToItself) {
    Names binaries;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (entry.is_regular_file() && file_text(entry.path()).starts_with("\x7F" "ELF")) binaries.push_back(entry.path().string());
    EXPECT_GE(binaries.size(), 10u) << "programs and libraries";
    for (const std::string& binary : binaries) {
        const ProgramRun dynamic = run("/usr/bin/readelf", {"-d", binary}, ".");
        std::istringstream lines(dynamic.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("(RPATH)") == std::string::npos && line.find("(RUNPATH)") == std::string::npos) continue;
            const std::string path = line.substr(line.find('[') + 1);
            EXPECT_TRUE(path.starts_with("$ORIGIN")) << binary << ": " << line;
        }
    }
}

// Every program in bin/ has its case, so a program shipped later is run here too. A windowed
// program started without a script of the user's steps says so at its first wait.
TEST_F(InstalledTree, ProgramsShowTheirUsage) {
    const char* const unscripted =
        "win32: nothing scripted: message loop waits for the user;"
        " set WIN32_SCRIPT to a file of the user's steps\n";
    const struct {
        const char* program;
        Names arguments;
        int exit_code;
        // The beginning of standard output, and the whole of standard error.
        const char* usage;
        const char* errors;
    } cases[] = {
        {"optgen", {"-help"}, 0, "optgen version 1.3\nUsage: optgen [-fo] [-help] [-nologo] description-file ...\n", ""},
        {"catalogc", {}, 0,
         "catalogc, the message project compiler, version 1.0\nNo message project file was given.\n"
         "Usage: catalogc [-fo] [-nologo] project-file ...\n",
         ""},
        {"textsweep", {}, 0, "\nUsage : \n\ttextsweep <option(s)> file(s)\n", ""},
        {"sqlbatch", {"-Help"}, 0, "Usage: sqlbatch [Options]\n", ""},
        {"pagesmith", {}, 2, "", "pagesmith: usage: pagesmith /prj:<name> /ref:short|source\n"},
        {"typeforge", {}, 3, "", unscripted},
        {"dbsnap", {}, 3, "", unscripted},
        {"catalogdesk", {}, 3, "", unscripted},
        {"docpages", {}, 3, "", unscripted},
    };
    Names programs;
    for (const auto& entry : fs::directory_iterator(prefix + "/bin"))
        if (entry.is_regular_file() && file_text(entry.path()).starts_with("\x7F" "ELF"))
            programs.push_back(entry.path().filename().string());
    Names with_case;
    for (const auto& c : cases) with_case.push_back(c.program);
    EXPECT_THAT(programs, UnorderedElementsAreArray(with_case));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun shown = run_clean(bin(c.program), c.arguments);
        EXPECT_EQ(shown.exit_code, c.exit_code);
        EXPECT_TRUE(shown.output.starts_with(c.usage)) << shown.output;
        EXPECT_EQ(shown.errors, c.errors);
    }
}

// sqlbatch reaches the user's own data source of ~/.odbc.ini.
TEST_F(InstalledTree, ToolsWork) {
    const auto write = [&](const std::string& name, const std::string& text) { std::ofstream(work + "/" + name) << text; };
    write("tool.opt", "arguments\nverbose_key : simple_switch \"Verbose\"\n");
    const ProgramRun generated = run_clean(bin("optgen"), {"-nologo", "tool.opt"});
    EXPECT_EQ(generated.exit_code, 0) << generated.output;
    EXPECT_THAT(file_text(work + "/opt_ser.e"), HasSubstr("verbose_key"));

    fs::create_directories(work + "/tree/sub");
    write("tree/a.txt", "one apple\n");
    write("tree/sub/b.txt", "no fruit\r\ntwo apples\r\n");
    const ProgramRun swept = run_clean(bin("textsweep"), {"-rf", "-s:apple", "-r:pear", "tree/*.txt"});
    EXPECT_EQ(swept.exit_code, 0) << swept.output;
    EXPECT_EQ(file_text(work + "/tree/a.txt"), "one pear\n");
    EXPECT_EQ(file_text(work + "/tree/sub/b.txt"), "no fruit\r\ntwo pears\r\n");

    write("s.sql", script);
    const ProgramRun batch = run_clean(bin("sqlbatch"), {"-DSN:mine", "-Script:s.sql", "-Echo"});
    EXPECT_EQ(batch.exit_code, 0) << batch.errors;
    EXPECT_EQ(batch.output, "Connecting to ODBC ...\nConnected to DSN=mine;UID=;\n" + script_run +
                                "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_TRUE(fs::exists(work + "/mine.db"));
}

// Unregistered, the default data source is the database file of the copy.
TEST_F(InstalledTree, DefaultDataSourceIsTheTreesOwnFile) {
    const std::string own = prefix + "/data/quillon.db";
    std::ofstream(work + "/s.sql") << script;
    const ProgramRun batch = run_clean(bin("sqlbatch"), {"-DSN:quillon", "-Script:s.sql", "-Echo"});
    EXPECT_EQ(batch.exit_code, 0) << batch.errors;
    EXPECT_THAT(batch.output, HasSubstr("Connected to DSN=;Database=" + own + ";"));
    EXPECT_THAT(batch.output, HasSubstr(script_run));
    EXPECT_EQ(run_clean("sqlite3", {own, "select n from t"}).output, "7\n");
}

// The README's line registers it in the user's data sources (here of a user of their own), where
// the driver manager finds it by name.
TEST_F(InstalledTree, DefaultDataSourceRegisteredAsTheReadmeSays) {
    home = folder.path("registering");
    fs::create_directory(home);
    const ProgramRun added = run_clean(
        "/bin/sh", {"-c", "printf '[quillon]\\nDriver=SQLite3\\nDatabase=%s/data/quillon.db\\n' '" + prefix +
                              "' | odbcinst -i -s -h -r"});
    ASSERT_EQ(added.exit_code, 0) << added.output << added.errors;
    std::ofstream(work + "/s.sql") << script;
    const ProgramRun batch = run_clean(bin("sqlbatch"), {"-DSN:quillon", "-Script:s.sql", "-Echo"});
    EXPECT_EQ(batch.output, "Connecting to ODBC ...\nConnected to DSN=quillon;UID=;\n" + script_run +
                                "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_EQ(run_clean("sqlite3", {prefix + "/data/quillon.db", "select n from t"}).output, "7\n");
}

// Without windir the store names the items of text form bases from the name files in data/
// beside its lib/, so they must be installed there, as the build stages them.
TEST_F(InstalledTree, NameFilesLieInDataBesideTheStore) {
    ASSERT_TRUE(fs::exists(prefix + "/lib/libloomstore.so"));
    for (const std::string name : {"vl_const", "vllib_const"}) {
        SCOPED_TRACE(name);
        const std::string installed = file_text(prefix + "/data/" + name);
        EXPECT_NE(installed, "");
        EXPECT_EQ(installed, file_text(qn::testing::build_path("quillon/data/" + name)));
    }
}

// The wizard finds its templates, interface list and help in the copy.
TEST_F(InstalledTree, TypeforgeGeneratesTheDemoProject) {
    const ProgramRun done = run_clean(bin("typeforge"), {}, {user_script(file_text(qn::testing::source_path(DEMO_SCRIPT)))});
    EXPECT_EQ(done.exit_code, 0) << done.errors;
    EXPECT_THAT(done.errors, HasSubstr("box \"Project Wisard\" 0x12040: The project temlate was successfuly generated. -> OK"));
    Names generated;
    for (const auto& entry : fs::directory_iterator(work + "/Demo")) generated.push_back(entry.path().filename().string());
    EXPECT_THAT(generated, UnorderedElementsAreArray(Names{"CDemo.e", "Demo.reg", "MAIN.e", "XLNK_IDemo.e", "cluster.bat",
                                                           "debug.esd", "final.esd"}));
    EXPECT_THAT(file_text(work + "/Demo/XLNK_IDemo.e"), HasSubstr("get_Color (Color_:"));
}

// docpages starts the copy's pagesmith on the copy's sample repository; pagesmith runs on its
// own, so its page is awaited.
TEST_F(InstalledTree, DocpagesStartsPagesmith) {
    const ProgramRun done = run_clean(bin("docpages"), {},
                                      {user_script("pick #100 \"demo\"\nclick \"Generate HTML\"\nclick \"Cancel\"\n")});
    EXPECT_EQ(done.exit_code, 0) << done.errors;
    const std::string page = work + "/html/demo/index.html";
    for (int tries = 0; tries < 200 && !fs::exists(page); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_THAT(file_text(page), HasSubstr("APPLICATION"));
}

// A host of the user's own, built against the copy's package with the compiler's default flags
// (the sanitized build adds the sanitizers, without which its libraries do not link); the
// program's path.
std::string InstalledTree::build_host() const {
    const std::string host = work + "/host";
    Names configure{"-S", qn::testing::source_path(HOST_SOURCE), "-B", host, "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix};
    if (SANITIZED_BUILD) {
        configure.push_back("-DCMAKE_CXX_COMPILER=" + std::string(CXX_COMPILER));
        configure.push_back("-DCMAKE_CXX_FLAGS=" + std::string(CXX_FLAGS));
    }
    const ProgramRun configured = run_clean(CMAKE, configure);
    EXPECT_EQ(configured.exit_code, 0) << configured.output << configured.errors;
    const ProgramRun built = run_clean(CMAKE, {"--build", host});
    EXPECT_EQ(built.exit_code, 0) << built.output << built.errors;
    return host + "/greeting_host";
}

TEST_F(InstalledTree, HostProgramShowsAFormThroughThePackage) {
    const std::string host = build_host();
    const ProgramRun shown = run_clean(host, {work + "/greetings.vlf"}, {user_script("click \"OK\"\n")});
    EXPECT_EQ(shown.exit_code, 0) << shown.errors;
    EXPECT_EQ(shown.output, "accepted=true\n");
    EXPECT_EQ(shown.errors, "");
    EXPECT_TRUE(fs::exists(work + "/greetings.vlf"));
}

// The store reads XML bases through the parser's module beside it in lib/; without the module,
// reading one fails with the module's name and the loader's reason, as any unreadable base does.
TEST_F(InstalledTree, XmlBasesAreReadThroughTheModuleInTheCopy) {
    const std::string host = build_host();
    const std::string base = work + "/greetings.xml";
    const ProgramRun shown = run_clean(host, {base}, {user_script("click \"OK\"\n")});
    EXPECT_EQ(shown.exit_code, 0) << shown.errors;
    EXPECT_EQ(shown.output, "accepted=true\n");
    EXPECT_THAT(file_text(base), HasSubstr("<VL>"));

    ASSERT_TRUE(fs::remove(prefix + "/lib/libloomstore_xml.so.1"));
    const ProgramRun unread = run_clean(host, {base}, {user_script("answer_box YES\n")});
    EXPECT_NE(unread.exit_code, 0);
    EXPECT_EQ(unread.output, "");
    EXPECT_THAT(unread.errors, HasSubstr("loomstore: cannot read the form base " + base +
                                         ": cannot load libloomstore_xml.so.1: libloomstore_xml.so.1: cannot open shared object file"));
    EXPECT_THAT(unread.errors, HasSubstr("box \"VL Run-time Assertion Failed\" 0x12014: Error reading resource file"));
}

TEST_F(InstalledTree, JavaProgramUsesTheRuntimesJar) {
    if (SANITIZED_BUILD) GTEST_SKIP() << "a JVM cannot load the sanitized libraries";
    const ProgramRun shown = run_clean(JAVA,
                                       {"-Xcheck:jni", "-Djava.library.path=" + prefix + "/lib", "-cp",
                                        prefix + "/lib/loomrun.jar:" + qn::testing::build_path(PROGRAM_JAR),
                                        "InstalledRuntime"},
                                       {user_script("answer_box OK\n")});
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_EQ(shown.output, "answer=1\n");
    EXPECT_EQ(shown.errors, "box \"Quillon\" 0x1: Installed -> OK\n");
}

}  // namespace
