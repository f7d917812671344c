#pragma once

#include "file_work.h"
#include "message_server.h"
#include "note.h"
#include "options_server.h"
#include "ordered_pool.h"

#include <atomic>
#include <string>

// The textsweep program: lists, deletes, searches or replaces in the files of its command line.
class TEXTSWEEP : public MESSAGE_SERVER {
public:
    // Parses the command line and does the work.
    TEXTSWEEP(int argc, const char* const* argv);

    // 1 when a file was not worked on as asked (it could not be opened, read, written back or
    // deleted, or was refused), the output file could not be written or memory ran out; else 0.
    int exit_code() const;

    void process(OPTIONS_SERVER& options);
    // Each of these prints "No files found." when there are no files.
    void show_list(const OrderedPool::Names& files);
    void delete_files(const OrderedPool::Names& files);
    void find(const Words& texts, const OrderedPool::Names& files, bool first, bool whole_words, bool print_line);
    void replace(const std::string& replacement, const Words& texts, const OrderedPool::Names& files,
                 bool whole_words);
    void disp_description();

    // Removes the files of a run.
    static constexpr FileRemover fs{};

private:
    void report_argument_error(const OPTIONS_SERVER& options);
    void set_output(const OPTIONS_SERVER& options);
    void find_and_act(OPTIONS_SERVER& options);
    void act(const OPTIONS_SERVER& options, const OrderedPool::Names& files);
    void search(const OPTIONS_SERVER& options, const Words& texts, const OrderedPool::Names& files);
    // Works on the files on the processors the program may use, printing what the work notes in
    // the order of the files; with `changes`, the work on the names of one file goes in turn.
    void sweep(const OrderedPool::Names& files, const OrderedPool::Work& work,
               const OrderedPool::Changes& changes = nullptr,
               const OrderedPool::Limits& limits = OrderedPool::default_limits());
    void print(const Note& note);
    // Shows at the end the first `count` messages of the list, kept before they were printed as
    // they came: the warning about the message file.
    void display_unprinted(int count);
    void report_lack_of_memory();

    // Counts the files that a list, a search or a replacement numbers as it prints them.
    int files_numbered_ = 0;
    bool failed_ = false;
    // Memory ran out where no file's message could tell it; set by any thread.
    std::atomic<bool> memory_ran_out_ = false;
};
