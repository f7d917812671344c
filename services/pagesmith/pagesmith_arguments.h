#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pagesmith {

// What the command line asks for: a project or library and how its index is made.
struct PagesmithArguments {
    std::string name;
    std::string index_kind;  // "short" or "source"
};

// A command line that asks for nothing pagesmith can do; the text says why.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes "/prj:<name>" and "/ref:short|source", each once, in either order. The name must be
// one path component, since the page goes to html/<name>/. Throws ArgumentError.
PagesmithArguments parse_arguments(const std::vector<std::string>& arguments);

}  // namespace pagesmith
