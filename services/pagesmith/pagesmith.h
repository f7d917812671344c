#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pagesmith {

// One run of the stand-in documentation generator. It first appends its arguments, each in
// brackets, to pagesmith.log in the current folder (a log that cannot be written is a warning
// on `errors`); then it loads the project or library the arguments name through the compiler
// service and writes html/<name>/index.html. Anything that keeps it from writing the page is
// one line on `errors` and status 2, except std::bad_alloc, which it leaves to its caller.
int run(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace pagesmith
