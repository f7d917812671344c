#pragma once

#include "files/file_failure.h"
#include "messages/parameter.h"

#include <string>

// The parameters of a program's message about a file that failed: the file as the program names
// it, the step ("write") and the system's reason ("No space left on device").
Parameters file_failure_parameters(const std::string& file, const files::FileFailure& failure);
