#pragma once

#include "input_file.h"

#include "files/file_failure.h"
#include "files/safe_file_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The new content of a file as replacing makes it, written as it comes into a temporary file
// beside the file, which takes the file's place on commit; a failure leaves the file as it was.
// The data is synced before the rename; the folder is left to a sync of the folders of a run,
// but for a file reached through an open folder, whose path holds only while it is open.
// Nothing is written before the first change, which copies the file's bytes before it then.
class FileRewrite {
public:
    // `input` reads `file`; it must outlive the object.
    FileRewrite(std::string file, InputFile& input);

    // Starts the new content with the file's first `offset` bytes, unchanged.
    void start(std::uint64_t offset);
    bool started() const;
    // The next bytes of the new content; nothing before start.
    void write(std::string_view bytes);
    // A failure to make, write or commit the temporary file, which is gone then, or to read the
    // bytes it copies; later writes change nothing.
    const std::optional<files::FileFailure>& failure() const;
    // Puts the new content in the file's place; false when it fails.
    bool commit();
    // The file put in place, once committed, when its folder is left to the sync of the folders
    // of the run: a link's final target.
    std::optional<std::string> folder_to_sync() const;

private:
    void flush();
    void write_through(std::string_view bytes);
    // What the writing of the new content meets when memory runs out.
    files::FileFailure out_of_memory() const;
    void fail(const files::FileFailure& failure);

    std::string file_;
    InputFile& input_;
    std::optional<files::SafeFileWriter> writer_;
    // Written in blocks, so that many short lines cost few writes.
    std::string pending_;
    std::optional<files::FileFailure> failure_;
};
