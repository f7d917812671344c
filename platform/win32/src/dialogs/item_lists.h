#pragma once

#include <shlobj.h>

#include <optional>
#include <string>

namespace win32 {

// What an item list of the browser names: a folder of the file system, or an item outside it
// (a computer, a printer), which has a name but no path.
struct ShellItem {
    std::optional<std::u16string> path;
    std::u16string name;
};

// A new item list from the task allocator.
PIDLIST_ABSOLUTE make_item_list(const ShellItem& item);
// Nothing for a null or foreign list.
std::optional<ShellItem> read_item_list(PCIDLIST_ABSOLUTE list);

}  // namespace win32
