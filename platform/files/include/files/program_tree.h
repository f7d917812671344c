#pragma once

#include <filesystem>
#include <optional>

namespace files {

// The running program's file, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path running_program();

// The tree a program of the tool set belongs to: the programs live in its bin folder, beside
// lib and data. Nothing for a program in a folder of another name.
std::optional<std::filesystem::path> program_tree(const std::filesystem::path& program);

}  // namespace files
