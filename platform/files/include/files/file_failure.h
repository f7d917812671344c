#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace files {

// The step of reading or replacing a file that failed, as messages name it.
enum class Step { open, read, create, write, sync, rename, restore };

// The step's word: "open", "read", "create", "write", "sync", "rename" or "restore".
const char* step_name(Step step);

// A file that could not be read or replaced: the file, the step and the system's error.
// what() reads "cannot <step> <file>: <reason>".
class FileFailure : public std::system_error {
public:
    FileFailure(Step step, std::string file, int error);

    Step step() const { return step_; }
    const std::string& file() const { return file_; }
    // The system's text for the error, such as "No space left on device".
    std::string reason() const { return code().message(); }

private:
    Step step_;
    std::string file_;
};

// Files replaced together that ended up partly replaced: the failure stopped the replacement,
// and the files of not_restored (step restore) hold their new content, since their old one could
// not be put back.
class MixedReplacement : public FileFailure {
public:
    MixedReplacement(const FileFailure& failure, std::vector<FileFailure> not_restored);

    const std::vector<FileFailure>& not_restored() const { return not_restored_; }

private:
    std::vector<FileFailure> not_restored_;
};

}  // namespace files
