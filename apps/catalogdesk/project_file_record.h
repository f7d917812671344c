#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

// The project file the desk read, as it was then or as the desk last saved it: which file, its
// size, time and inode, and how many of its messages a load that stopped at an error left out of
// the project. Empty for a project that was not read from a file.
class ProjectFileRecord {
public:
    ProjectFileRecord() = default;
    // The file as it is now, before it is read or once it is written.
    static ProjectFileRecord of(const std::string& name);

    // Counts the messages of the file, one a line as the desk writes them, of which `loaded` are
    // in the project; the rest are left out.
    void count_left_out(int loaded);

    // The name leads to the recorded file, however it is spelt.
    bool is(const std::string& name) const;
    // The file is there and is not the one recorded: another size, time or inode, or it was not
    // there then.
    bool changed() const;
    int left_out() const { return left_out_; }

private:
    std::string path_;
    std::optional<struct stat> seen_;
    int left_out_ = 0;
};
