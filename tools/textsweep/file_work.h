#pragma once

#include "entry_key.h"
#include "ordered_pool.h"
#include "replaced_files.h"

#include "messages/message_handler.h"
#include "messages/parameter.h"

#include <optional>
#include <string>
#include <string_view>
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
    // `handler` gives the notes their texts; it must outlive the object.
    explicit FileWork(const MESSAGE_HANDLER& handler);

    // The text of an information message, as the program prints it.
    std::string info(int id, Parameters parameters) const;

    void list(const std::string& file, std::size_t number, OrderedPool::Item& item) const;
    void remove(const std::string& file, OrderedPool::Item& item) const;
    void find(const std::string& file, const SearchTexts& search, bool first, bool print_line,
              OrderedPool::Item& item) const;
    // Adds the file to `replaced` once it is replaced.
    void replace(const std::string& file, const SearchTexts& search, const std::string& replacement,
                 ReplacedFiles& replaced, OrderedPool::Item& item) const;

    // False when the file may not or cannot be removed; a link is removed, never its target.
    static bool delete_file(const std::string& name);
    // What remove and replace change, found in the order of the names; `keys` serves the names
    // of one run.
    static OrderedPool::Change deleting(const std::string& file, EntryKeys& keys);
    static OrderedPool::Change replacing(const std::string& file, EntryKeys& keys);

private:
    const MESSAGE_HANDLER& handler_;
};
