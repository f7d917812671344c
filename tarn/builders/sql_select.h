#pragma once

#include "queries/query.h"

#include <memory>
#include <optional>
#include <string>

class TABLES;

// A SELECT composed from sections; every change rewrites the text and unprepares the query.
class SQL_SELECT final : public QUERY {
public:
    std::string_view class_name() const override { return "SQL_SELECT"; }

    void select_(const std::string& list);
    void select_distinct(const std::string& list);
    void and_select(const std::string& item);
    // Selects "*" when no list was chosen yet.
    void from_(const std::string& text);
    void and_from(const std::string& item);
    void where(const std::string& condition);
    void and_where(const std::string& condition);
    void or_where(const std::string& condition);
    void group_by(const std::string& text);
    void having(const std::string& text);
    void order_by(const std::string& text);
    // The other statement's text at the time of the call.
    void union_(const QUERY& other);
    void union_all(const QUERY& other);
    void compose(const std::string& select, const std::string& from, const std::string& where);
    void reconstruct();

    bool is_ready_for_execution() const override { return select_section_ && from_section_ && !from_section_->empty(); }
    // Two ordered selects cannot be united.
    bool no_union_clash(const QUERY& other) const;
    // The tables the FROM section names, in its order; failure 2 naming `from_string` for one the
    // database does not have.
    std::unique_ptr<TABLES> tables() const;
    const std::optional<std::string>& select_section() const { return select_section_; }
    const std::optional<std::string>& from_section() const { return from_section_; }
    const std::optional<std::string>& where_section() const { return where_section_; }
    const std::optional<std::string>& group_by_section() const { return group_by_section_; }
    const std::optional<std::string>& having_section() const { return having_section_; }
    const std::optional<std::string>& union_section() const { return union_section_; }
    const std::optional<std::string>& order_by_section() const { return order_by_section_; }
    bool use_distinct() const { return use_distinct_; }
    bool use_union_all() const { return use_union_all_; }

private:
    static void extend(std::optional<std::string>& section, const std::string& joint, const std::string& item);

    std::optional<std::string> select_section_;
    std::optional<std::string> from_section_;
    std::optional<std::string> where_section_;
    std::optional<std::string> group_by_section_;
    std::optional<std::string> having_section_;
    std::optional<std::string> union_section_;
    std::optional<std::string> order_by_section_;
    bool use_distinct_ = false;
    bool use_union_all_ = false;
};
