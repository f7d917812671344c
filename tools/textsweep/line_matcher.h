#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Finds the search texts in a line. Positions are 1-based, as the user sees them; 0 is none.
class LineMatcher {
public:
    // An empty search text matches nowhere.
    LineMatcher(std::vector<std::string> texts, bool whole_words);

    // The smallest position at or after `start` where a search text occurs; on equal positions
    // the text given first wins. Records which text that is.
    std::size_t substrings_index(std::string_view line, std::size_t start);
    // The 1-based index in the search texts of the text the last search found; 0 when none.
    std::size_t found_item_index() const;
    const std::string& found_text() const;

    static std::size_t substring_index(std::string_view line, std::string_view text, std::size_t start,
                                       bool whole_words);
    static bool whole_word(std::string_view line, std::size_t i, std::size_t n);
    static bool word_char(unsigned char c);
    // Without "&" the replacement is taken as it is; with it, each "&" stands for the found text
    // and a backslash takes the next character literally.
    static std::string evaluate_replacement(std::string_view found, std::string_view replacement);

private:
    std::vector<std::string> texts_;
    bool whole_words_;
    std::size_t found_item_index_ = 0;
};
