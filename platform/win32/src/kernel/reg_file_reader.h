#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "registry_key.h"

namespace win32 {

// Merges the REGEDIT4 files "*.reg" of a folder in file-name order, so a later file wins. A
// missing folder gives an empty registry.
std::shared_ptr<const Registry> read_registry_folder(const std::string& folder);

// Merges one file's text; file names it in reports. A line that cannot be read is reported on
// standard error with the file and line number and skipped; a file without the REGEDIT4 header
// is reported and skipped whole. Each report is made once a process.
void read_reg_file(std::string_view text, const std::string& file, Registry& registry);

}  // namespace win32
