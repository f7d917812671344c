#include "scripted_snapshot.h"

#include <windows.h>

#include <files/file_failure.h>

#include <cstdio>

#include "../graphics/png_writer.h"
#include "../graphics/snapshot.h"
#include "../kernel/environment.h"
#include "script_errors.h"

namespace win32 {
namespace {

std::string snapshot_folder() {
    const auto folder = environment_value("WIN32_SNAPSHOT_DIR");
    return folder ? *folder + "/" : std::string();
}

int& step_number() {
    static int number = 0;
    return number;
}

}  // namespace

void take_scripted_snapshot(const std::string& name) {
    const HWND active = GetActiveWindow();
    if (!active) refuse("snapshot " + name + ": no active window");
    try {
        write_png(render_window(active), snapshot_folder() + name + ".png");
    } catch (const files::FileFailure& failure) {
        refuse("snapshot " + name + ": " + failure.what());
    }
}

void snapshot_before_step() {
    const auto folder = environment_value("WIN32_SNAPSHOT_DIR");
    const HWND active = GetActiveWindow();
    if (!folder || !active) return;
    char name[32];
    std::snprintf(name, sizeof name, "step-%04d", ++step_number());
    take_scripted_snapshot(name);
}

}  // namespace win32
