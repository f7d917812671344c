#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One thing the work on a file reports. Notes are printed in the order of the files, whatever
// order the work on them ends in, so what depends on the files before is filled in then.
struct Note {
    enum class Kind {
        // Messages printed as they stand, one after the other: `text` holds them back to back,
        // and `ends` where each of them ends.
        text,
        // Message `message` with the running number of the numbered files and `text`, a file name.
        numbered_file,
        // Message `message` about the file `text`, kept in the program's message list, with the
        // `details` that follow the file name (the step that failed, the system's reason). The
        // run then fails.
        error,
    };

    Kind kind = Kind::text;
    int message = 0;
    std::string text;
    std::vector<std::size_t> ends;
    std::vector<std::string> details;
};
