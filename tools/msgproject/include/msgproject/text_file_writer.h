#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace files {
class SafeFileWriter;
}

// A text file written line by line, each line ended by LF. Nothing reaches the named file
// before close, which replaces it whole, so a failed write leaves the old file as it was.
// store writes the lines out beforehand, so that several files can all be written before any
// of them replaces its old version.
class TextFileWriter {
public:
    // Null when the file cannot be created (a missing folder, a folder of that name, no right).
    static std::unique_ptr<TextFileWriter> create(const std::string& name);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void put_line(std::string_view line);
    // Writes the lines beside the named file; false when they could not all be written.
    bool store();
    // Stores the lines unless stored, then replaces the named file; false when either failed.
    bool close();

    const std::string& name() const;

private:
    TextFileWriter(std::string name, std::unique_ptr<files::SafeFileWriter> file);

    std::string name_;
    std::unique_ptr<files::SafeFileWriter> file_;
    std::string content_;
    bool stored_ = false;
};
