#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace files {

// The running program's file, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path running_program();

// The running program's command line, its name first, from /proc/self/cmdline; empty when it
// cannot be read.
std::vector<std::string> program_arguments();

// The tree a program of the tool set belongs to: the programs live in its bin folder, beside
// lib and data. Nothing for a program in a folder of another name.
std::optional<std::filesystem::path> program_tree(const std::filesystem::path& program);

}  // namespace files
