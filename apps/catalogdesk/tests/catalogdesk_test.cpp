/*
 * Drives the desk in-process through its forms and compares what the windows showed, and what the
 * files hold, with the expected texts. Each test first writes its files and queues user actions
 * mixed with look() calls; nothing is played until run(), which returns when the main form closes.
 * Every queue therefore has to end by closing the program, and has to answer each form that comes
 * up on the way. Looks append to `seen` in queue order, so the expected lists read as a history of
 * the windows.
 */
#include "desk_fixture.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
namespace user = win32::user;

// Control ids: 100 + position in the form's widget list.
enum MainForm { message_list = 106, edit_button = 107, remove_button = 108, count_edit = 112 };
// Ids repeat from form to form: 106 is the list of the main form but the name edit of the Add
// form. What an id reaches depends on which window is active at that step.
enum AddForm { code_edit = 104, name_edit = 106 };
enum ErrorForm { error_text = 101, error_list = 103 };
enum ModificationForm { text_edit = 107 };
enum GenerateForm { class_file_edit = 101, texts_file_edit = 103, generate_button = 104 };

// Stored as X3, X1, X2, so a list that shows X1, X2, X3 was sorted by the desk and not merely read
// in file order.
const std::string three_messages = "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C 100%% done\"\n";

// Replaces the text of the focused edit, which holds `length` characters.
void retype(std::size_t length, const std::string& text) {
    // The caret has to be at the end for Backspace to eat the whole text; too small a `length`
    // would leave the start of the old text in front of the new one.
    user::key("End");
    for (std::size_t n = 0; n < length; ++n) user::key("Backspace");
    if (!text.empty()) user::type(text);
}

bool is_save_enabled() {
    // Both the File menu and its Save item are found by position, 0 and 2, so this depends on the
    // order of the menu. A position without an item yields all bits set and so reads as disabled.
    const HMENU file = GetSubMenu(GetMenu(GetActiveWindow()), 0);
    return (GetMenuState(file, 2, MF_BYPOSITION) & MF_GRAYED) == 0;
}

using CatalogdeskForms = DeskTest;

TEST_F(CatalogdeskForms, SortsByEachOrderAndClearsTheSelection) {
    folder.write("p.mtf", three_messages);
    observe = [] {
        return title() + " [" + joined(rows(message_list)) + "] " + text_of(count_edit) +
               (is_enabled(edit_button) && is_enabled(remove_button) ? " selected" : "");
    };
    look();
    user::pick("#106", "X2");
    look();
    // By name a, b, c the codes run X1, X3, X2; by type error, information, warning they run X3,
    // X1, X2; by text A, B, C they run X1, X3, X2 again. None of these looks ends in "selected",
    // since sorting drops the pick.
    for (const char* order : {"Eiffel id", "type", "message", "code"}) {
        user::click(order);
        look();
    }
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"catalogc - p.mtf [X1,X2,X3] 3", "catalogc - p.mtf [X1,X2,X3] 3 selected",
                           "catalogc - p.mtf [X1,X3,X2] 3", "catalogc - p.mtf [X3,X1,X2] 3",
                           "catalogc - p.mtf [X1,X3,X2] 3", "catalogc - p.mtf [X1,X2,X3] 3"}));
    EXPECT_EQ(folder.entries(), (Texts{"catalogc.qnm", "p.mtf"})) << "nothing printed to catalogc.out";
}

TEST_F(CatalogdeskForms, MarksChangesInTheTitleUntilSavedAndNewForgetsTheFile) {
    folder.write("p.mtf", three_messages);
    observe = [] { return title() + " [" + joined(rows(message_list)) + "]"; };
    user::pick("#106", "X2");
    user::click("Remove");
    look();
    user::pick_menu("File/Save");
    look();
    user::pick_menu("File/New");
    look();
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"catalogc - p.mtf * [X1,X3]", "catalogc - p.mtf [X1,X3]", "catalogc - (UNKNOWN) []"}));
    // With X2 gone, "information" is still the longest type, so "error" keeps its padding of six
    // blanks.
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @information: \"A%N\"\n{X3} <b> @error      : \"B %1\"\n");
}

