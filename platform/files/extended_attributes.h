#pragma once

#include <string>

namespace files {

// Gives the file open as `fd` the extended attributes of `from`, its POSIX ACL among them, and
// drops an ACL the new file took from its folder's default ACL where `from` has none: the new
// file then grants what `from` granted, no more and no less. Attributes the file already holds
// with the same value are left as they are. Throws FileFailure at step attributes, naming
// `target`, when an attribute cannot be read or set.
void copy_extended_attributes(const std::string& from, int fd, const std::string& target);

}  // namespace files
