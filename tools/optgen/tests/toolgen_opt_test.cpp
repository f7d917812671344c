/*
 * Runs the built toolgen program through the shell in a temporary folder and checks its exit code,
 * its error text and the files it leaves. Status 1 stands for a description that cannot be used,
 * status 2 for a wrong number of arguments.
 */
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs toolgen in `folder`; gives its exit code, its standard error in `errors`.
int run_toolgen(const TempFolder& folder, const std::string& arguments, std::string& errors) {
    // The quotes keep a folder or program path with blanks in one piece, while arguments stays
    // unquoted so that the shell splits it into words. The redirection follows the cd, so stderr
    // is created inside the folder.
    const std::string command = "cd '" + folder.path("") + "' && '" + qn::testing::build_path(TOOLGEN) + "' " + arguments + " 2>stderr";
    const int status = std::system(command.c_str());
    errors = folder.read("stderr");
    // std::system returns a wait status, not the exit code; -1 marks a program that did not exit
    // normally, which no expected code equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolgenOpt, FailsWithTheCodeOfADescriptionErrorAndWritesNothing) {
    // The parser's errors appear with their OG code. Names such as int, std and a__b get a message
    // of their own, because they are refused as C++ member names.
    const struct {
        const char* label;
        std::string description;
        std::string errors;
    } cases[] = {
        {"reserved name", "arguments\narg : simple_switch \"x\"", "toolgen opt: OG8 (arg, 2)\n"},
        {"missing colon", "arguments\na simple_switch \"x\"", "toolgen opt: OG2 (:, 3, 2)\n"},
        {"once switch without type", "arguments\na : once_switch \"x\"", "toolgen opt: OG7 (, ONCE_SWITCH \"x\", a)\n"},
        {"empty description", "", "toolgen opt: OG11 ()\n"},
        {"Eiffel keyword", "arguments\nclass : simple_switch \"x\"", "toolgen opt: OG8 (class, 2)\n"},
        {"C++ keyword", "arguments\nint : simple_switch \"x\"", "toolgen opt: 'int' cannot name a member of the class\n"},
        {"member of the class", "arguments\nstd : simple_switch \"x\"",
         "toolgen opt: 'std' cannot name a member of the class\n"},
        {"double underscore", "arguments\na__b : simple_switch \"x\"",
         "toolgen opt: 'a__b' cannot name a member of the class\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.write("p.opt", c.description);
        std::string errors;
        EXPECT_EQ(run_toolgen(folder, "opt p.opt options_server.h", errors), 1);
        EXPECT_EQ(errors, c.errors);
        // The stderr file comes from the redirection, so this list proves that no options_server.h
        // was written.
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"p.opt", "stderr"}));
    }
}

TEST(ToolgenOpt, RefusesMissingDescriptionsAndWrongArguments) {
    TempFolder folder;
    std::string errors;
    EXPECT_EQ(run_toolgen(folder, "opt missing.opt options_server.h", errors), 1);
    EXPECT_EQ(errors, "toolgen opt: OG1 (missing.opt, open, No such file or directory)\n");
    EXPECT_EQ(run_toolgen(folder, "opt missing.opt", errors), 2);
    // The missing output name is noticed before the description is opened, otherwise OG1 would be
    // told here too.
    EXPECT_EQ(errors, "usage: toolgen opt <description.opt> <options_server.h>\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"stderr"}));
}

}  // namespace
