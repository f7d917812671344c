#include "builders/sql_delete.h"

void SQL_DELETE::delete_from(const std::string& table) {
    delete_section_ = table;
    reconstruct();
}

void SQL_DELETE::where(const std::string& condition) {
    where_section_ = condition;
    reconstruct();
}

void SQL_DELETE::and_where(const std::string& condition) {
    where_section_ = where_section_ ? *where_section_ + " AND " + condition : condition;
    reconstruct();
}

void SQL_DELETE::or_where(const std::string& condition) {
    where_section_ = where_section_ ? *where_section_ + " OR " + condition : condition;
    reconstruct();
}

void SQL_DELETE::compose(const std::string& table, const std::string& where) {
    delete_section_ = table;
    where_section_ = where;
    reconstruct();
}

void SQL_DELETE::reconstruct() {
    edit();
    std::string text = "DELETE FROM " + delete_section_;
    if (where_section_ && !where_section_->empty()) text += " WHERE " + *where_section_;
    replace_text(text);
}
