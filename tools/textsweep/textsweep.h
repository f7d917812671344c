#pragma once

#include "line_matcher.h"
#include "message_server.h"
#include "options_server.h"

#include <optional>
#include <string>

// The textsweep program: lists, deletes, searches or replaces in the files of its command line.
class TEXTSWEEP : public MESSAGE_SERVER {
public:
    // Parses the command line and does the work.
    TEXTSWEEP(int argc, const char* const* argv);

    // 1 when a file could not be written (a replacement or the output file), else 0.
    int exit_code() const;

    void process(OPTIONS_SERVER& options);
    void show_list(const Words& files);
    void delete_files(const Words& files);
    // False when the file may not or cannot be removed; a link is removed, never its target.
    bool delete_file(const std::string& name);
    void find(const Words& texts, const Words& files, bool first, bool whole_words, bool print_line);
    void replace(const std::string& replacement, const Words& texts, const Words& files, bool whole_words);
    void disp_description();
    // The file's bytes; none, with its message, when it cannot be opened, may not be written
    // though `write` asks for it, cannot be read or is not text.
    std::optional<std::string> open_file(const std::string& name, bool write);

private:
    void report_argument_error(const OPTIONS_SERVER& options);
    void set_output(const OPTIONS_SERVER& options);
    void act(const OPTIONS_SERVER& options, const Words& files);
    void search(const OPTIONS_SERVER& options, const Words& texts, const Words& files);
    void find_in(const std::string& file, std::string_view bytes, const Words& texts, LineMatcher& matcher,
                 bool first, bool print_line);
    // Replacements made in `bytes`, which become the new contents; unchanged lines keep their bytes.
    int replace_in(const std::string& file, std::string& bytes, const Words& texts, LineMatcher& matcher,
                   const std::string& replacement);
    // Goes through a temporary file beside the target, so a failure leaves the file as it was.
    static bool write_back(const std::string& file, const std::string& bytes);

    int files_found_ = 0;
    int files_changed_ = 0;
    bool write_failed_ = false;
};
