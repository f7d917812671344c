/*
 * Composes a SELECT from optional sections and writes it out again in full after every change.
 * Callers may set sections in whatever order suits them, because reconstruct() alone decides the
 * order of the clauses. An empty section is left out of the text just like one never set.
 */
#include "builders/sql_select.h"

#include "odbc/tarn_error_handler.h"
#include "tables/tables.h"

// A section never set takes the item alone, so no joint leads the text: "a" and then "b" with ","
// give "a" and then "a,b".
void SQL_SELECT::extend(std::optional<std::string>& section, const std::string& joint, const std::string& item) {
    section = section ? *section + joint + item : item;
}

void SQL_SELECT::select_(const std::string& list) {
    select_section_ = list;
    use_distinct_ = false;
    reconstruct();
}

void SQL_SELECT::select_distinct(const std::string& list) {
    select_section_ = list;
    use_distinct_ = true;
    reconstruct();
}

void SQL_SELECT::and_select(const std::string& item) {
    extend(select_section_, ",", item);
    reconstruct();
}

void SQL_SELECT::from_(const std::string& text) {
    // Only a missing list is filled in. The "*" is then an ordinary list: a later select_()
    // replaces it, while and_select("a") makes it "*,a".
    if (!select_section_) select_section_ = "*";
    from_section_ = text;
    reconstruct();
}

void SQL_SELECT::and_from(const std::string& item) {
    extend(from_section_, ",", item);
    reconstruct();
}

void SQL_SELECT::where(const std::string& condition) {
    where_section_ = condition;
    reconstruct();
}

void SQL_SELECT::and_where(const std::string& condition) {
    extend(where_section_, " AND ", condition);
    reconstruct();
}

void SQL_SELECT::or_where(const std::string& condition) {
    extend(where_section_, " OR ", condition);
    reconstruct();
}

void SQL_SELECT::group_by(const std::string& text) {
    group_by_section_ = text;
    reconstruct();
}

void SQL_SELECT::having(const std::string& text) {
    having_section_ = text;
    reconstruct();
}

void SQL_SELECT::order_by(const std::string& text) {
    order_by_section_ = text;
    reconstruct();
}

void SQL_SELECT::union_(const QUERY& other) {
    // The text is copied, so later changes to the other query do not show here. A second union
    // call replaces the first, since there is one section for both kinds.
    union_section_ = other.to_string();
    use_union_all_ = false;
    reconstruct();
}

void SQL_SELECT::union_all(const QUERY& other) {
    union_section_ = other.to_string();
    use_union_all_ = true;
    reconstruct();
}

void SQL_SELECT::compose(const std::string& select, const std::string& from, const std::string& where) {
    select_section_ = select;
    use_distinct_ = false;
    from_section_ = from;
    where_section_ = where;
    reconstruct();
}

// False only when both queries are SQL_SELECTs with a non-empty ORDER BY. A query of another class
// passes, because its order cannot be asked for.
bool SQL_SELECT::no_union_clash(const QUERY& other) const {
    const auto* select = dynamic_cast<const SQL_SELECT*>(&other);
    const auto ordered = [](const SQL_SELECT& s) { return s.order_by_section_ && !s.order_by_section_->empty(); };
    return !select || !ordered(*this) || !ordered(*select);
}

void SQL_SELECT::reconstruct() {
    edit();
    // Gives the keyword together with its text, or nothing, so that no keyword is left without a
    // clause.
    const auto part = [](const char* keyword, const std::optional<std::string>& section) {
        return section && !section->empty() ? keyword + *section : std::string();
    };
    std::string text = "SELECT ";
    if (use_distinct_) text += "DISTINCT ";
    text += select_section_.value_or("");
    text += part(" FROM ", from_section_) + part(" WHERE ", where_section_) + part(" GROUP BY ", group_by_section_) +
            part(" HAVING ", having_section_);
    // The union goes before ORDER BY because SQL orders the united result: "SELECT a FROM t UNION
    // SELECT a FROM u ORDER BY a".
    if (union_section_ && !union_section_->empty()) text += (use_union_all_ ? " UNION ALL " : " UNION ") + *union_section_;
    text += part(" ORDER BY ", order_by_section_);
    replace_text(text);
}

std::unique_ptr<TABLES> SQL_SELECT::tables() const {
    // The names are looked up in the database the query is attached to, so home() must be there
    // before it is dereferenced below.
    if (!home()) TARN_ERROR_HANDLER::fail(class_name(), "tables", "query is not attached", 12);
    return TABLES::from_string(*home(), from_section_.value_or(""));
}
