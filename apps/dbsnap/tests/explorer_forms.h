#pragma once

#include "explorer_session.h"

#include "testing/scripted_looks.h"
#include "testing/scripted_user.h"
#include "testing/window_texts.h"

#include <corerun/corerun.hpp>

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// The main list and the pages, each found by a column only it has.
inline const char* const tables_list = "Type";
inline const char* const fields_page = "Eiffel Type";
inline const char* const indexes_page = "Column Name";

// dbsnap in this process, driven by the scripted user: the steps are queued first, then `run`
// takes them, ending with File/Exit. `look_at` notes what a list shows at its point of the steps.
class ExplorerForms : public ScriptedUser {
protected:
    void run() {
        win32::user::pick_menu("File/Exit");
        looks.run([this] { session.run(); });
    }
    // Connects with the string answered to the data-source dialog.
    static void connect(const std::string& connection) {
        win32::user::key("Ctrl+O");
        win32::user::answer_prompt(connection);
    }
    void look_at(const char* column_title) {
        looks.then([this, column_title] { seen.push_back(shown(column_title)); });
    }
    // The cells the list with the column shows in the active window.
    static Rows shown(const char* column_title) {
        const HWND list = list_view_with_column(GetActiveWindow(), column_title);
        return list ? list_view_rows(list) : Rows{{"no list"}};
    }

    // A routine of the explorer called through the host table, as a form calls it.
    void call(const char* routine, std::vector<jvalue> arguments = {}) {
        arguments.resize(4);
        JNIEnv* table = get_jni_table(0);
        const jobject self = session.handle();
        table->CallVoidMethodA(self, table->GetMethodID(table->GetObjectClass(self), routine, "()V"), arguments.data());
        EXPECT_FALSE(table->ExceptionCheck()) << routine;
        table->ExceptionClear();
    }
    jobject attribute(const char* name) {
        JNIEnv* table = get_jni_table(0);
        const jobject self = session.handle();
        return table->GetObjectField(self, table->GetFieldID(table->GetObjectClass(self), name, "I"));
    }

    ExplorerSession session;
    ScriptedLooks looks;
    std::vector<Rows> seen;
};
