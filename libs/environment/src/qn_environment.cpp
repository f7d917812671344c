/*
 * Resolves a setting by asking three sources in turn, the first answer winning. The tree is worked
 * out once, at construction, while variables and registry values are read at the time of the call.
 */
#include "environment/qn_environment.h"

#include "files/program_tree.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

std::optional<std::string> tree_of(const std::filesystem::path& program) {
    const auto tree = files::program_tree(program);
    return tree ? std::optional(tree->string()) : std::nullopt;
}

// Folds both sides, ASCII letters only, so "qn_lib" matches "QN_LIB".
bool same_name(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, {}, upper, upper);
}

}  // namespace

QN_ENVIRONMENT::QN_ENVIRONMENT() : tree_(tree_of(files::running_program())) {}

QN_ENVIRONMENT::QN_ENVIRONMENT(const std::string& program_path) : tree_(tree_of(program_path)) {}

std::optional<std::string> QN_ENVIRONMENT::env_item(const std::string& name) const {
    if (auto found = variable(name)) return found;
    // A registry string that is present but empty counts as found and stops the search here,
    // unlike an empty variable.
    if (auto found = value(name)) return found;
    return tree_folder(name);
}

std::optional<std::string> QN_ENVIRONMENT::tree_folder(const std::string& name) const {
    // Without a tree even the three known names give nothing.
    if (!tree_) return std::nullopt;
    static constexpr std::pair<std::string_view, std::string_view> folders[] = {
        {"QN_Bin", "bin"}, {"QN_LIB", "lib"}, {"QN_Data", "data"}};
    for (const auto& [setting, folder] : folders) {
        if (same_name(name, setting)) return (std::filesystem::path(*tree_) / folder).string();
    }
    return std::nullopt;
}
