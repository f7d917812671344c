#pragma once

#include "files/file_failure.h"

#include <string>

// Tells the person in an error box that a file could not be read or saved: the file as named,
// the step and the system's reason. Apart from the database code, as the file dialogs are.
void show_file_failure(const std::string& file, const files::FileFailure& failure);
