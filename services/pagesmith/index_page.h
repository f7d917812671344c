#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pagesmith {

// The text with &, <, >, " and ' written as character references.
std::string html_escaped(std::string_view text);

// The index page of a project or library: its name, the index kind and its class names in the
// order given.
std::string index_page(const std::string& name, const std::string& index_kind, const std::vector<std::string>& classes);

}  // namespace pagesmith
