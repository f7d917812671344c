#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLTables. The owner and the name are search patterns ("_" matches one
// character, "%" any text).
class TABLES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    explicit TABLES_CATALOG_QUERY(DATABASE& database);
    ~TABLES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLES_CATALOG_QUERY"; }
    void execute() override;
    // Restricts nothing; the table types go back to those the general options choose.
    void init_parameters() override;

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    const Text& name() const { return name_; }
    // The types set here, else those the general options choose at the time of the call.
    Text table_type() const;
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_name(const Text& s) { name_ = s; }
    // A comma-separated list such as "TABLE,VIEW"; none lists every type.
    void set_table_type(const Text& s) { own_table_type_ = s; }
    // The types the general options choose; none when every type is listed. The list holds no
    // blanks: the SQLite driver takes a blank as part of the type name that follows it.
    static Text table_types();

private:
    Text qualifier_;
    Text owner_;
    Text name_;
    // Set when a program chose the types itself.
    std::optional<Text> own_table_type_;
};
