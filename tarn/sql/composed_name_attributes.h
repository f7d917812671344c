#pragma once

#include <optional>
#include <string>

// The naming rules of one kind of catalog object, shared by all names of that kind.
class COMPOSED_NAME_ATTRIBUTES {
public:
    // The separator is kept only when the qualifier is used.
    COMPOSED_NAME_ATTRIBUTES(bool qualifier_is_used, bool owner_is_used, bool container_is_used,
                             bool qualifier_at_end, int identifier_case,
                             const std::optional<std::string>& qualifier_separator);
    // No part but the name.
    static COMPOSED_NAME_ATTRIBUTES make_single(int identifier_case);
    static bool valid_identifier_case(int c) { return 1 <= c && c <= 4; }

    bool qualifier_is_used() const { return qualifier_is_used_; }
    bool owner_is_used() const { return owner_is_used_; }
    bool container_is_used() const { return container_is_used_; }
    bool qualifier_at_end() const { return qualifier_at_end_; }
    int identifier_case() const { return identifier_case_; }
    const std::optional<std::string>& qualifier_separator() const { return qualifier_separator_; }
    // 1 plus the used parts, as `calc_count` gives it.
    int count() const { return count_; }
    int calc_count() const { return 1 + qualifier_is_used_ + owner_is_used_ + container_is_used_; }

private:
    bool qualifier_is_used_;
    bool owner_is_used_;
    bool container_is_used_;
    bool qualifier_at_end_;
    int identifier_case_;
    std::optional<std::string> qualifier_separator_;
    int count_;
};
