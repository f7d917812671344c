/*
 * Changes and reads ACLs by running setfacl and getfacl through a shell, and extended attributes
 * by direct calls. The support probe uses both on a scratch file and reports the first that fails.
 */
#include "testing/file_rights.h"

#include "testing/program_run.h"

#include <sys/xattr.h>

#include <cstdio>
#include <fstream>

namespace {

// The shell finds the tool along PATH as a user's shell would; the path goes in as $0 unquoted.
ProgramRun run_tool(const std::string& command, const std::string& path) {
    // The double quotes keep a path with spaces whole, and -- keeps one that starts with a dash
    // from being read as an option. A relative path would be looked up from "/".
    return run_program("/bin/sh", {"-c", command + " -- \"$0\"", path}, "/");
}

}  // namespace

std::optional<std::string> missing_acl_support(const std::string& folder) {
    const std::string probe = folder + "/.rights_probe";
    // The temporary stream closes at the end of this statement, so the file is written before the
    // probes.
    std::ofstream(probe) << "probe";
    std::optional<std::string> missing;
    if (!set_attribute(probe, "user.probe", "1")) {
        missing = "the file system of " + folder + " holds no user. attributes";
    } else if (!set_acl({"-m", "u:65534:r"}, probe)) {
        missing = "setfacl (package acl) is missing or the file system of " + folder + " holds no ACLs";
    }
    std::remove(probe.c_str());
    return missing;
}

bool set_acl(const std::vector<std::string>& arguments, const std::string& path) {
    std::string command = "exec setfacl";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    return run_tool(command, path).exit_code == 0;
}

std::string acl_text(const std::string& path) {
    const ProgramRun run = run_tool("exec getfacl --omit-header --numeric", path);
    return run.exit_code == 0 ? run.output : std::string();
}

bool set_attribute(const std::string& path, const std::string& name, const std::string& value) {
    return ::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

std::optional<std::string> attribute(const std::string& path, const std::string& name) {
    char value[4096];
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
    // An empty value has size 0 and gives an empty string; one over 4096 bytes fails and gives
    // nothing.
    if (size < 0) return std::nullopt;
    return std::string(value, static_cast<std::size_t>(size));
}
