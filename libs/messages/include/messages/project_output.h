#pragma once

#include "files/file_failure.h"
#include "messages/parameter.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

// The output of a program: standard output, an output file, both, or nowhere.
class PROJECT_OUTPUT {
public:
    // Targets.
    static constexpr char screen_only = 's';
    static constexpr char file_only = 'f';
    static constexpr char screen_and_file = 'b';
    static constexpr char nowhere = 'n';

    // As make; the streams stand for standard output and standard input.
    PROJECT_OUTPUT(const std::optional<std::string>& file_name, char target,
                   std::ostream& standard_output = std::cout, std::istream& standard_input = std::cin);
    // Flushes what was written.
    ~PROJECT_OUTPUT();
    PROJECT_OUTPUT(const PROJECT_OUTPUT&) = delete;
    PROJECT_OUTPUT& operator=(const PROJECT_OUTPUT&) = delete;

    // Switches the output. Another file name closes the file in use and creates the new one
    // empty; the same name goes on writing to the open file. A file that cannot be created
    // leaves the output on standard output. A file that the new target does not write to stays
    // open, flushed, until the next file or close.
    void make(const std::optional<std::string>& file_name, char target);
    // Flushes the file in use. When a file could not be created or written since the last ask,
    // the failure is the answer: the program reports it as any other failed write. A file that
    // could not be created left the output on standard output; one that could not be written
    // got nothing from that point on, while the target stayed.
    std::optional<files::FileFailure> take_failure();

    void put(const Parameter& x);
    void putln(const Parameter& x);
    // Each item without separator; a void array as "Void".
    void xput(const std::optional<Parameters>& items);
    void xputln(const std::optional<Parameters>& items);
    // A void string as "Void".
    void put_string(const std::optional<std::string>& s);
    // As put_string, without a copy of the text.
    void put_text(std::string_view text);
    void put_newline();
    // Returns to the start of the screen line; the file gets a line end instead.
    void reset_line();
    void put_integer(long long value);
    void put_int(long long value);
    void put_real(float value);
    void put_double(double value);
    void put_character(char value);
    void put_char(char value);

    // "Void" for void; the items of an array joined by separator.
    std::string to_string(const Parameter& x) const;

    bool is_to_screen() const;
    bool is_to_file() const;

    void set_separator(std::string separator);
    static const std::string& default_separator();
    static const std::string& void_str();

    // Flushes standard output first, so a prompt shows before the program waits; NUL at the end
    // of the input.
    char get_char();

    // True when exactly one name is void, or both are given and differ.
    static bool different(const std::optional<std::string>& a, const std::optional<std::string>& b);

    // Closes the file in use and returns to standard output.
    void close();

    char target() const;
    const std::optional<std::string>& file_name() const;
    bool was_file_used() const;
    const std::string& separator() const;
    char last_char() const;

private:
    void write(std::string_view to_screen, std::string_view to_file);
    void close_file();
    // Keeps the failure of the file in use, with the errno of the call that failed, and closes it.
    void fail_file(files::Step step);
    void keep_failure(files::Step step);

    std::ostream& standard_output_;
    std::istream& standard_input_;
    char target_ = screen_only;
    std::optional<std::string> file_name_;
    std::ofstream output_;
    bool was_file_used_ = false;
    std::optional<files::FileFailure> failure_;
    std::string separator_ = default_separator();
    char last_char_ = '\0';
};
