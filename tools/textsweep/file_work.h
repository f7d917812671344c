#pragma once

#include "entry_key.h"
#include "file_remover.h"
#include "ordered_pool.h"
#include "replaced_files.h"

#include "messages/message_handler.h"
#include "messages/parameter.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The search of a run: its texts and how they match.
struct SearchTexts {
    std::vector<std::string> texts;
    bool whole_words = false;
};

// The work of a run on one file, told as notes: listing, deleting, searching or replacing. The
// threads of a run share one object, which none of them changes.
class FileWork {
public:
    // The reason a file is not text.
    static const char* const not_text;

    // `handler` gives the notes their texts and `fs` removes the files; both must outlive the
    // object.
    FileWork(const MESSAGE_HANDLER& handler, const FileRemover& fs);

    // The text of an information message, as the program prints it.
    std::string info(int id, Parameters parameters) const;
    // The note of error message `id` about `file`, with what follows the file name in it.
    static Note failure(const std::string& file, int id, std::vector<std::string> details);

    void list(const std::string& file, OrderedPool::Item& item) const;
    void remove(const std::string& file, OrderedPool::Item& item) const;
    void find(const std::string& file, const SearchTexts& search, bool first, bool print_line,
              OrderedPool::Item& item) const;
    // Adds the file to `replaced` once it is replaced.
    void replace(const std::string& file, const SearchTexts& search, const std::string& replacement,
                 ReplacedFiles& replaced, OrderedPool::Item& item) const;

    // What remove and replace change, found in the order of the names; `keys` serves the names
    // of one run.
    static OrderedPool::Change deleting(const std::string& file, EntryKeys& keys);
    static OrderedPool::Change replacing(const std::string& file, EntryKeys& keys);

private:
    const MESSAGE_HANDLER& handler_;
    const FileRemover& fs_;
};
