/*
 * Looks for several texts in a line, one after the other, and keeps the earliest match; it also
 * expands a replacement for the text found. The index recorded by the last search is what
 * found_text relies on.
 */
#include "line_matcher.h"

#include <utility>

LineMatcher::LineMatcher(std::vector<std::string> texts, bool whole_words)
    : texts_(std::move(texts)), whole_words_(whole_words) {}

std::size_t LineMatcher::substrings_index(std::string_view line, std::size_t start) {
    std::size_t best = 0;
    found_item_index_ = 0;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const std::size_t p = substring_index(line, texts_[i], start, whole_words_);
        if (p > 0 && (best == 0 || p < best)) {
            best = p;
            found_item_index_ = i + 1;
        }
    }
    return best;
}

std::size_t LineMatcher::found_item_index() const {
    return found_item_index_;
}

const std::string& LineMatcher::found_text() const {
    // After a search without a match the index wraps around and `at` throws std::out_of_range.
    return texts_.at(found_item_index_ - 1);
}

std::size_t LineMatcher::substring_index(std::string_view line, std::string_view text, std::size_t start,
                                         bool whole_words) {
    if (text.empty() || start == 0) return 0;
    std::size_t from = start - 1;
    while (from + text.size() <= line.size()) {
        const std::size_t at = line.find(text, from);
        if (at == std::string_view::npos) return 0;
        if (!whole_words || whole_word(line, at + 1, text.size())) return at + 1;
        // Going on by one byte keeps overlapping matches: for whole words, "a a" in "xa a a" fails
        // at position 2 and matches at 4.
        from = at + 1;
    }
    return 0;
}

bool LineMatcher::whole_word(std::string_view line, std::size_t i, std::size_t n) {
    const bool starts = i == 1 || !word_char(static_cast<unsigned char>(line[i - 2]));
    // `i` is 1-based, so line[i + n - 1] is the byte after the match; in "a cat", i = 3 and n = 3
    // give 6 > 5, the line's end.
    const bool ends = i + n > line.size() || !word_char(static_cast<unsigned char>(line[i + n - 1]));
    return starts && ends;
}

bool LineMatcher::word_char(unsigned char c) {
    // Digits, letters, "@", "_" and bytes from 128 up are word characters, so the bytes of a
    // non-ASCII UTF-8 character count as part of a word.
    if (c <= 47 || (c >= 58 && c <= 63) || (c >= 91 && c <= 94) || c == 96) return false;
    return c < 123 || c > 127;
}

std::string LineMatcher::evaluate_replacement(std::string_view found, std::string_view replacement) {
    if (replacement.find('&') == std::string_view::npos) return std::string(replacement);
    std::string result;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        if (replacement[i] == '\\') {
            // With "x" found, "\&&" gives "&x"; a backslash at the very end adds nothing.
            if (++i < replacement.size()) result += replacement[i];
        } else if (replacement[i] == '&') {
            result += found;
        } else {
            result += replacement[i];
        }
    }
    return result;
}
