#pragma once

#include <string>

// Writes a generated file whole; false when it cannot be written, and the old file stays.
bool write_generated_file(const std::string& name, const std::string& content);
