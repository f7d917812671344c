/*
 * Turns comma-separated text into names and back, with SQL_PARSER splitting and COMPOSED_NAME
 * reading each item.
 */
#include "sql/composed_names_list.h"

#include "sql/sql_parser.h"
#include "sql/string_operations.h"

void COMPOSED_NAMES_LIST::from_string(const std::string& text) {
    SQL_PARSER parser;
    parser.string_to_item_list(STRING_OPERATIONS::trim(text));
    // A text that fails to split leaves the old list; a bad item fails after it is cleared.
    array_.clear();
    for (const std::string& item : parser.array()) {
        array_.emplace_back(attributes_);
        array_.back().from_string(item);
    }
}

std::string COMPOSED_NAMES_LIST::to_string() const {
    std::string text;
    for (std::size_t i = 0; i < array_.size(); ++i) text += (i ? "," : "") + array_[i].to_string();
    return text;
}
