#include "file_failure_box.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

void show_file_failure(const std::string& file, const files::FileFailure& failure) {
    DISPLAYABLE::sys().message_error(
        "dbsnap", std::string("Cannot ") + files::step_name(failure.step()) + " file '" + file + "': " + failure.reason() + ".");
}
