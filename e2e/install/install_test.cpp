// The installed tool set as a user gets it: `cmake --install` into a prefix, the prefix moved
// to another folder, and everything run from there.
#include "testing/program_run.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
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

// Installs the build into a prefix, then moves the prefix to another folder, where the tests
// find it.
class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override {
        const ProgramRun installed = install(folder.path("installed"));
        ASSERT_EQ(installed.exit_code, 0) << installed.output << installed.errors;
        fs::create_directory(folder.path("elsewhere"));
        fs::rename(folder.path("installed"), prefix);
        fs::create_directory(work);
    }

    static ProgramRun install(const std::string& prefix) {
        return run(CMAKE, {"--install", qn::testing::build_path("."), "--prefix", prefix}, ".");
    }

    std::string bin(const std::string& program) const { return prefix + "/bin/" + program; }

    TempFolder folder;
    const std::string prefix = folder.path("elsewhere/quillon");
    // The folder the programs run in.
    const std::string work = folder.path("work");
};

TEST_F(InstalledTree, NamesNoPathOfTheBuildAndFindsItsLibrariesRelativeToItself) {
    const std::string build = fs::canonical(qn::testing::build_path(".")).string();
    const std::string source = fs::canonical(qn::testing::source_path(".")).string();
    Names binaries;
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = file_text(entry.path());
        EXPECT_EQ(text.find(build), std::string::npos) << entry.path();
        EXPECT_EQ(text.find(source), std::string::npos) << entry.path();
        if (text.starts_with("\x7F" "ELF")) binaries.push_back(entry.path().string());
    }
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

    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", nullptr);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun shown = run(bin(c.program), c.arguments, work);
        EXPECT_EQ(shown.exit_code, c.exit_code);
        EXPECT_TRUE(shown.output.starts_with(c.usage)) << shown.output;
        EXPECT_EQ(shown.errors, c.errors);
    }
}

TEST_F(InstalledTree, ToolsWork) {
    const auto write = [&](const std::string& name, const std::string& text) { std::ofstream(work + "/" + name) << text; };
    write("tool.opt", "arguments\nverbose_key : simple_switch \"Verbose\"\n");
    const ProgramRun generated = run(bin("optgen"), {"-nologo", "tool.opt"}, work);
    EXPECT_EQ(generated.exit_code, 0) << generated.output;
    EXPECT_THAT(file_text(work + "/opt_ser.e"), HasSubstr("verbose_key"));

    fs::create_directories(work + "/tree/sub");
    write("tree/a.txt", "one apple\n");
    write("tree/sub/b.txt", "no fruit\r\ntwo apples\r\n");
    const ProgramRun swept = run(bin("textsweep"), {"-rf", "-s:apple", "-r:pear", "tree/*.txt"}, work);
    EXPECT_EQ(swept.exit_code, 0) << swept.output;
    EXPECT_EQ(file_text(work + "/tree/a.txt"), "one pear\n");
    EXPECT_EQ(file_text(work + "/tree/sub/b.txt"), "no fruit\r\ntwo pears\r\n");

    write("odbc.ini", "[mine]\nDriver=SQLite3\nDatabase=" + work + "/mine.db\n");
    write("s.sql", script);
    ScopedEnvironment environment;
    environment.set("ODBCINI", (work + "/odbc.ini").c_str());
    const ProgramRun batch = run(bin("sqlbatch"), {"-DSN:mine", "-Script:s.sql", "-Echo"}, work);
    EXPECT_EQ(batch.exit_code, 0) << batch.errors;
    EXPECT_EQ(batch.output, "Connecting to ODBC ...\nConnected to DSN=mine;UID=;\n" + script_run +
                                "\nDisconnected.\nPress any key to exit ...\n");
}

// The way a user of unixODBC adds a data source: odbcinst, here into the file ODBCINI names
// rather than the user's own.
TEST_F(InstalledTree, DefaultDataSourceJoinsTheUsersDataSourcesThroughOdbcinst) {
    const std::string installed = folder.path("installed");
    ASSERT_EQ(install(installed).exit_code, 0);
    std::ofstream(work + "/s.sql") << script;
    ScopedEnvironment environment;
    environment.set("ODBCINI", (work + "/user.ini").c_str());
    const ProgramRun added = run("/usr/bin/odbcinst", {"-i", "-s", "-h", "-f", installed + "/bin/odbc.ini"}, work);
    ASSERT_EQ(added.exit_code, 0) << added.output << added.errors;

    const ProgramRun batch = run(installed + "/bin/sqlbatch", {"-DSN:quillon", "-Script:s.sql", "-Echo"}, work);
    EXPECT_EQ(batch.output, "Connecting to ODBC ...\nConnected to DSN=quillon;UID=;\n" + script_run +
                                "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_TRUE(fs::exists(installed + "/data/quillon.db"));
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

TEST_F(InstalledTree, HostProgramBuildsAgainstThePackage) {
    const std::string host = work + "/host";
    const ProgramRun configured =
        run(CMAKE,
            {"-S", qn::testing::source_path(HOST_SOURCE), "-B", host, "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix,
             "-DCMAKE_CXX_COMPILER=" + std::string(CXX_COMPILER), "-DCMAKE_CXX_FLAGS=" + std::string(CXX_FLAGS)},
            work);
    ASSERT_EQ(configured.exit_code, 0) << configured.output << configured.errors;
    const ProgramRun built = run(CMAKE, {"--build", host}, work);
    ASSERT_EQ(built.exit_code, 0) << built.output << built.errors;

    const ProgramRun hosted = run(host + "/greeting_host", {"greetings.vlf"}, work);
    EXPECT_EQ(hosted.exit_code, 0) << hosted.errors;
    EXPECT_EQ(hosted.output, "class GREETING form 1 alias Hello\nhost table 0xeffe, count 3\n");
    EXPECT_EQ(hosted.errors, "");
}

TEST_F(InstalledTree, JavaProgramUsesTheRuntimesJar) {
    if (SANITIZED_BUILD) GTEST_SKIP() << "a JVM cannot load the sanitized libraries";
    std::ofstream(work + "/user.script") << "answer_box OK\n";
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", (work + "/user.script").c_str());
    const ProgramRun shown = run(JAVA,
                                 {"-Xcheck:jni", "-Djava.library.path=" + prefix + "/lib", "-cp",
                                  prefix + "/lib/loomrun.jar:" + qn::testing::build_path(PROGRAM_JAR),
                                  "InstalledRuntime"},
                                 work);
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_EQ(shown.output, "answer=1\n");
    EXPECT_EQ(shown.errors, "box \"Quillon\" 0x1: Installed -> OK\n");
}

}  // namespace
