#pragma once

#include "text_lines.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text whose bytes hold at least one of the search texts; the others are passed
// over without being searched one by one. Each text's next occurrence in the
// whole text is kept until the lines pass it.
class CandidateLines {
public:
    // `texts` must outlive this object.
    CandidateLines(std::string_view bytes, const std::vector<std::string>& texts);

    // Moves to the next line that may match; false when no occurrence is left.
    bool next();
    std::string_view line() const;
    std::size_t offset() const;

private:
    std::string_view bytes_;
    const std::vector<std::string>& texts_;
    std::vector<std::size_t> next_occurrence_;
    TextLines lines_;
};
