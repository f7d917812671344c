#pragma once

#include "input_file.h"

#include "files/safe_file_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The new content of a file as replacing makes it, written as it comes into a temporary file
// beside the file, which takes the file's place on commit; a failure leaves the file as it was.
// The data is synced before the rename; the folder is left to a sync of the folders of a run.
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
    // A failure to make, write or commit the temporary file, which is gone then; later writes
    // change nothing.
    bool failed() const;
    // Puts the new content in the file's place; false when it fails.
    bool commit();
    // The file put in place, once committed: a link's final target.
    const std::string& replaced_path() const;

private:
    void flush();
    void fail();

    std::string file_;
    InputFile& input_;
    std::optional<files::SafeFileWriter> writer_;
    // Written in blocks, so that many short lines cost few writes.
    std::string pending_;
    bool failed_ = false;
};
