#include "file_dialogs.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

std::optional<std::string> ask_open_file(const std::string& title, const std::vector<std::string>& descriptions,
                                         const std::vector<std::string>& masks) {
    return DISPLAYABLE::sys().open_select_file(title, 1, descriptions, masks);
}

std::optional<std::string> ask_save_file(const std::string& title, const std::string& initial_name,
                                         const std::vector<std::string>& descriptions,
                                         const std::vector<std::string>& masks) {
    return DISPLAYABLE::sys().save_select_file(title, initial_name, 1, descriptions, masks);
}
