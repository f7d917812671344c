/*
 * Turns what a walk over folders reports into names and notes for the pool, either passed on at
 * once or stored and replayed in the order found. Unreadable folders become error notes that keep
 * their place among the names. Each callback returns false once an interruption is requested.
 */
#include "found_files.h"

#include "file_work.h"
#include "interruption.h"
#include "message_code.h"

#include <system_error>

FIND_FILES::Take FoundFiles::passing_to(const OrderedPool::Take& take, const OrderedPool::Tell& tell) {
    // Both callbacks hold references, so `take` and `tell` must outlive the returned object.
    return {[&take](std::string name) {
                take(std::move(name));
                return !interruption::requested();
            },
            [&tell](const std::string& folder, int error) {
                tell(unreadable(folder, error));
                return !interruption::requested();
            }};
}

FIND_FILES::Take FoundFiles::keeping() {
    return {[this](std::string name) {
                names_.push_back(std::move(name));
                return !interruption::requested();
            },
            [this](const std::string& folder, int error) {
                // A folder that fails after two names is stored with 2, so give tells it just
                // before names_[2].
                notes_.emplace_back(names_.size(), unreadable(folder, error));
                return !interruption::requested();
            }};
}

void FoundFiles::give(const OrderedPool::Take& take, const OrderedPool::Tell& tell) const {
    auto note = notes_.begin();
    // The index runs one past the last name, so that notes found after it are told too.
    for (std::size_t i = 0; i <= names_.size() && !interruption::requested(); ++i) {
        for (; note != notes_.end() && note->first == i; ++note) tell(note->second);
        if (i < names_.size()) take(names_[i]);
    }
}

// A folder that cannot be read is told as a file that cannot be opened, by the message for that.
Note FoundFiles::unreadable(const std::string& folder, int error) {
    return FileWork::failure(folder, MESSAGE_CODE::cannot_open, {std::generic_category().message(error)});
}
