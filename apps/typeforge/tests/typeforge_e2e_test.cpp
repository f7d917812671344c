/*
 * Starts the built wizard program with a script of clicks, keys and typed text, then judges it
 * from outside: exit status, message boxes, error lines, written files and window pictures. Each
 * test works in its own temporary folder, which is also where the program is started, so relative
 * project paths land there. One derived fixture points the program at the staged tool set and runs
 * the bundled demo script, whole or altered; the other uses templates that print the values they
 * receive. Environment settings and prepared files must be in place before run(), because the
 * program reads them while it runs.
 */
#include "testing/png_image.h"
#include "testing/program_run.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"
#include "typeforge_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Binary mode keeps the line ends as they are on disk, which the comparisons depend on. A file
// that cannot be opened gives an empty string, not an error.
std::string bytes_of(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Maps each file name to its content. The map sorts by character code, whatever order the folder
// is read in, so capitals come first: MAIN.e stands before cluster.bat in the expected lists. A
// missing folder throws.
std::map<std::string, std::string> files_in(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = bytes_of(entry.path().string());
    return files;
}

// The names come out in the map's sorted order, so callers can compare them with an ordered list.
std::vector<std::string> names_of(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

// Rejects a line feed without a carriage return before it, and text that does not end in a full
// line end. "a\r\nb\n" fails in the loop, "a\r\nb" at the return, and so does an empty file.
bool crlf_only(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    return bytes.ends_with("\r\n");
}

std::string crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The size of a captioned popup window around a client area.
SIZE window_size(int width, int height) {
    // AdjustWindowRect grows the client rectangle outwards, so left and top can become negative;
    // the size is therefore the difference of the edges and not simply right and bottom.
    RECT area{0, 0, width, height};
    AdjustWindowRect(&area, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE);
    return {area.right - area.left, area.bottom - area.top};
}

// Must match one whole entry of the run's error output letter for letter, including the spelling
// the program shows.
const std::string success_box =
    "box \"Project Wisard\" 0x12040: The project temlate was successfuly generated. -> OK";

// typeforge started in a fresh folder, as a user's shell starts it.
class Typeforge : public ::testing::Test {
protected:
    // The program path is quoted so that a blank in the build folder does not split the command.
    ScriptedRun run(const std::string& script) const {
        return run_scripted(folder.path(""), "'" + qn::testing::build_path(TYPEFORGE) + "'", script);
    }

    // The project page with the name typed over the proposed one, and the path typed or left.
    static std::string project_page(const std::string& name, const std::string& path) {
        // Clicks the proposed name, then moves the focus out and back in with Shift+Tab and Tab,
        // so that the typed name replaces the text instead of being added to it. An empty path
        // types nothing and leaves the proposed one. The last Tab takes the focus out of the path
        // field.
        return "click \"Next >>\"\nclick \"New_Project\"\nkey Shift+Tab\nkey Tab\ntype \"" + name +
               "\"\nkey Tab\ntype \"" + path + "\"\nkey Tab\n";
    }

    TempFolder folder;
};

// Without its templates the wizard could generate nothing: it says so once and does not start.
TEST_F(Typeforge, MissingTemplateFolderIsShownOnceBeforeTheWizard) {
    // The bin folder exists but has nothing in it, so only the template folder is missing.
    std::filesystem::create_directories(folder.path("bin"));
    ScopedEnvironment environment;
    environment.set("QN_BIN", folder.path("bin").c_str());
    const ScriptedRun done = run("answer_box OK\n");
    EXPECT_EQ(done.status, 1);
    // Exactly one box must appear; the script also holds just one answer.
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "Project Wisard");
    EXPECT_EQ(done.boxes[0].text, "The wizard's templates are not found: there is no folder '" + folder.path("bin") +
                                      "/template/platform/win32/com'. Set QN_BIN to the bin folder of the tool set.");
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// The staged environment with the bundled script, as scripts/run starts it.
class TypeforgeDemo : public Typeforge {
protected:
    // The base class part is already built, so the temporary folder can be used here. Registry and
    // snapshots are placed inside it, which keeps each test's registry data and pictures apart
    // from the others'.
    TypeforgeDemo() {
        const std::string quillon = qn::testing::build_path(STAGED_QUILLON);
        environment.set("QN_BIN", (quillon + "/bin").c_str());
        environment.set("QN_LIB", (quillon + "/lib").c_str());
        environment.set("WIN32_REGISTRY_DIR", folder.path("registry").c_str());
        environment.set("WIN32_SNAPSHOT_DIR", folder.path("snapshots").c_str());
        std::filesystem::create_directories(folder.path("snapshots"));
        std::filesystem::create_directories(folder.path("registry"));
    }

    // Belongs to the derived class, so it is destroyed before the temporary folder that its
    // settings point into.
    ScopedEnvironment environment;
};

TEST_F(TypeforgeDemo, BundledScriptGeneratesTheDemoServer) {
    const std::string script = bytes_of(qn::testing::source_path(DEMO_SCRIPT));
    const ScriptedRun done = run(script);
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(success_box));
    EXPECT_THAT(corerun_reports(done), IsEmpty());

    const auto files = files_in(folder.path("Demo"));
    EXPECT_THAT(names_of(files), ElementsAre("CDemo.e", "Demo.reg", "MAIN.e", "XLNK_IDemo.e", "cluster.bat", "debug.esd",
                                             "final.esd"));
    for (const auto& [name, bytes] : files) EXPECT_TRUE(crlf_only(bytes)) << name;
    EXPECT_EQ(files.at("cluster.bat"),
              crlf({"@echo Writing Predefined GUIDs to the Registry...", "@regedit /s Demo.reg", "@echo Ok."}));
    // Counts line feeds, which equals the number of lines because the loop above has shown that
    // each file ends in a full line end.
    EXPECT_EQ(std::count(files.at("Demo.reg").begin(), files.at("Demo.reg").end(), '\n'), 13);
    const std::string& interface = files.at("XLNK_IDemo.e");
    const std::size_t get = interface.find("get_Color (Color_:");
    const std::size_t put = interface.find("put_Color (Color_:");
    // Both searches need their own check: a missing put_Color would give npos, the largest value,
    // and the order comparison after it would still pass.
    EXPECT_NE(get, std::string::npos);
    EXPECT_NE(put, std::string::npos);
    EXPECT_LT(get, put);
    EXPECT_THAT(files.at("debug.esd"), HasSubstr("\"" + folder.path("Demo") + "\""));
    EXPECT_THAT(files.at("debug.esd"), HasSubstr("$QN_Lib/platform/win32/com/xlnk"));
    EXPECT_FALSE(std::filesystem::exists(folder.path("typeforge.out")));

    // These names are given by the snapshot commands of the bundled script, so the list has to
    // change along with it.
    for (const char* page : {"start", "project", "root", "category", "coclass", "interface-1", "property", "cotype",
                             "interface-2", "coclass-base", "coclass-interfaces", "coclass-registry", "coclasses",
                             "generating"})
        EXPECT_TRUE(std::filesystem::exists(folder.path("snapshots/" + std::string(page) + ".png"))) << page;
    const Png start = read_png(folder.path("snapshots/start.png"));
    const SIZE start_window = window_size(370, 304);
    EXPECT_EQ(start.width, start_window.cx);
    EXPECT_EQ(start.height, start_window.cy);
    // The picture's gold gear shows; its magenta corners let the page show through.
    bool has_key_colour = false;
    // Both flags are gathered over the whole picture, since one test needs a colour to be found
    // somewhere and the other needs it to be nowhere.
    bool has_gear = false;
    for (int y = 0; y < start.height; ++y) {
        for (int x = 0; x < start.width; ++x) {
            has_key_colour = has_key_colour || start.at(x, y) == RGB(255, 0, 255);
            has_gear = has_gear || start.at(x, y) == RGB(250, 220, 90);
        }
    }
    EXPECT_FALSE(has_key_colour);
    EXPECT_TRUE(has_gear);
    // The project page opens, a click in the name selects its text as the page's edits do on
    // activation, and Shift+Tab takes the focus to Help: each shows in the step's picture.
    const Png opened = read_png(folder.path("snapshots/step-0003.png"));
    // The step numbers are tied to the opening commands of the bundled script, so changing its
    // start can call for other numbers here.
    const Png named = read_png(folder.path("snapshots/step-0004.png"));
    const Png left = read_png(folder.path("snapshots/step-0005.png"));
    // Counts the pixels in the system's selection colour. The checks below compare counts with
    // each other, not with fixed figures, so other highlighted spots on the page and font
    // differences do not matter.
    const auto highlighted = [](const Png& png) {
        int count = 0;
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x) count += png.at(x, y) == GetSysColor(COLOR_HIGHLIGHT);
        }
        return count;
    };
    EXPECT_GT(highlighted(named), highlighted(opened)) << "the name's text is selected";
    EXPECT_LT(highlighted(left), highlighted(named)) << "the name without the focus hides its selection";
    EXPECT_NE(left.rgb, opened.rgb) << "Help shows the focus";
    const Png generating = read_png(folder.path("snapshots/generating.png"));
    const SIZE page_window = window_size(420, 320);
    EXPECT_EQ(generating.width, page_window.cx);
    EXPECT_EQ(generating.height, page_window.cy);

    // Generates again over the existing project folder. Only the names are compared, so the
    // contents may differ between runs, but no file may be added or lost.
    const ScriptedRun again = run(script);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(names_of(files_in(folder.path("Demo"))), names_of(files));
}

