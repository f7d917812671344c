#pragma once

#include <optional>
#include <string>
#include <vector>

// What a test reads and sets of a file's rights beyond its mode: its ACL through setfacl and
// getfacl (package acl), and its extended attributes.

// Why ACLs and user. attributes cannot be tried in `folder` (setfacl missing, or a file system
// without them), or nothing when they can.
std::optional<std::string> missing_acl_support(const std::string& folder);

// Runs setfacl with `arguments` on `path` ("-m", "u:65534:rw"); false when it fails.
bool set_acl(const std::vector<std::string>& arguments, const std::string& path);

// The ACL as getfacl prints it, with numeric ids and without the header of name, owner and group;
// empty when getfacl fails.
std::string acl_text(const std::string& path);

// Sets the extended attribute; false when the file system refuses it.
bool set_attribute(const std::string& path, const std::string& name, const std::string& value);

// The attribute's value, or nothing when the file has none of that name.
std::optional<std::string> attribute(const std::string& path, const std::string& name);