TEST_F(CatalogdeskForms, AddKeepsItsFormOpenOnEachRefusal) {
    folder.write("p.mtf", three_messages);
    observe = [] { return title() + " [" + joined(rows(error_list)) + "]"; };
    user::click("Add...");
    // Adding from the empty form is refused too, with an error form whose list has no rows.
    user::click("Add");
    look();
    user::click("OK");
    user::click("#104");
    user::type("X9");
    user::click("#106");
    user::type("a-b");
    user::click("Add");
    look();
    user::click("OK");
    user::click("#106");
    // The count is the length of "a-b". The new name is a valid identifier but belongs to X1, so
    // the refusal moves on to the next rule.
    retype(3, "a");
    user::click("Add");
    look();
    user::click("OK");
    user::click("#104");
    // One Backspace turns "X9" into "X", and "1" makes it X1, a code in use. The name becomes the
    // unused "z" so that the code alone is at fault.
    retype(1, "1");
    user::click("#106");
    retype(1, "z");
    user::click("Add");
    look();
    user::click("OK");
    // Codes that a saved project could not read back.
    user::click("#104");
    retype(2, "X}9");
    user::click("Add");
    look();
    user::click("OK");
    user::click("#104");
    retype(3, " X9");
    user::click("Add");
    look();
    user::click("OK");
    user::click("Cancel");
    // Exit needs no answer to a warning here, because the refused messages left the project
    // unchanged.
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"Error []", "Error [Error MT12: Message name 'a-b' is not an identifier.]",
                           "Error [Error MT6: Message name 'a' of code X9 is already used by code X1.]",
                           "Error [Error MT7: Code 'X1' is used twice.]",
                           "Error [Error MT19: Code 'X}9' of message 'z' cannot be saved: it is empty or holds '}', a "
                           "line break or an outer blank.]",
                           "Error [Error MT19: Code ' X9' of message 'z' cannot be saved: it is empty or holds '}', a "
                           "line break or an outer blank.]"}));
    EXPECT_EQ(folder.read("p.mtf"), three_messages) << "nothing was added";
}

TEST_F(CatalogdeskForms, WarningFormCancelKeepsTheProjectAndNoDropsIt) {
    folder.write("p.mtf", three_messages);
    observe = [] { return title() + " [" + joined(rows(message_list)) + "]"; };
    user::pick("#106", "X2");
    user::click("Remove");
    user::pick_menu("File/New");
    look();
    user::click("Cancel");
    look();
    // Cancel kept the change, so New raises the warning a second time; No then drops the change
    // without saving, and the file keeps its first text.
    user::pick_menu("File/New");
    user::click("No");
    look();
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"Warning []", "catalogc - p.mtf * [X1,X3]", "catalogc - (UNKNOWN) []"}));
    EXPECT_EQ(folder.read("p.mtf"), three_messages);
}

TEST_F(CatalogdeskForms, AFailedSaveFromTheWarningKeepsTheChanges) {
    std::filesystem::create_directory(folder.path("sub"));
    folder.write("sub/p.mtf", three_messages);
    observe = [this] {
        // The first look comes after the project was read and before the save, so the folder
        // vanishes in between. Removing it again at later looks does nothing.
        std::filesystem::remove_all(folder.path("sub"));
        return title() + " [" + joined(rows(message_list)) + joined(rows(error_list)) + "]";
    };
    user::pick("#106", "X2");
    user::click("Remove");
    look();
    user::pick_menu("File/New");
    // Yes asks for a save, which fails for want of the folder. New must then be abandoned, or the
    // removal of X2 would be lost.
    user::click("Yes");
    look();
    user::click("OK");
    look();
    // Closing the window raises the warning once more, which shows that the changes still count as
    // unsaved after the failure.
    user::close();
    look();
    user::click("No");
    run({"sub/p.mtf"});
    EXPECT_EQ(seen, (Texts{"catalogc - sub/p.mtf * [X1,X3]", "Error [Error MT1: Cannot create file 'sub/p.mtf': No such file or directory.]",
                           "catalogc - sub/p.mtf * [X1,X3]",
                           "Warning []"}));
}

TEST_F(CatalogdeskForms, OpenWithChangesDeclinedAndNoFileKeepsThemMarked) {
    folder.write("p.mtf", three_messages);
    observe = [] { return title() + " [" + joined(rows(message_list)) + "]"; };
    user::pick("#106", "X2");
    user::click("Remove");
    user::pick_menu("File/Open...");
    // No gives up the changes only in favour of another project. When the file choice then ends
    // without a name there is none, so the open project must stay, still marked.
    user::click("No");
    user::answer("choose_file", {});
    look();
    user::pick_menu("File/Exit");
    user::click("No");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"catalogc - p.mtf * [X1,X3]"}));
}

