#pragma once

#include "files/file_failure.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace files {
class SafeFileWriter;
}

// A text file written line by line, each line ended by LF. The lines go to a temporary file
// beside the named one as they come, in blocks; nothing reaches the named file before close,
// which replaces it whole, so a failed write leaves the old file as it was. The first failure
// is kept, with its step and the system's reason; the writer then writes nothing more.
class TextFileWriter {
public:
    // Creates the temporary file; a missing folder, a folder of that name or no right to create
    // it is the writer's failure.
    explicit TextFileWriter(std::string name);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void put_line(std::string_view line);
    // Replaces the named file; false when that or an earlier step failed.
    bool close();
    // Replaces the named files of all the writers together, all or none; false when any step of
    // any of them failed, and then the writers whose file failed, or keeps its new content since
    // the old one could not be put back (step restore, and unrestored), hold that failure.
    static bool close_together(std::span<TextFileWriter* const> writers);

    const std::string& name() const;
    const std::optional<files::FileFailure>& failure() const;
    // The file holds its new content although the replacement failed; where its old one is kept.
    const std::optional<files::UnrestoredFile>& unrestored() const;

private:
    // Writes the block and empties it; a failure is kept.
    void write_block();

    std::string name_;
    std::unique_ptr<files::SafeFileWriter> file_;
    std::string block_;
    std::optional<files::FileFailure> failure_;
    std::optional<files::UnrestoredFile> unrestored_;
};
