/*
 * Runs Java host programs as separate processes under a script of clicks, keys and dialog answers,
 * then checks the exit status, the printed lines and what the JVM complained about. A test first
 * writes its form's base into a fresh TempFolder, then builds the command with java_command and
 * passes both folder and script to run_scripted. Script lines are answered in the order the
 * program opens its windows and dialogs, so a step added to a Java program needs its line at the
 * same place here. Printed lines are compared whole and in order.
 */
#include "order_form.h"
#include "person_form.h"
#include "shelf_form.h"
#include "shop_form.h"
#include "testing/program_run.h"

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

// The tests append "/name" to the folder themselves, so "/tmp/x/" has to become "/tmp/x" or the
// expected paths would hold two slashes. A lone "/" stays as it is.
std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Both streams are searched, since a complaint may land in either. Only the start of a line
// counts, so a program line that merely mentions a warning is not taken for one.
std::vector<std::string> jvm_complaints(const ScriptedRun& run) {
    std::vector<std::string> complaints;
    for (const auto* lines : {&run.output, &run.errors})
        for (const std::string& line : *lines)
            if (line.starts_with("WARNING") || line.starts_with("FATAL ERROR")) complaints.push_back(line);
    return complaints;
}

// The Java program's main class run as a user runs it, with the JVM's checks of every JNI call.
std::string java_command(const std::string& main_class, const std::string& arguments = "") {
    using qn::testing::build_path;
    // One class path with the jars of all the host programs serves every test here; the main class
    // alone picks the program.
    const std::string classes = build_path(RUNTIME_JAR) + ":" + build_path(TEST_CLASSES_JAR) + ":" +
                                build_path(ORDER_JAR) + ":" + build_path(PERSON_JAR) + ":" + build_path(SHOP_JAR) +
                                ":" + build_path(SHELF_JAR);
    // The single quotes keep paths with spaces whole in the shell. The arguments are pasted in as
    // they stand, so a caller quotes its own, as the order test does with its folder.
    return std::string("'") + JAVA + "' -Xcheck:jni -Djava.library.path='" + build_path(LOOMRUN_DIR) + "' -cp '" +
           classes + "' " + main_class + " " + arguments;
}

TEST(JavaOrder, ProgramShowsItsFormAndUsesTheNatives) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_order_base(folder.path("demo.Order.vlf"), {.class_name = "demo/Order", .java = true}));
    // The name with letters outside ASCII checks that a path comes back from the dialog unchanged;
    // a.txt and b.txt are later chosen by bare name, relative to the folder the program runs in.
    folder.write("Grüße.txt", "");
    folder.write("a.txt", "");
    folder.write("b.txt", "");
    // The first click meets the failing condition and its box is answered with OK; File/Ready
    // makes the condition hold, so the second click is accepted. The remaining lines answer the
    // dialogs the program opens after the form: one file, several files, a folder dialog left
    // without a choice, and two boxes answered NO.
    const std::string script = "click @100,50\nanswer_box OK\npick_menu \"File/Ready\"\nclick @100,50\n"
                               "choose_file \"" + here + "/Grüße.txt\"\nchoose_file a.txt b.txt\nchoose_folder\n"
                               "answer_box NO\nanswer_box NO\n";
    const ScriptedRun run = run_scripted(here, java_command("demo.OrderMain", "'" + here + "'"), script);

    EXPECT_EQ(run.status, 0);
    // The choose_folder line without a name gives null, and the 7 is IDNO, the answer to the box
    // with caption "c".
    EXPECT_THAT(run.output, ElementsAre("display=true accepted=true current=yes", "title length=10 asked=order.title",
                                        "open=" + here + "/Grüße.txt", "several=" + here + "|a.txt|b.txt",
                                        "folder=null", "box=7", "bitmap=0"));
    // Stops the test on another count, because the checks below index the boxes directly.
    ASSERT_EQ(run.boxes.size(), 3u);
    EXPECT_EQ(run.boxes[0].caption, "Validation Error");
    EXPECT_EQ(run.boxes[0].text, "Not ready");
    EXPECT_EQ(run.boxes[1].caption, "c");
    EXPECT_EQ(run.boxes[1].text, "t");
    // The doubled backslash matches a backslash and an n in the recorded text, not a real line
    // break. Only the start is compared, so the rest of the message is free to differ.
    EXPECT_THAT(run.boxes[2].text, StartsWith("Remove unknown resource file\\n \"x.vlf\""));
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