TEST_F(CatalogdeskForms, GenerateNeedsBothNamesAndBrowseRestoresTheDefault) {
    folder.write("p.mtf", three_messages);
    observe = [] {
        return title() + " " + text_of(class_file_edit) + " " + text_of(texts_file_edit) +
               (is_enabled(generate_button) ? " ready" : "");
    };
    user::pick_menu("Generate...");
    look();
    user::click("#101");
    // Ten is the length of the default name "msg_code.e".
    retype(10, "");
    look();
    // The button goes off only when the focus leaves the emptied edit: the look before this click
    // still finds it enabled, the one after it does not.
    user::click("#103");
    look();
    user::click("#106");
    // Browsing without choosing a file puts the default name back, and the button comes on again.
    user::answer("choose_file", {});
    look();
    user::click("Cancel");
    // The texts file takes its default from the project: p.msg for p.mtf, messages.msg for a
    // project without a file.
    user::pick_menu("File/New");
    user::pick_menu("Generate...");
    look();
    user::click("Cancel");
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"Generate messages msg_code.e p.msg ready", "Generate messages  p.msg ready",
                           "Generate messages  p.msg", "Generate messages msg_code.e p.msg ready",
                           "Generate messages msg_code.e messages.msg ready"}));
    EXPECT_EQ(folder.entries(), (Texts{"catalogc.qnm", "p.mtf"}));
}

TEST_F(CatalogdeskForms, ReportsStartFailuresThenShowsWhatWasRead) {
    // In each case `seen` lists the error forms in the order they appear and ends with the main
    // form.
    const struct {
        const char* label;
        Texts arguments;
        Texts seen;
    } cases[] = {
        {"two project files", {"p.mtf", "q.mtf"},
         {"Error [Error ARG5: The command line does not match the options of catalogc.]", "catalogc - (UNKNOWN) [] save off"}},
        {"a project with an error", {"bad.mtf"},
         {"Error [Error MT11: Type 'bogus' of message 'b' is not declared.]",
          "Error [Error MT11: Type 'bogus' of message 'b' is not declared.]", "catalogc - (UNKNOWN) [X1] save off"}},
        {"a missing project", {"none.mtf"},
         {"Error [Error MT1: Cannot open file 'none.mtf': No such file or directory.]", "Error [Error MT1: Cannot open file 'none.mtf': No such file or directory.]",
          "catalogc - (UNKNOWN) [] save off"}},
        {"a folder", {"sub"},
         {"Error [Error MT1: Cannot open file 'sub': Is a directory.]", "Error [Error MT1: Cannot open file 'sub': Is a directory.]",
          "catalogc - (UNKNOWN) [] save off"}},
        {"the form base option", {"-=other.vlf", "p.mtf"}, {"catalogc - p.mtf [X1,X2,X3] save on"}},
    };
    folder.write("p.mtf", three_messages);
    folder.write("q.mtf", three_messages);
    // The undeclared type in X2 stops the load there, so X1 is in the list and the sound X3 after
    // it is not.
    folder.write("bad.mtf", "{X1}<a>@error:\"A\"\n{X2}<b>@bogus:\"B\"\n{X3}<c>@error:\"C\"\n");
    std::filesystem::create_directory(folder.path("sub"));
    observe = [] {
        // Only a window with a menu reports the state of Save, so the error forms add nothing
        // here.
        return title() + " [" + joined(rows(message_list)) + joined(rows(error_list)) + "]" +
               (GetMenu(GetActiveWindow()) ? (is_save_enabled() ? " save on" : " save off") : "");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one fixture, and looks of an earlier case would otherwise stay in front
        // of these.
        seen.clear();
        // Every entry but the last is an error form to look at and close: three entries make two
        // rounds, and the look after the loop sees the main form.
        for (std::size_t shown = 1; shown < c.seen.size(); ++shown) {
            look();
            user::click("OK");
        }
        look();
        user::pick_menu("File/Exit");
        run(c.arguments);
        EXPECT_EQ(seen, c.seen);
    }
}

// The label above the list holds the whole text of the picked message; the first is picked when
// the form opens.
TEST_F(CatalogdeskForms, TheErrorFormOpensWithTheFirstMessagesTextAboveTheList) {
    // The wording of ARG5 comes from this file too, so without it that row ends after the code.
    std::filesystem::remove(folder.path("catalogc.qnm"));
    observe = [] { return text_of(error_text) + " [" + joined(rows(error_list)) + "]"; };
    look();
    user::click("OK");
    user::pick_menu("File/Exit");
    run({"p.mtf", "q.mtf"});
    EXPECT_EQ(seen, Texts{"Cannot read message file \"catalogc.qnm\". "
                          "[Cannot read message file \"catalogc.qnm\".,Error ARG5: ]"});
}

