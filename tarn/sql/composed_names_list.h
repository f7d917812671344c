/*
 * Holds names in the order of their text, each created with the list's own attributes. from_string
 * replaces the whole content, and to_string joins it again with commas.
 */
#pragma once

#include "sql/composed_name.h"

#include <vector>

// A comma-separated list of names sharing one set of naming rules.
class COMPOSED_NAMES_LIST {
public:
    explicit COMPOSED_NAMES_LIST(std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes)
        : attributes_(std::move(attributes)) {}

    void from_string(const std::string& text);
    std::string to_string() const;
    // Numbered from 1.
    const COMPOSED_NAME& item(int i) const { return array_.at(static_cast<std::size_t>(i - 1)); }
    int count() const { return static_cast<int>(array_.size()); }
    bool empty() const { return array_.empty(); }
    const std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES>& attributes() const { return attributes_; }
    const std::vector<COMPOSED_NAME>& array() const { return array_; }

private:
    // Each name from_string creates shares this pointer, so it must not be null when items are
    // parsed.
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes_;
    std::vector<COMPOSED_NAME> array_;
};
