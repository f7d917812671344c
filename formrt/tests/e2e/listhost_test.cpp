/*
 * Drives the C++ list host through its shop form and compares the one line it prints, which gives
 * the state of the shop after the form has closed. The fixture supplies a folder and starts the
 * program; a script edits or picks, and arguments set the shop's starting values. The
 * parameterized cases share one script that only accepts, so their differences come from the
 * arguments alone. Indices count from 1, and 0 means no selection.
 */
#include "testing/program_run.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ListHost : public ::testing::Test {
protected:
    // The arguments are added to the command line unquoted, so a value with a space would reach
    // the program as two arguments.
    ScriptedRun run(const std::string& script, const std::string& arguments = "") const {
        return run_scripted(folder.path(""), "'" + qn::testing::build_path(LISTHOST) + "' " + arguments, script);
    }

    // GoogleTest makes a new fixture for each test, so no test sees another's snapshot or files.
    TempFolder folder;
};

TEST_F(ListHost, EditsCellsInPlaceAndKeepsEverySelectionInStepWithTheShop) {
    // Has to be set before the run, because the host process takes its environment when it starts;
    // the script's "snapshot end" then leaves end.png in the folder.
    ScopedEnvironment environment;
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    const ScriptedRun done = run(
        "pick #100 \"ink\"\ndblclick #100 \"ink\" 1\ntype \"12\"\nkey Tab\nkey Up\nkey Tab\nkey Tab\nkey Tab\n"
        "pick #101 \"blue\"\npick #103 \"M\"\npick #103 \"L\"\npick #102 \"Fruit\"\nkey Right\npick #102 \"Pear\"\n"
        "snapshot end\npick_menu \"File/OK\"\n");
    EXPECT_EQ(done.status, 0);
    // Ink is row 2: its quantity goes from 10 to 12 and its ok from 0 to 1. Picking M and then L
    // adds up to marks=2,3, and held=0 says the runtime kept no global reference.
    EXPECT_THAT(done.output, ElementsAre("display=1 current=2 picked=ink qty=2,12,4 ok=1,1,1 tag=3 marks=2,3 "
                                         "chosen=Pear expanded=Fruit held=0"));
    EXPECT_TRUE(std::filesystem::exists(folder.path("end.png")));
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// The host's cleared indices select nothing, and nothing of an old selection is written back.
TEST_F(ListHost, ClearedIndicesLeaveNothingSelected) {
    const ScriptedRun done =
        run("pick #100 \"pad\"\npick #101 \"green\"\npick_menu \"File/Clear\"\npick_menu \"File/OK\"\n");
    EXPECT_EQ(done.status, 0);
    // Quantities and ok flags stay at 2,10,4 and 1,0,1, so clearing touches the selections and not
    // the rows.
    EXPECT_THAT(done.output, ElementsAre("display=1 current=0 picked= qty=2,10,4 ok=1,0,1 tag=0 marks= chosen= "
                                         "expanded= held=0"));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

struct StartCase {
    const char* name;
    const char* arguments;
    const char* output;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of StartCase;
// failures then show the case's name.
void PrintTo(const StartCase& start_case, std::ostream* os) { *os << start_case.name; }

class ListHostStarts : public ListHost, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ListHostStarts, ShowWhatTheShopHoldsAndWriteBackWhatShows) {
    const ScriptedRun done = run("pick_menu \"File/OK\"\n", GetParam().arguments);
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output, ElementsAre(GetParam().output));
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// An index beyond the items stays in the shop although nothing shows as selected, so current=9 and
// tag=5 come back. Marks and the chosen node are written back from what shows: 3,7,-1 becomes 3,
// and Zzz becomes empty.
const StartCase start_cases[] = {
    {"IndexBeyondTheItemsSelectsNone", "current=9 tag=5",
     "display=1 current=9 picked= qty=2,10,4 ok=1,0,1 tag=5 marks= chosen= expanded= held=0"},
    {"MarksOutsideTheListAreSkipped", "marks=3,7,-1",
     "display=1 current=1 picked=pen qty=2,10,4 ok=1,0,1 tag=0 marks=3 chosen= expanded= held=0"},
    {"ChosenNodeOpensItsPath", "chosen=Kale",
     "display=1 current=1 picked=pen qty=2,10,4 ok=1,0,1 tag=0 marks= chosen=Kale expanded=Veg held=0"},
    {"ChosenNodeOutsideTheTreeIsCleared", "chosen=Zzz",
     "display=1 current=1 picked=pen qty=2,10,4 ok=1,0,1 tag=0 marks= chosen= expanded= held=0"},
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Arguments, ListHostStarts, ::testing::ValuesIn(start_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The script is empty because the host returns 2 while reading its arguments, before it writes a
// base or shows a form.
TEST_F(ListHost, UnknownArgumentIsRefused) {
    const ScriptedRun done = run("", "colour=red");
    EXPECT_EQ(done.status, 2);
    EXPECT_THAT(done.errors, ElementsAre("listhost: no such attribute or value: colour=red"));
    EXPECT_THAT(done.output, IsEmpty());
}

}  // namespace
