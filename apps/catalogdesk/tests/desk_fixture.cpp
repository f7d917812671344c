/*
 * Moves the process into a temporary folder for the length of a test, so tests and desk name files
 * relative to it, and reads the active window through Win32 calls. Steps wait in looks_ until
 * run() plays them while the desk is up.
 */
#include "desk_fixture.h"

#include "host_classes.h"
#include "testing/tree_paths.h"
#include "testing/window_texts.h"

#include <windows.h>

DeskTest::DeskTest() {
    register_host_classes();
    environment.unset_prefixed("QN_");
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));
    std::filesystem::copy_file(qn::testing::build_path(STAGED_QNM), folder.path("catalogc.qnm"));
}

DeskTest::~DeskTest() {
    // Members are destroyed after this body, so the process has left `folder` by then.
    std::filesystem::current_path(previous_folder_);
}

void DeskTest::run(const std::vector<std::string>& arguments) {
    // The pointers lead into `arguments`, which outlives the desk.
    std::vector<const char*> argv{"catalogdesk"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    looks_.run([&] {
        CATALOGDESK desk(static_cast<int>(argv.size()), argv.data());
        desk.make();
    });
}

void DeskTest::look() {
    looks_.then([this] { seen.push_back(observe()); });
}

void DeskTest::then(std::function<void()> step) {
    looks_.then(std::move(step));
}

std::string DeskTest::title() {
    return window_text(GetActiveWindow());
}

std::vector<std::string> DeskTest::rows(int list_id, int column) {
    // Without a control of that id the handle is null and the count 0, so the result is empty and
    // one `observe` can serve several forms.
    const HWND list = GetDlgItem(GetActiveWindow(), list_id);
    std::vector<std::string> texts;
    for (int row = 0; row < SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row)
        texts.push_back(list_view_cell(list, row, column));
    return texts;
}

std::string DeskTest::text_of(int id) {
    return window_text(GetDlgItem(GetActiveWindow(), id));
}

bool DeskTest::is_enabled(int id) {
    return IsWindowEnabled(GetDlgItem(GetActiveWindow(), id)) != FALSE;
}

std::string DeskTest::joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& text : texts) all += (all.empty() ? "" : ",") + text;
    return all;
}
