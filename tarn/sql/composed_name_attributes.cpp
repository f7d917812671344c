/*
 * Stores the naming rules and derives the number of name parts from the flags.
 */
#include "sql/composed_name_attributes.h"

// count_ is declared last, so calc_count reads flags that are already set. Owner and container
// without a qualifier give 3, and the separator is then dropped.
COMPOSED_NAME_ATTRIBUTES::COMPOSED_NAME_ATTRIBUTES(bool qualifier_is_used, bool owner_is_used,
                                                   bool container_is_used, bool qualifier_at_end,
                                                   int identifier_case,
                                                   const std::optional<std::string>& qualifier_separator)
    : qualifier_is_used_(qualifier_is_used),
      owner_is_used_(owner_is_used),
      container_is_used_(container_is_used),
      qualifier_at_end_(qualifier_at_end),
      identifier_case_(identifier_case),
      qualifier_separator_(qualifier_is_used ? qualifier_separator : std::nullopt),
      count_(calc_count()) {}

COMPOSED_NAME_ATTRIBUTES COMPOSED_NAME_ATTRIBUTES::make_single(int identifier_case) {
    return COMPOSED_NAME_ATTRIBUTES(false, false, false, false, identifier_case, std::nullopt);
}
