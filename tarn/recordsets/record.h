#pragma once

#include "fields/fields.h"

class SIMPLE_QUERY;

// One row of a result set: a field per result column. A row class of a program checks its rows
// and keeps attributes of its own in step with the fields through the hooks.
class RECORD : public FIELDS {
public:
    using FIELDS::FIELDS;

    std::string type_name() const override { return "RECORD"; }

    // The fields of the statement's result columns.
    void from_resultset(SIMPLE_QUERY& query);
    // A new list describing the statement's result columns; failure 6 naming
    // `get_resultset_fields` when there are none or they cannot be described.
    std::unique_ptr<FIELDS> get_resultset_fields(SIMPLE_QUERY& query) const;
    // The same field objects under the same keys. With table fields, a table field takes the
    // place of the field at its position when its table is in the database's catalog.
    void from_fields(const FIELDS& fields, const FIELDS* table_fields = nullptr);
    // By position in name order (from 1); failure 11 naming `field_at` beyond the last field.
    FIELD& field_at(int i) const;
    // The field last looked up by name, number or position.
    const std::shared_ptr<FIELD>& that_field() const { return that_field_; }
    // Over the fields: the bytes their values take, and the most they may take, each with one
    // more byte.
    int total_size() const;
    int max_total_size() const;
    // Shallow copies of the fields under the same keys; long values are never read by a copy.
    std::shared_ptr<RECORD> duplicate() const;
    // Each field's text and a tab.
    std::string out() const;
    // After a row is loaded: the attributes are read, then the row is checked; failure 9 naming
    // `on_fetch` when it is not valid.
    void on_fetch();
    // Before the row is written: checked (failure 9 naming `on_modify`), then the attributes are
    // stored into the fields.
    void on_modify();
    virtual bool is_valid() const { return true; }
    virtual bool valid_all_types() const { return true; }

protected:
    std::string_view list_name() const override { return "RECORD"; }
    virtual void load_attributes() {}
    virtual void store_attributes() {}
    void on_lookup(const std::shared_ptr<FIELD>& field) const override { that_field_ = field; }

private:
    mutable std::shared_ptr<FIELD> that_field_;
};
