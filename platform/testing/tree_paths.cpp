/*
 * Joins relative paths to the root of the source or the build tree.
 */
#include "testing/tree_paths.h"

#include "tree_roots.h"

namespace qn::testing {
namespace {

std::string joined(std::string_view root, std::string_view relative)
{
    std::string path(root);
    // An empty path or "." gives the root itself, with nothing appended.
    if (!relative.empty() && relative != ".") path.append("/").append(relative);
    return path;
}

}  // namespace

std::string source_path(std::string_view relative) { return joined(tree_roots::source, relative); }

std::string build_path(std::string_view relative) { return joined(tree_roots::build, relative); }

}  // namespace qn::testing
