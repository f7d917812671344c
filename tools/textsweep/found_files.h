#pragma once

#include "note.h"
#include "ordered_pool.h"

#include "args/find_files.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The files a run finds, handed to the pool with a note in the place of each folder whose files
// could not be found; finding stops once the run is interrupted.
class FoundFiles {
public:
    // What the walk finds, straight to the pool as it comes.
    static FIND_FILES::Take passing_to(const OrderedPool::Take& take, const OrderedPool::Tell& tell);

    // What the walk finds, kept until give.
    FIND_FILES::Take keeping();
    // What was kept, to the pool in the order it was found.
    void give(const OrderedPool::Take& take, const OrderedPool::Tell& tell) const;

private:
    static Note unreadable(const std::string& folder, int error);

    std::vector<std::string> names_;
    // Each note with the number of names found before it.
    std::vector<std::pair<std::size_t, Note>> notes_;
};
