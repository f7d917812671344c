#include "textsweep.h"

#include "found_files.h"
#include "interruption.h"

#include "files/standard_streams.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <optional>
#include <system_error>

namespace {

constexpr const char* output_file_name = "textsweep.out";

const char* const usage_lines[] = {
    "\nUsage : ",
    "\ttextsweep <option(s)> file(s)",
    "\tOption :",
    "\t\t -l  - list files",
    "\t\t -no - disable output to standard output",
    "\t\t -fo - redirect output to 'textsweep.out'",
    "\t\t -rf - find files recursively",
    "\t\t -d  - delete files",
    "\t\t -p  - print matching lines",
    "\t\t -s:<text>  - search for <text>",
    "\t\t -r:<text>  - replace with <text>",
    "\t\t -f  - search for first occurrence of <text>",
    "\t\t -w  - search for whole words only",
};

Parameter optional_parameter(const std::optional<std::string>& s) {
    return s ? Parameter(*s) : Parameter();
}

}  // namespace

TEXTSWEEP::TEXTSWEEP(int argc, const char* const* argv) {
    interruption::catch_signals();
    try {
        OPTIONS_SERVER options(argc, argv);
        process(options);
    } catch (const std::bad_alloc&) {
        memory_ran_out_ = true;
    }
    report_lack_of_memory();
    std::cout.flush();
    interruption::end_if_requested();
}

// Every message kept is printed as it comes, once; only those kept before that (the warning about
// the message file) are shown at the end.
void TEXTSWEEP::process(OPTIONS_SERVER& options) {
    const int unprinted = pm().messages_count();
    pm().set_echo(true);
    if (options.has_error) {
        report_argument_error(options);
        pm().error(MESSAGE_CODE::command_line_error, {});
        disp_description();
    } else if (options.arguments.empty()) {
        disp_description();
    } else {
        find_and_act(options);
    }
    display_unprinted(unprinted);
    if (report_failed_output(MESSAGE_CODE::cannot_close)) failed_ = true;
}

// Names found through a pattern keep their folder, so the file worked on is the one found. A run
// that only reads the files, once, to print to the screen begins the work on the first files
// while the folders are still read. Any other run finds all files first, before it makes its
// output file or changes a folder, so that the names it works on are those the folders held.
void TEXTSWEEP::find_and_act(OPTIONS_SERVER& options) {
    const bool searching = options.search_for.has_value();
    const bool reads_once = int{options.show_list} + int{options.del_files} + int{searching} == 1 &&
                            !options.del_files && !(searching && options.replace_with);
    if (reads_once && !options.file_output) {
        set_output(options);
        act(options, [&options](const OrderedPool::Take& take, const OrderedPool::Tell& tell) {
            options.for_each_file(true, options.recurs_find, false, true, true, FoundFiles::passing_to(take, tell));
        });
        return;
    }
    FoundFiles found;
    options.for_each_file(true, options.recurs_find, false, true, true, found.keeping());
    set_output(options);
    act(options, [&found](const OrderedPool::Take& take, const OrderedPool::Tell& tell) { found.give(take, tell); });
}

int TEXTSWEEP::exit_code() const {
    return failed_ ? 1 : 0;
}

void TEXTSWEEP::report_argument_error(const OPTIONS_SERVER& options) {
    if (!options.last_error()) return;
    const ARG_ERROR& e = *options.last_error();
    switch (e.code()) {
        case 1:
            pm().message(MESSAGE_CODE::unknown_switch, {optional_parameter(e.type()), optional_parameter(e.name())});
            break;
        case 2:
            pm().message(MESSAGE_CODE::invalid_value, {optional_parameter(e.type())});
            break;
        case 3:
            pm().message(MESSAGE_CODE::invalid_switch_value,
                         {e.param(), optional_parameter(e.name()), optional_parameter(e.type()), "<>"});
            break;
        case 4:
            pm().message(MESSAGE_CODE::number_of_values, {optional_parameter(e.name())});
            break;
        default:
            break;
    }
}

void TEXTSWEEP::set_output(const OPTIONS_SERVER& options) {
    if (options.file_output) {
        po().make(output_file_name, options.no_output ? PROJECT_OUTPUT::file_only : PROJECT_OUTPUT::screen_and_file);
    } else {
        po().make(std::nullopt, options.no_output ? PROJECT_OUTPUT::nowhere : PROJECT_OUTPUT::screen_only);
    }
}

void TEXTSWEEP::act(const OPTIONS_SERVER& options, const OrderedPool::Names& files) {
    if (options.show_list) show_list(files);
    if (options.del_files) {
        pm().info(MESSAGE_CODE::deleting, {});
        delete_files(files);
    }
    if (options.search_for) {
        search(options, *options.search_for, files);
    } else if (options.replace_with) {
        pm().error(MESSAGE_CODE::command_needs_search_text, {});
        disp_description();
    }
}

