#include "desk_fixture.h"

#include "host_classes.h"
#include "testing/tree_paths.h"

#include <commctrl.h>
#include <windows.h>

#include "text/utf.h"

namespace {

constexpr unsigned look_interval = 1000;
std::function<void()> on_tick;

void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    if (on_tick) on_tick();
}

std::string window_text(HWND window) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text::utf16_to_utf8(text);
}

}  // namespace

DeskTest::DeskTest() {
    register_host_classes();
    environment.unset_prefixed("QN_");
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));
    std::filesystem::copy_file(qn::testing::build_path(STAGED_QNM), folder.path("catalogc.qnm"));
    on_tick = [this] { seen.push_back(observe()); };
}

DeskTest::~DeskTest() {
    on_tick = nullptr;
    std::filesystem::current_path(previous_folder_);
}

void DeskTest::run(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"catalogdesk"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    const UINT_PTR timer = SetTimer(nullptr, 0, look_interval, tick);
    {
        CATALOGDESK desk(static_cast<int>(argv.size()), argv.data());
        desk.make();
    }
    KillTimer(nullptr, timer);
}

void DeskTest::look() {
    win32::user::advance_clock(look_interval);
}

std::string DeskTest::title() {
    return window_text(GetActiveWindow());
}

std::vector<std::string> DeskTest::rows(int list_id, int column) {
    const HWND list = GetDlgItem(GetActiveWindow(), list_id);
    std::vector<std::string> texts;
    const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        char16_t buffer[256] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = reinterpret_cast<LPWSTR>(buffer);
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        texts.push_back(text::utf16_to_utf8(buffer));
    }
    return texts;
}

std::string DeskTest::text_of(int id) {
    return window_text(GetDlgItem(GetActiveWindow(), id));
}

bool DeskTest::is_enabled(int id) {
    return IsWindowEnabled(GetDlgItem(GetActiveWindow(), id)) != FALSE;
}
