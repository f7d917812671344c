#pragma once

#include "catalogdesk.h"

#include "testing/scoped_environment.h"
#include "testing/scripted_looks.h"
#include "testing/scripted_user.h"
#include "testing/temp_folder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs catalogdesk in-process in a fresh current folder that holds catalogc's message file.
// look() queues a step at which what `observe` reads of the windows is written into `seen`.
class DeskTest : public ScriptedUser {
protected:
    DeskTest();
    ~DeskTest() override;

    // Runs the program with the arguments until its main form closes.
    void run(const std::vector<std::string>& arguments);
    // Records observe() once the steps queued so far have run.
    void look();
    // Runs the step once the steps queued so far have run, as another program would meanwhile.
    void then(std::function<void()> step);

    // What the active window shows: its title, the texts of column 0 of its list view of that
    // id, a control's text and state.
    static std::string title();
    static std::vector<std::string> rows(int list_id, int column = 0);
    static std::string text_of(int id);
    static bool is_enabled(int id);
    // The texts joined by commas.
    static std::string joined(const std::vector<std::string>& texts);

    TempFolder folder;
    ScopedEnvironment environment;
    std::function<std::string()> observe = [] { return title(); };
    std::vector<std::string> seen;

private:
    std::filesystem::path previous_folder_;
    ScriptedLooks looks_;
};