void TEXTSWEEP::search(const OPTIONS_SERVER& options, const Words& texts, const OrderedPool::Names& files) {
    const bool several = texts.size() > 1;
    if (options.replace_with) {
        if (several) {
            pm().info(MESSAGE_CODE::to_replace_texts, {*options.replace_with});
        } else {
            pm().info(MESSAGE_CODE::to_replace_text, {texts.empty() ? "" : texts.front(), *options.replace_with});
        }
        replace(*options.replace_with, texts, files, options.whole_words);
        return;
    }
    if (!options.print_line) {
        if (several) {
            pm().info(MESSAGE_CODE::finding_texts, {});
        } else {
            pm().info(MESSAGE_CODE::finding_text, Parameters(texts.begin(), texts.end()));
        }
    }
    find(texts, files, options.find_first, options.whole_words, options.print_line);
}

// A list reads no file: its names are printed as they are found, which more threads only slow.
void TEXTSWEEP::show_list(const OrderedPool::Names& files) {
    const FileWork work(pm().handler(), fs);
    OrderedPool::Limits one_thread = OrderedPool::default_limits();
    one_thread.threads = 1;
    sweep(files, [&](OrderedPool::Item& item) { work.list(item.name(), item); }, nullptr, one_thread);
}

void TEXTSWEEP::delete_files(const OrderedPool::Names& files) {
    const FileWork work(pm().handler(), fs);
    EntryKeys keys;
    sweep(
        files, [&](OrderedPool::Item& item) { work.remove(item.name(), item); },
        [&keys](const std::string& file) { return FileWork::deleting(file, keys); });
}

void TEXTSWEEP::find(const Words& texts, const OrderedPool::Names& files, bool first, bool whole_words,
                     bool print_line) {
    const FileWork work(pm().handler(), fs);
    const SearchTexts search{texts, whole_words};
    sweep(files, [&](OrderedPool::Item& item) { work.find(item.name(), search, first, print_line, item); });
}

void TEXTSWEEP::replace(const std::string& replacement, const Words& texts, const OrderedPool::Names& files,
                        bool whole_words) {
    const FileWork work(pm().handler(), fs);
    const SearchTexts search{texts, whole_words};
    EntryKeys keys;
    ReplacedFiles replaced;
    sweep(
        files, [&](OrderedPool::Item& item) { work.replace(item.name(), search, replacement, replaced, item); },
        [&keys](const std::string& file) { return FileWork::replacing(file, keys); });
    replaced.sync_folders();
}

// Each action numbers its files from 1. Memory that runs out in the work on a file fails that file
// alone.
void TEXTSWEEP::sweep(const OrderedPool::Names& files, const OrderedPool::Work& work,
                      const OrderedPool::Changes& changes, const OrderedPool::Limits& limits) {
    files_numbered_ = 0;
    OrderedPool pool([this](const Note& note) { print(note); }, limits);
    const auto guarded = [&](OrderedPool::Item& item) {
        if (interruption::requested()) return;
        try {
            work(item);
        } catch (const std::bad_alloc&) {
            try {
                item.add(FileWork::failure(item.name(), MESSAGE_CODE::cannot_work_on,
                                           {std::generic_category().message(ENOMEM)}));
            } catch (const std::bad_alloc&) {
                memory_ran_out_ = true;
            }
        }
    };
    if (pool.run(files, guarded, changes) == 0) pm().info(MESSAGE_CODE::no_files, {});
}

// A note that cannot be printed for want of memory is lost; the run says so at its end.
void TEXTSWEEP::print(const Note& note) {
    try {
        switch (note.kind) {
            case Note::Kind::text: {
                const std::string_view texts = note.text;
                std::size_t start = 0;
                for (const std::size_t end : note.ends) {
                    po().put_text(texts.substr(start, end - start));
                    start = end;
                }
                return;
            }
            case Note::Kind::numbered_file:
                pm().info(note.message, {++files_numbered_, note.text});
                return;
            case Note::Kind::error: {
                failed_ = true;
                Parameters parameters{note.text};
                parameters.insert(parameters.end(), note.details.begin(), note.details.end());
                pm().message(note.message, std::move(parameters));
                return;
            }
        }
    } catch (const std::bad_alloc&) {
        memory_ran_out_ = true;
    }
}

void TEXTSWEEP::display_unprinted(int count) {
    if (count == 0) return;
    po().put_newline();
    for (int i = 0; i < count; ++i) {
        pm().display_message(*pm().messages()[static_cast<std::size_t>(i)]);
        po().put_newline();
    }
    po().put_newline();
}

// Memory that runs out outside the work on a file stops the run, or loses a message, where no
// numbered message can be made: the program tells it on standard error.
void TEXTSWEEP::report_lack_of_memory() {
    if (!memory_ran_out_) return;
    failed_ = true;
    files::report_out_of_memory("finish the work and its report");
}

void TEXTSWEEP::disp_description() {
    for (const char* line : usage_lines) po().putln(line);
}
