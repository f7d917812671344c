/*
 * Implements the routines a form calls by name: register_demo_page ties each name to a method, of
 * which four open a system dialog and print its outcome, while next and quit go straight to the
 * inherited accept and cancel. The picture loads its bitmap once, when constructed, from the
 * running program's own file, and on_paint only draws it.
 */
#include "demo_page.h"

#include <formhost/host_classes.h>
#include <formhost/vl_windows_system.h>

#include <corerun/corerun.hpp>
#include <text/utf.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t picture_id = 1;
constexpr COLORREF key = RGB(255, 0, 255);
constexpr int picture_offset = 4;

const std::vector<std::string> descriptions = {"SQL Query Files (*.sql)", "All files (*.*)"};
const std::vector<std::string> patterns = {"*.sql", "*.*"};

std::string own_path() {
    // GetModuleFileNameW returns the length without the terminating null, so the second resize
    // trims the 4096-unit buffer to the path alone.
    std::u16string path(4096, u'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return text::utf16_to_utf8(path);
}

void print(const char* what, const std::optional<std::string>& chosen) {
    std::printf("%s=%s\n", what, chosen ? chosen->c_str() : "void");
}

HWND window_of(std::int32_t handle) {
    // Going through the unsigned type zero-extends the handle: in a 64-bit build -1 becomes
    // 0xFFFFFFFF, not a value with all 64 bits set.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle)));
}

}  // namespace

PICTURE::PICTURE() { bitmap.load_from_dll_i(own_path(), picture_id); }

void PICTURE::on_paint(HWND, HDC dc) { bitmap.draw_transparent(dc, picture_offset, picture_offset, key); }

void PICTURE::on_rbuttondown(HWND, const VL_POINT&) { error().raise("no menu on the picture"); }

void DEMO_PAGE::open() { print("open", sys().open_select_file("Open SQL script", 1, descriptions, patterns)); }

void DEMO_PAGE::save() { print("save", sys().save_select_file("Save as", "out", 1, descriptions, patterns)); }

void DEMO_PAGE::folder() {
    print("folder", sys().get_browse_folder_name(window_of(sys_id), "Select Directory",
                                                 std::filesystem::current_path().string(),
                                                 VL_WINDOWS_SYSTEM::bif_const().bif_returnonlyfsdirs));
}

void DEMO_PAGE::ask() { std::printf("ask=%s\n", sys().message_question("Demo", "Proceed?") ? "true" : "false"); }

void register_demo_page() {
    // The static initializer runs on the first call only, so later calls define nothing twice; the
    // library's own classes are registered before those derived from them.
    static const bool registered = [] {
        register_formhost_classes();
        corerun::define<PICTURE, VL_O_WIDGET>("PICTURE");
        corerun::define<DEMO_PAGE, DISPLAYABLE>("DEMO_PAGE")
            .attribute("picture", &DEMO_PAGE::picture)
            .routine("open", &DEMO_PAGE::open)
            .routine("save", &DEMO_PAGE::save)
            .routine("folder", &DEMO_PAGE::folder)
            .routine("ask", &DEMO_PAGE::ask)
            .routine("next", &DISPLAYABLE::accept)
            .routine("quit", &DISPLAYABLE::cancel);
        return true;
    }();
    (void)registered;
}
