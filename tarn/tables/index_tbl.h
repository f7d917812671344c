/*
 * Holds six optional texts describing one key column of an index, with no parsing, checking or
 * link to a table. An index over two columns therefore takes two rows.
 */
#pragma once

#include <optional>
#include <string>

// One key column of an index as a flat row of texts, for a grid of indexes; an empty cell is none.
class INDEX_TBL {
public:
    using Text = std::optional<std::string>;

    INDEX_TBL(const Text& uniq, const Text& qualifier, const Text& name, const Text& column_name,
              const Text& sorting_type, const Text& filter_conditions)
        : uniq_(uniq), qualifier_(qualifier), name_(name), column_name_(column_name), sorting_type_(sorting_type),
          filter_conditions_(filter_conditions) {}

    // The getters return references into the row, so a caller must not keep one beyond the row's
    // life, and a later setter call changes what it shows.
    const Text& uniq() const { return uniq_; }
    const Text& qualifier() const { return qualifier_; }
    const Text& name() const { return name_; }
    const Text& column_name() const { return column_name_; }
    const Text& sorting_type() const { return sorting_type_; }
    const Text& filter_conditions() const { return filter_conditions_; }
    void set_uniq(const Text& s) { uniq_ = s; }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_name(const Text& s) { name_ = s; }
    void set_column_name(const Text& s) { column_name_ = s; }
    void set_sorting_type(const Text& s) { sorting_type_ = s; }
    void set_filter_conditions(const Text& s) { filter_conditions_ = s; }

private:
    // Each cell is independent: no setter touches another cell.
    Text uniq_;
    Text qualifier_;
    Text name_;
    Text column_name_;
    Text sorting_type_;
    Text filter_conditions_;
};
