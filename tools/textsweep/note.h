#pragma once

#include <string>

// One thing the work on a file reports. Notes are printed in the order of the files, whatever
// order the work on them ends in, so what depends on the files before is filled in then.
struct Note {
    enum class Kind {
        // Printed as it stands.
        text,
        // Message `message` with the running number of the numbered files and `text`, a file name.
        numbered_file,
        // Message `message` with `text`, kept in the program's message list.
        error,
        // An error that also gives the run its failed exit code.
        failed_write,
    };

    Kind kind = Kind::text;
    int message = 0;
    std::string text;
};
