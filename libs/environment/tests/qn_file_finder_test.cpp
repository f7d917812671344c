/*
 * Checks which folder a file is taken from, by placing files of the same name in several folders
 * and comparing the path returned. Settings come from variables, a registry hive or a program
 * tree. Since a finder keeps its lists after the first search, the table tests make a new one per
 * case, while one test keeps a single finder to show that its lists stay put.
 */
#include "environment/qn_file_finder.h"

#include "settings_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs each test in its own current folder "work", beside "qd" (data), "qb" (binaries) and
// "program" (the program's own folder).
class QnFileFinder : public SettingsFixture {
protected:
    // The base fixture is built first, so its temporary folder is there for make_folder.
    QnFileFinder()
        : work(make_folder("work")),
          data(make_folder("qd")),
          bin(make_folder("qb")),
          program(make_folder("program")),
          old_folder(std::filesystem::current_path()) {
        std::filesystem::current_path(work);
    }
    // Runs before the base's members are destroyed, so the process has left "work" by the time the
    // temporary folder goes.
    ~QnFileFinder() override { std::filesystem::current_path(old_folder); }

    // Settings are not read into the lists here but at the first search, so variables must still
    // be in place then.
    QN_FILE_FINDER finder() const { return QN_FILE_FINDER(QN_ENVIRONMENT(), program + "/tool"); }

    void place(const std::string& name, const std::vector<std::string>& folders) {
        for (const auto& f : folders) folder.write(f + "/" + name, "");
    }

    // Initialised in this order before the constructor's body runs, so old_folder holds the path
    // from before the move to "work".
    const std::string work, data, bin, program;
    const std::filesystem::path old_folder;
};

TEST_F(QnFileFinder, SearchesCurrentDataBinAndProgramFolderInOrder) {
    const struct {
        const char* label;
        Variables environment;
        // Folder names below the temporary folder that get a file "n" for the case.
        std::vector<std::string> holding;
        std::optional<std::string> expected;
    } cases[] = {
        {"current folder first", {{"QN_Bin", bin}}, {"work", "qb", "program"}, "./n"},
        {"then QN_Bin when QN_Data is unset", {{"QN_Bin", bin}}, {"qb", "program"}, bin + "/n"},
        {"then the program folder", {{"QN_Bin", bin}}, {"program"}, program + "/n"},
        {"found nowhere", {{"QN_Bin", bin}}, {}, std::nullopt},
        {"QN_Data before QN_Bin", {{"QN_Bin", bin}, {"QN_Data", data}}, {"qd", "qb"}, data + "/n"},
        {"unset settings are skipped", {}, {"qd", "qb", "program"}, program + "/n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the "n" that the first case put in "work" would win in the cases after it.
        for (const char* f : {"work", "qd", "qb", "program"}) std::filesystem::remove(folder.path(f) + "/n");
        place("n", c.holding);
        ScopedEnvironment variables;
        set_variables(variables, c.environment);
        // "./n" is relative because the list holds "." as it stands, while the other folders are
        // given by full path.
        EXPECT_EQ(finder().existing_file("n"), c.expected);
    }
}

TEST_F(QnFileFinder, ProgramOfATreeSearchesTheTreesDataThenBinFolder) {
    const std::string tree = make_folder("tree");
    make_folder("tree/bin");
    make_folder("tree/data");
    // Both folders hold the file, so the answer shows that data comes before bin; "work", searched
    // first, has none.
    place("n", {"tree/data", "tree/bin"});
    // The path is given twice because the two parts use it apart: the settings derive the tree
    // from it, the finder the program's folder.
    QN_FILE_FINDER search(QN_ENVIRONMENT(tree + "/bin/tool"), tree + "/bin/tool");
    EXPECT_EQ(search.existing_file("n"), tree + "/data/n");
    EXPECT_EQ(search.qn_existing_search_paths(), (SearchPaths{".", tree + "/data", tree + "/bin", ""}));
}

TEST_F(QnFileFinder, TriesAbsoluteNamesOnlyAsTheyStand) {
    place("x", {"qd"});
    // These files would be found if the names were joined to the folders of the list, so the void
    // results below prove that the list is not used.
    place("C:x", {"qd", "program"});
    place("\\x", {"qd", "program"});
    environment.set("QN_Data", data.c_str());
    auto search = finder();
    const struct {
        std::string name;
        std::optional<std::string> existing;
    } cases[] = {
        {data + "/x", data + "/x"},
        {"/x-that-is-nowhere", std::nullopt},
        {"C:x", std::nullopt},
        {"\\x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.existing_file(c.name), c.existing);
        // Writable mode hands back the name unchanged, even one that exists nowhere.
        EXPECT_EQ(search.writable_file(c.name), c.name);
    }
    // As a bare name, "C:x" is looked up in the current folder and comes back without "./".
    place("C:x", {"work"});
    EXPECT_EQ(search.existing_file("C:x"), "C:x");
}

TEST_F(QnFileFinder, KeepsItsListsWhileEnvItemReadsAfresh) {
    const auto second_bin = make_folder("qb2");
    place("n", {"qb", "qb2"});
    environment.set("QN_Bin", bin.c_str());
    auto search = finder();

    // This first search fixes the list, with a void entry for QN_Data, which is not set yet.
    EXPECT_EQ(search.existing_file("n"), bin + "/n");
    environment.set("QN_Bin", second_bin.c_str());
    write_hive("user.reg", "[HKEY_CURRENT_USER\\Software\\Orrelon\\Quillon]\n\"QN_Data\"=\"" + data + "\"\n");
    // The data folder would now come before bin if the list were read again.
    place("n", {"qd"});

    EXPECT_EQ(search.existing_file("n"), bin + "/n");
    // The void entry and the first bin folder are still there, although both settings have changed
    // since.
    EXPECT_EQ(search.qn_existing_search_paths(), (SearchPaths{".", std::nullopt, bin, ""}));
    EXPECT_EQ(search.env().env_item("QN_Bin"), second_bin);
    EXPECT_EQ(search.env().env_item("QN_Data"), data);
}

TEST_F(QnFileFinder, WritableFileTakesTheFirstSettingUnchecked) {
    // The folders under "/nowhere" need not exist, as writable mode checks nothing. With no
    // settings the answer is the program's folder and not "./n", since "." is missing from this
    // list.
    const struct {
        const char* label;
        Variables environment;
        std::string expected;
    } cases[] = {
        {"no settings: the program folder", {}, program + "/n"},
        {"QN_Bin", {{"QN_Bin", "/nowhere/bin"}}, "/nowhere/bin/n"},
        {"QN_Data before QN_Bin", {{"QN_Bin", "/nowhere/bin"}, {"QN_Data", "/nowhere/data"}}, "/nowhere/data/n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedEnvironment variables;
        set_variables(variables, c.environment);
        EXPECT_EQ(finder().writable_file("n"), c.expected);
    }
}

}  // namespace