// Every native, called from a second thread while the form is shown, is refused with the
// runtime's exception; the form then goes on and is accepted on its own thread.
TEST(JavaOrder, EveryNativeCalledFromAnotherThreadThrowsAndChangesNothing) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_order_base(folder.path("demo.Order.vlf"), {.class_name = "demo/Order", .java = true}));
    // The order has to match the order in which the Java program makes its calls, as the output is
    // compared line by line. load_bitmap_from_dll stands twice and so accounts for two equal
    // lines.
    const char* const natives[] = {"init", "display", "display_only", "rt_accept", "rt_cancel", "rtSendMessage",
                                   "rtPostMessage", "rtSetIconic", "rtOpenIcon", "rt_setDefaultIcon", "rt_update",
                                   "rt_addResourceFile", "rt_removeResourceFile", "getMultipleOpenFname",
                                   "getOpenFname", "getOpenFnameWithDir", "getSaveFname", "browseFolderName",
                                   "internalMsgBox", "internalMsgBeep", "SendMsgToForegroundWindow",
                                   "load_bitmap_from_dll", "load_bitmap_from_dll"};
    std::vector<std::string> expected;
    for (const char* native : natives) {
        expected.push_back(std::string(native) + ": VLruntime." + native +
                           " must run on the runtime's thread, the thread that started it");
    }
    // The last line comes from the form's own thread: after all the refusals, File/Ready and
    // File/OK still work, which shows that the refused rt_accept and rt_cancel did not end the
    // form.
    expected.push_back("display=true ready=true accepted=true");

    const ScriptedRun run = run_scripted(here, java_command("demo.OffThreadMain"),
                                        "pick_menu \"File/Ready\"\npick_menu \"File/OK\"\n");

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, expected);
    EXPECT_THAT(run.boxes, IsEmpty());
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

// The runtime's file-name buffer holds 260 characters; a selection that needs more comes from
// what the dialog showed, in the same form: the folder, then the names, 0 bytes between them.
TEST(JavaFiles, SeveralFilesComeBackAsTheFolderAndTheNamesHoweverLong) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    // With 40 letters a name has 46 characters, so eight of them need 368 before the folder and
    // separators are counted. With 250 letters a single name has 256, and the folder takes its
    // path past 260.
    const auto long_name = [](char letter, std::size_t length) { return "Grüße-" + std::string(length, letter); };
    std::vector<std::string> eight_names;
    for (char letter = 'a'; letter < 'i'; ++letter) eight_names.push_back(long_name(letter, 40));
    // A single name that fits comes back as a full path with a slash, while a single name that
    // does not fit takes the folder-and-names form, with "|" standing for the separator in the
    // expected text.
    const struct {
        const char* what;
        std::vector<std::string> chosen;  // none: cancel
        std::string answer;
    } cases[] = {
        {"two names that fit", {"a.txt", "b.txt"}, here + "|a.txt|b.txt"},
        {"one name that fits", {"a.txt"}, here + "/a.txt"},
        {"eight names longer than the buffer", eight_names, here + "|" + [&] {
             // Joins the names with "|" between them and none in front, because the folder and its
             // own "|" are already written.
             std::string names;
             for (const std::string& name : eight_names) names += (names.empty() ? "" : "|") + name;
             return names;
         }()},
        {"one name whose path is longer than the buffer", {long_name('z', 250)}, here + "|" + long_name('z', 250)},
        {"a cancel", {}, "null"},
    };
    std::string script;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // A case adds one choose_file line and one expected line, so script and output stay in
        // step. The case without names leaves the bare command, which cancels the dialog.
        script += "choose_file";
        for (const std::string& name : c.chosen) script += " \"" + name + "\"";
        script += "\n";
        expected.push_back("several=" + c.answer);
    }

    const ScriptedRun run =
        run_scripted(here, java_command("demo.SeveralFilesMain", std::to_string(std::size(cases))), script);

    EXPECT_EQ(run.status, 0);
    // The loop below indexes the output by case, so a shorter output has to stop the test here;
    // the error stream is shown because it may hold the reason.
    ASSERT_EQ(run.output.size(), expected.size()) << testing::PrintToString(run.errors);
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(cases[index].what);
        EXPECT_EQ(run.output[index], expected[index]);
    }
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

