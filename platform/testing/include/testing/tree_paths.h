#pragma once

#include <string>
#include <string_view>

// Paths into the source and build trees that made this test. Tests get the parts below the roots
// from the build (qn_test_paths), so their compile lines hold no absolute path and a build of
// another checkout reuses the compiled objects.
namespace qn::testing {

std::string source_path(std::string_view relative);
std::string build_path(std::string_view relative);

}  // namespace qn::testing
