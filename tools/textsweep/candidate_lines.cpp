/*
 * Jumps from one line that may match to the next by way of the nearest occurrence of a search
 * text.
 */
#include "candidate_lines.h"

#include "text_search.h"

#include <algorithm>

CandidateLines::CandidateLines(std::string_view bytes, const std::vector<std::string>& texts)
    : bytes_(bytes), texts_(texts), next_occurrence_(texts.size(), 0), lines_(bytes) {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        // An empty text gets npos, so it never makes a line a candidate.
        next_occurrence_[i] = texts_[i].empty() ? std::string_view::npos : find_text(bytes_, texts_[i]);
    }
}

bool CandidateLines::next() {
    const std::size_t from = lines_.next_offset();
    std::size_t earliest = std::string_view::npos;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        std::size_t& at = next_occurrence_[i];
        // Only occurrences in passed lines are looked up again: with from at 40, one at 12 is
        // searched anew and one at 90 stays.
        if (at != std::string_view::npos && at < from) at = find_text(bytes_, texts_[i], from);
        earliest = std::min(earliest, at);
    }
    if (earliest == std::string_view::npos) return false;
    lines_.skip_to(earliest);
    return lines_.next();
}

std::string_view CandidateLines::line() const {
    return lines_.line();
}

std::size_t CandidateLines::offset() const {
    return lines_.offset();
}
