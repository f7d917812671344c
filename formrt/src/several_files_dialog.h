#pragma once

#include "file_dialog_description.h"

#include <optional>
#include <string>

// The open dialog for several files: the request's flags plus OFN_ALLOWMULTISELECT,
// OFN_EXPLORER and OFN_ENABLEHOOK. The answer is what the runtime's file-name buffer holds up to
// its first pair of 0 units: one full path, or the folder and the names, each but the last
// ended by a 0. A selection too long for the buffer comes from the copies the dialog's hook keeps
// of the file-name text and the folder the dialog shows, as the folder and the names in the
// same form. Nothing after a cancel or another failure.
std::optional<std::u16string> choose_several_files(FileDialogRequest request);
