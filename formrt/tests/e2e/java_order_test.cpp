/*
 * Runs the Java order program once, in a process of its own, and compares its printed lines, its
 * message boxes and the JVM's complaints with fixed expectations. The base and the files to choose
 * are written into a temporary folder first, and the script then drives the form and the dialogs
 * that follow it.
 */
#include "order_form.h"
#include "program_run.h"

#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Keeps the root "/" whole: the loop ends at one character, which also leaves an empty path alone.
std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Looks for lines that begin with the JVM's own markers, output first and then errors, so the
// result is grouped by stream rather than by time.
std::vector<std::string> jvm_complaints(const ProgramRun& run) {
    std::vector<std::string> complaints;
    for (const auto* lines : {&run.output, &run.errors})
        for (const std::string& line : *lines)
            if (line.starts_with("WARNING") || line.starts_with("FATAL ERROR")) complaints.push_back(line);
    return complaints;
}

TEST(JavaOrder, ProgramShowsItsFormAndUsesTheNatives) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_order_base(folder.path("demo.Order.vlf"), {.class_name = "demo/Order", .java = true}));
    folder.write("Grüße.txt", "");
    folder.write("a.txt", "");
    folder.write("b.txt", "");
    // Only the first click should raise the validation box; the second comes after File/Ready. A
    // missing answer line would shift the later answers onto the wrong dialogs.
    const std::string script = "click @100,50\nanswer_box OK\npick_menu \"File/Ready\"\nclick @100,50\n"
                               "choose_file \"" + here + "/Grüße.txt\"\nchoose_file a.txt b.txt\nchoose_folder\n"
                               "answer_box NO\nanswer_box NO\n";
    // -Xcheck:jni makes the JVM report wrong JNI use as text, which jvm_complaints looks for. The
    // folder is passed quoted as the program's one argument.
    const std::string command = std::string("'") + JAVA + "' -Xcheck:jni -Djava.library.path='" + qn::testing::build_path(LOOMRUN_DIR) +
                                "' -cp '" + qn::testing::build_path(RUNTIME_JAR) + ":" + qn::testing::build_path(TEST_CLASSES_JAR) + ":" +
                                qn::testing::build_path(ORDER_JAR) + "' demo.OrderMain '" + here + "'";

    const ProgramRun run = run_scripted(here, command, script);

    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, ElementsAre("display=true accepted=true current=yes", "title length=10 asked=order.title",
                                        "open=" + here + "/Grüße.txt", "several=" + here + "|a.txt|b.txt",
                                        "folder=null", "box=7", "bitmap=0"));
    // Must hold before boxes 0 to 2 are read below.
    ASSERT_EQ(run.boxes.size(), 3u);
    EXPECT_EQ(run.boxes[0].caption, "Validation Error");
    EXPECT_EQ(run.boxes[0].text, "Not ready");
    EXPECT_EQ(run.boxes[1].caption, "c");
    EXPECT_EQ(run.boxes[1].text, "t");
    EXPECT_THAT(run.boxes[2].text, StartsWith("Remove unknown resource file\\n \"x.vlf\""));
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

}  // namespace