TEST_F(CatalogdeskForms, WithoutTheMessageFileListsTheHandlersWarning) {
    std::filesystem::remove(folder.path("catalogc.qnm"));
    folder.write("p.mtf", three_messages);
    observe = [] { return joined(rows(error_list)); };
    look();
    user::click("OK");
    user::pick_menu("File/Exit");
    // The same name given twice still counts as two project files and is refused like two
    // different ones.
    run({"p.mtf", "p.mtf"});
    EXPECT_EQ(seen, Texts{"Cannot read message file \"catalogc.qnm\".,Error ARG5: "});
}

TEST_F(CatalogdeskForms, CancelledSaveAsAndModificationWriteNothing) {
    folder.write("p.mtf", three_messages);
    user::pick("#106", "X1");
    user::click("Edit...");
    user::click("#107");
    user::type("zzz");
    user::advance_clock(2000);
    user::click("Cancel");
    // This save is the only one that reaches the file. It must not contain the cancelled "zzz",
    // and X2, removed only afterwards, must still be in it.
    user::pick_menu("File/Save");
    user::pick("#106", "X2");
    user::click("Remove");
    user::pick_menu("File/Save As...");
    user::answer("choose_file", {});
    user::pick_menu("File/Exit");
    user::click("No");
    run({"p.mtf"});
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @information: \"A%N\"\n{X2} <c> @warning    : \"C 100%% done\"\n"
                                    "{X3} <b> @error      : \"B %1\"\n");
}

TEST_F(CatalogdeskForms, ModificationAndRemoveThenAddKeepEscapes) {
    folder.write("p.mtf", "{X1}<a>@error:\"50%%N\"\n{X2}<b>@error:\"B\"\n");
    user::pick("#106", "X1");
    user::click("Remove");
    // The Add form holds the message just removed, so clicking Add at once must restore it with
    // "50%%N" neither escaped again nor unescaped.
    user::click("Add...");
    user::click("Add");
    user::pick("#106", "X2");
    user::click("Edit...");
    user::pick("#106", "warning");
    user::click("#107");
    user::key("End");
    // The modification form takes plain text, so "%N" is two ordinary characters here and is saved
    // as "%%N".
    user::type("%N");
    user::click("Accept");
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @error  : \"50%%N\"\n{X2} <b> @warning: \"B%%N\"\n");
}

TEST_F(CatalogdeskForms, DeclaredTypesSurviveSaveAndReopen) {
    folder.write("p.mtf", "<alert>(Alert)\n{X1}<a>@alert:\"A\"\n");
    observe = [] { return title() + " [" + joined(rows(message_list, 2)) + "]"; };
    user::pick_menu("File/Save");
    user::pick_menu("File/Open...");
    // The project was opened by its bare name and is reopened by its full path, so the path in the
    // title proves that the second load took place.
    user::choose_file(folder.path("p.mtf"));
    look();
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"catalogc - " + folder.path("p.mtf") + " [alert]"}));
    EXPECT_EQ(folder.read("p.mtf"), "<alert>(Alert)\n{X1} <a> @alert: \"A\"\n");
}

TEST_F(CatalogdeskForms, AnUnwritableTextsFileClosesTheGenerateFormAndKeepsTheOldFiles) {
    folder.write("p.mtf", three_messages);
    folder.write("msg_code.e", "old class\n");
    observe = [] { return title() + " [" + joined(rows(error_list)) + "]"; };
    user::pick_menu("Generate...");
    user::click("#103");
    // Five is the length of "p.msg". The folder "nowhere" does not exist, so the texts file fails,
    // and msg_code.e must then keep its old content as well.
    retype(5, "nowhere/p.msg");
    user::click("Generate");
    look();
    user::click("OK");
    look();
    user::pick_menu("File/Exit");
    run({"p.mtf"});
    EXPECT_EQ(seen, (Texts{"Error [Error MT1: Cannot create file 'nowhere/p.msg': No such file or directory.]", "catalogc - p.mtf []"}));
    EXPECT_EQ(folder.read("msg_code.e"), "old class\n");
}

}  // namespace