// Up changes the picker reached by the first Tab, and "Ida" goes into the field reached by the
// second. The form is left with the Close button, not accepted, so display is false although both
// values have reached the Java object.
TEST(JavaPerson, PickerWritesTheCalendarAndThePageItsPartner) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_java_person_base(folder.path("demo.Person.vlf")));

    const ScriptedRun run = run_scripted(here, java_command("demo.PersonMain"),
                                        "key Tab\nkey Up\nkey Tab\ntype \"Ida\"\nclick \"Close\"\n");

    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, ElementsAre("display=false born=2004-03-16 14:30:00.000 partner=Ida"));
    EXPECT_THAT(run.boxes, IsEmpty());
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

// The list view, list boxes and tree of a Java host: arrays count from 0, a thousand rows each
// read in a frame of its own, a new int[] of the marks, children of another class than their
// parent.
TEST(JavaShop, SelectionsAndEditsReachTheJavaShop) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_shop_base(folder.path("demo.Shop.vlf"), true));
    // The same steps as the C++ list host's editing test, without the snapshot. Ink is the second
    // row, so it gives current=1 here and current=2 there; likewise blue gives tag 2 against 3,
    // and M with L gives marks 1,2 against 2,3.
    const std::string script =
        "pick #100 \"ink\"\ndblclick #100 \"ink\" 1\ntype \"12\"\nkey Tab\nkey Up\nkey Tab\nkey Tab\nkey Tab\n"
        "pick #101 \"blue\"\npick #103 \"M\"\npick #103 \"L\"\npick #102 \"Fruit\"\nkey Right\npick #102 \"Pear\"\n"
        "pick_menu \"File/OK\"\n";
    const ScriptedRun run = run_scripted(here, java_command("demo.ShopMain"), script);

    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output,
                ElementsAre("display=true current=1 tag=2 marks=1,2 chosen=Pear new_marks=true"));
    EXPECT_THAT(run.boxes, IsEmpty());
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

// The pointer moves one pixel from the press, then six, then over to 160,30 for the drop; Windows
// takes a press for a drag only beyond a small distance. Esc then closes the form, hence
// display=false.
TEST(JavaShelf, DropHandsOverTheDraggedItemItselfAndTheCanvasLearnsItsWindow) {
    TempFolder folder;
    const std::string here = without_trailing_slash(folder.path(""));
    ASSERT_TRUE(write_java_shelf_base(folder.path("demo.Shelf.vlf")));

    const ScriptedRun run =
        run_scripted(here, java_command("demo.ShelfMain"),
                     "mouse down @20,20\nmouse move @21,20\nmouse move @26,20\nmouse move @160,30\nmouse up\nkey Esc\n");

    EXPECT_EQ(run.status, 0);
    // Size and position are packed with the horizontal value in the low word: 0x00280078 is 120
    // wide and 40 high, and 0x003c000a is x 10, y 60. The same=true says the drop received the
    // dragged object itself, not an equal one.
    EXPECT_THAT(run.output, ElementsAre("canvas size 0x00280078 hwnd=set", "canvas move 0x003c000a", "started",
                                        "entered_source", "entered", "take apple same=true", "display=false"));
    EXPECT_THAT(run.boxes, IsEmpty());
    EXPECT_THAT(jvm_complaints(run), IsEmpty());
}

}  // namespace