TEST_F(TypeforgeDemo, ProjectPageAcceptedTwiceKeepsOneLibraryCluster) {
    std::string script = bytes_of(qn::testing::source_path(DEMO_SCRIPT));
    const std::string root_page = "snapshot root\n";
    // Inserts a step back and forward right after the root page's snapshot, which makes the
    // program accept the project page a second time. The bundled script must contain that snapshot
    // line.
    script.insert(script.find(root_page) + root_page.size(), "click \"<<Back\"\nclick \"Next >>\"\n");
    const ScriptedRun done = run(script);
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(success_box));
    const std::string esd = bytes_of(folder.path("Demo/debug.esd"));
    const std::string xlnk = "$QN_Lib/platform/win32/com/xlnk";
    // The first and the last occurrence being the same means there is at most one. Both would be
    // npos if the text were absent, which the next check rules out.
    EXPECT_EQ(esd.find(xlnk), esd.rfind(xlnk));
    EXPECT_NE(esd.find(xlnk), std::string::npos);
}

TEST_F(TypeforgeDemo, EnterOpensTheProjectPageAndEscapeEndsTheRun) {
    // Enter has to act as the start page's "Next >>", as no click is scripted. Esc then ends the
    // run normally, with status 0 and no box, and leaves no project folder behind.
    const ScriptedRun done = run("key Enter\nsnapshot project\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.boxes, IsEmpty());
    const Png project = read_png(folder.path("snapshots/project.png"));
    EXPECT_EQ(project.width, window_size(420, 320).cx);
    EXPECT_FALSE(std::filesystem::exists(folder.path("New Project")));
}

TEST_F(TypeforgeDemo, NameThatIsNoIdentifierKeepsNextDisabled) {
    // The hyphen makes the name invalid, whereas the blank in "My Project" is accepted by the
    // console tests and becomes My_Project. Clicking the disabled button stops the script, which
    // shows as status 3.
    const ScriptedRun done = run(project_page("My-Project", "P") + "click \"Next >>\"\n");
    EXPECT_EQ(done.status, 3);
    EXPECT_THAT(done.errors, Contains(HasSubstr("\"Next >>\" is disabled")));
    EXPECT_FALSE(std::filesystem::exists(folder.path("P")));
}

TEST_F(TypeforgeDemo, HelpStartsTheViewerWithTheDocumentAsOneArgument) {
    std::filesystem::create_directories(folder.path("viewer"));
    folder.write("viewer/fakeviewer", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + folder.path("viewer.part") +
                                          "\"\nmv \"" + folder.path("viewer.part") + "\" \"" + folder.path("viewer.log") + "\"\n",
                 0755);
    environment.set("PATH", (folder.path("viewer") + ":" + std::getenv("PATH")).c_str());
    // Registers the viewer in two steps: the extension .htm leads to htmlfile, whose open command
    // names the program. The stream is a temporary, so the file is closed and complete before the
    // run starts.
    std::ofstream(folder.path("registry/html.reg"))
        << "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n"
        << "[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\n@=\"fakeviewer -new %1\"\n";
    const ScriptedRun done = run("click \"Next >>\"\nclick \"Help\"\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    // The viewer is a process of its own and may finish after the wizard. The wait lasts up to 500
    // times 10 ms, about five seconds, and ends as soon as the log exists.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(folder.path("viewer.log")); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string document = qn::testing::build_path(STAGED_QUILLON) + "/bin/../doc/qn/tools/typeforge/new project.htm";
    // The document's name contains a blank, so passing it unquoted would give two lines. The log
    // must hold the document alone, without the -new of the registered command.
    EXPECT_EQ(bytes_of(folder.path("viewer.log")), document + "\n");
}

TEST_F(TypeforgeDemo, NewInterfaceNamedLikeAnAvailableOneIsNotGenerated) {
    const std::string script = bytes_of(qn::testing::source_path(DEMO_SCRIPT));
    // Keeps the bundled script up to the point where it opens the Interfaces tab; the test's own
    // steps take over from there and must bring the run to its end, including the answer to the
    // final box.
    const std::string until_tabs = script.substr(0, script.find("pick \"CoClass\" \"Interfaces\""));
    const ScriptedRun done =
        run(until_tabs + "pick \"CoClass\" \"Interfaces\"\nclick \"Add...\"\nclick \"Add new...\"\n"
                         "pick \"Interface\" \"Interface\"\nclick \"IDemo1\"\nkey Shift+Tab\nkey Tab\ntype \"IUnknown\"\n"
                         "key Tab\nclick \"Ok\"\nclick \"Ok\"\nclick \"Next>>\"\nclick \"Next >>\"\nclick \"Generate\"\n"
                         "answer_box OK\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(success_box));
    // The new interface was renamed from IDemo1 to IUnknown, and the files are the same seven as
    // in the plain demo: there is none for IUnknown.
    EXPECT_THAT(names_of(files_in(folder.path("Demo"))),
                ElementsAre("CDemo.e", "Demo.reg", "MAIN.e", "XLNK_IDemo.e", "cluster.bat", "debug.esd", "final.esd"));
}

TEST_F(TypeforgeDemo, InterfaceAddedInACancelledChangeDialogStaysWithTheCoclass) {
    const std::string script = bytes_of(qn::testing::source_path(DEMO_SCRIPT));
    // Stops before the script moves on to the generating page, so that the class can be changed
    // from the list of coclasses first.
    const std::string until_coclasses = script.substr(0, script.find("click \"Next >>\"\nsnapshot generating"));
    const ScriptedRun done = run(until_coclasses +
                                "pick \"CoClasses\" \"CDemo\"\nclick \"Change...\"\npick \"CoClass\" \"Interfaces\"\n"
                                "click \"Add...\"\npick \"Interfaces\" \"IDispatch\"\nclick \"Ok\"\nclick \"Cancel\"\n"
                                "click \"Next >>\"\nclick \"Generate\"\nanswer_box OK\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(success_box));
    // Cancel closes the change dialog but does not take back the interface confirmed with Ok in
    // the inner dialog, so the generated class still lists it on a line of its own.
    EXPECT_THAT(bytes_of(folder.path("Demo/CDemo.e")), HasSubstr("\tXLNK_IDISPATCH\r\n"));
}

// The fixture templates print what they get, so the files show every value byte for byte.
class TypeforgeConsole : public Typeforge {
protected:
    TypeforgeConsole() { tree.environment.set("WIN32_SNAPSHOT_DIR", nullptr); }

    // Leads from the start page to the generating page, leaving only "Generate" to be clicked. The
    // two button labels differ by a blank: "Next >>" is on the project page and "Next>>" on the
    // root class page. The path is the relative "P", so it falls inside the test's folder.
    std::string console_page(const std::string& name) const {
        return project_page(name, "P") + "click \"EXE Console\"\npick \"Libraries\" \"xlnk\"\nclick \"Next >>\"\n"
                                         "click \"Next>>\"\n";
    }

    TypeforgeTree tree;
};

TEST_F(TypeforgeConsole, ConsoleProgramGetsItsRootClassAndProjectFiles) {
    // Lies in the template tree and not in the start folder, so files written to the typed path
    // "P" would show up in a different place.
    const std::string chosen = tree.path("T/P");
    std::filesystem::create_directories(chosen);
    // Back on the project page, the browser's choice replaces the typed path; a cancelled one keeps it.
    const ScriptedRun done =
        run(console_page("My Project") + "click \"<<Back\"\nclick \"<<Back\"\nclick \"Browse...\"\nchoose_folder\n" +
            "click \"Browse...\"\nchoose_folder \"" + chosen +
            "\"\nclick \"Next >>\"\nclick \"Next>>\"\nclick \"Generate\"\nanswer_box OK\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(success_box));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
    // The cluster value ends with a line break of its own, so the closing bracket stands alone on
    // the next line; hence the two crlf() calls, the first ending inside the brackets. The typed
    // "My Project" appears as My_Project throughout.
    const std::string esd_values = crlf({"EXE_NAME=[My_Project]", "ROOT_NAME=[MAIN]", "CREATOR=[make]",
                                         "PRJ_NAME=[My_Project]", "CLUSTERS=[CL My_Project " + chosen}) +
                                   crlf({"]", "CALBACK=[]", "TARGET=[exe console]"});
    const std::map<std::string, std::string> expected{
        {"MAIN.e", crlf({"root_e", "ROOT_NAME=[MAIN]", "CREATOR=[make]", "FILE_NAME=[MAIN.e]"})},
        {"debug.esd", "debug_esd\r\n" + esd_values},
        {"final.esd", "final_esd\r\n" + esd_values},
    };
    // Compares names and contents together, so an extra file fails the test as surely as a wrong
    // byte.
    EXPECT_EQ(files_in(chosen), expected);
    EXPECT_FALSE(std::filesystem::exists(folder.path("P")));
}

TEST_F(TypeforgeConsole, RootClassMovedToALibraryClusterStaysInItsOwn) {
    const ScriptedRun done = run(project_page("My Project", "P") +
                                "click \"EXE Console\"\npick \"Libraries\" \"tarn\"\nclick \"Next >>\"\n"
                                "click \"Change...\"\npick \"Clusters\" \"tarn\"\nclick \"Ok\"\nclick \"Next>>\"\n"
                                "click \"Generate\"\nanswer_box OK\n");
    EXPECT_EQ(done.status, 0);
    // The root class was assigned to the tarn cluster in the Change dialog, yet MAIN.e must still
    // be written to the project's own folder.
    EXPECT_THAT(names_of(files_in(folder.path("P"))), ElementsAre("MAIN.e", "debug.esd", "final.esd"));
}

// The folder that cannot be made is told once, absolute, with the system's reason.
TEST_F(TypeforgeConsole, FilesThatCannotBeWrittenAreShownAndEndTheRunWithStatusOne) {
    // A plain file occupies the project folder's name, so the folder cannot be created, which
    // leads to the "Not a directory" reason below.
    folder.write("P", "a file where the project folder should be");
    const ScriptedRun done = run(console_page("My Project") + "click \"Generate\"\nanswer_box OK\n");
    EXPECT_EQ(done.status, 1);
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "Project Wisard");
    const std::string told = "Error TFG 0109: Cannot create folder '" + folder.path("P") + "': Not a directory.";
    // Equal first and last positions allow one occurrence or none; the next check makes sure that
    // there is one.
    EXPECT_EQ(done.boxes[0].text.find(told), done.boxes[0].text.rfind(told)) << done.boxes[0].text;
    EXPECT_THAT(done.boxes[0].text, HasSubstr(told));
    EXPECT_THAT(done.errors, Contains(HasSubstr("box \"Project Wisard\" 0x12010: Error TFG 0109: ")));
}

}  // namespace
