#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace files {

// The step of reading or replacing a file that failed, as messages name it. `replace` is the
// refusal to replace a file the user may not write.
enum class Step { open, read, create, write, sync, owner, mode, attributes, rename, restore, replace };

// The step's words, which read as "cannot <words> <file>": "open", "read", "create", "write",
// "sync", "set the owner of", "set the mode of", "copy the extended attributes of", "rename",
// "restore" or "replace".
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

// A file of a partly replaced group that holds its new content, since its old one could not be
// put back.
struct UnrestoredFile {
    // Why not: step restore, the file and the system's error.
    FileFailure failure;
    // False when the file is new: it had no old content.
    bool existed = true;
    // The file beside it that keeps its old content, left for the user; empty when no copy of the
    // old content could be made, which is then lost.
    std::string old_content;
};

// Files replaced together that ended up partly replaced: the failure stopped the replacement,
// and the files of not_restored hold their new content.
class MixedReplacement : public FileFailure {
public:
    MixedReplacement(const FileFailure& failure, std::vector<UnrestoredFile> not_restored);

    const std::vector<UnrestoredFile>& not_restored() const { return not_restored_; }

private:
    std::vector<UnrestoredFile> not_restored_;
};

}  // namespace files
