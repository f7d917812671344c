/*
 * Saves what the scripted user has on the screen as a PNG file, either under a name from the
 * script or numbered before a step. Both ways share the same drawing and the same folder setting.
 */
#include "scripted_snapshot.h"

#include <windows.h>

#include <files/file_failure.h>

#include <cstdio>

#include "../graphics/png_writer.h"
#include "../graphics/snapshot.h"
#include "../kernel/environment.h"
#include "box_picture.h"
#include "script_errors.h"

namespace win32 {
namespace {

std::string snapshot_folder() {
    const auto folder = environment_value("WIN32_SNAPSHOT_DIR");
    // Without the variable the name stands alone, so a relative one lands in the current
    // directory.
    return folder ? *folder + "/" : std::string();
}

int& step_number() {
    static int number = 0;
    return number;
}

// A waiting message box holds the activation, and the picture shows it over its window.
PixelBuffer screen_picture(const std::string& name) {
    if (const BoxOnScreen* box = box_on_screen()) return picture_with_box(*box);
    const HWND active = GetActiveWindow();
    if (!active) refuse("snapshot " + name + ": no active window");
    return render_window(active);
}

}  // namespace

void take_scripted_snapshot(const std::string& name) {
    const PixelBuffer picture = screen_picture(name);
    try {
        write_png(picture, snapshot_folder() + name + ".png");
    } catch (const files::FileFailure& failure) {
        // Passed on as StepRefused, so that a failed write is reported like any other refused
        // step.
        refuse("snapshot " + name + ": " + failure.what());
    }
}

void snapshot_before_step() {
    const auto folder = environment_value("WIN32_SNAPSHOT_DIR");
    // Having nothing to show is no failure here, as it is for the snapshot step, and it uses up no
    // number.
    if (!folder || (!GetActiveWindow() && !box_on_screen())) return;
    char name[32];
    std::snprintf(name, sizeof name, "step-%04d", ++step_number());
    take_scripted_snapshot(name);
}

}  // namespace win32
