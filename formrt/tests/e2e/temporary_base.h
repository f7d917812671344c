#pragma once

#include "loomrun/loomrun.h"

#include <functional>
#include <string>

// Adds the form base that `write` writes to the runtime's resource files, through a file of that
// name in a folder of its own in the temporary folder (TMPDIR, else /tmp). The runtime reads a
// base whole when it is added, so the folder goes right after: the folder the program starts in
// stays as it was, and a run the runtime ends at once leaves nothing behind. False, after the
// program's name and the path on the error stream, when the base cannot be written.
bool add_temporary_base(JNIEnv* host_table, const char* program, const std::string& name,
                        const std::function<bool(const std::string&)>& write);
