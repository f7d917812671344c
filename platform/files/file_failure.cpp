/*
 * Builds the exceptions for a failed file operation, with a message made from the step, the file
 * and the system's error text.
 */
#include "files/file_failure.h"

#include <utility>

namespace files {

const char* step_name(Step step)
{
    switch (step) {
    case Step::open:
        return "open";
    case Step::read:
        return "read";
    case Step::create:
        return "create";
    case Step::write:
        return "write";
    case Step::sync:
        return "sync";
    case Step::owner:
        return "set the owner of";
    case Step::mode:
        return "set the mode of";
    case Step::attributes:
        return "copy the extended attributes of";
    case Step::rename:
        return "rename";
    case Step::restore:
        return "restore";
    case Step::replace:
        return "replace";
    }
    return "use";
}

// The base is initialised first, so file is read for the message before it is moved into file_.
// For Step::owner and a.txt the message starts: cannot set the owner of a.txt.
FileFailure::FileFailure(Step step, std::string file, int error)
    : std::system_error(error, std::generic_category(), std::string("cannot ") + step_name(step) + ' ' + file),
      step_(step), file_(std::move(file))
{
}

MixedReplacement::MixedReplacement(const FileFailure& failure, std::vector<UnrestoredFile> not_restored)
    : FileFailure(failure), not_restored_(std::move(not_restored))
{
}

}  // namespace files
