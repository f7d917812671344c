#pragma once

#include "catalogs/db_catalog.h"
#include "fields/field.h"
#include "fields/type_analyzer.h"
#include "odbc/tarn_error_handler.h"

#include <memory>
#include <string>
#include <vector>

// Typed access to the fields of a list, by name and by number (from 1).
template <class G>
class DATA_CATALOG : public DB_CATALOG<G> {
public:
    using DB_CATALOG<G>::DB_CATALOG;
    using DB_CATALOG<G>::put;

    // Failure 2 naming `field` for a name the list does not hold.
    G& field(const std::string& name) const {
        const std::shared_ptr<G> found = this->item(name);
        if (!found) TARN_ERROR_HANDLER::fail(list_name(), "field", name + " - not found", 2);
        return *found;
    }
    G& field_no(int n) const { return *this->item_no(n); }

    std::optional<std::string> to_string(const std::string& name) const { return field(name).to_string(); }
    std::optional<std::string> to_string_no(int n) const { return field_no(n).to_string(); }
    int to_integer(const std::string& name) const { return field(name).to_integer(); }
    int to_integer_no(int n) const { return field_no(n).to_integer(); }
    float to_real(const std::string& name) const { return field(name).to_real(); }
    float to_real_no(int n) const { return field_no(n).to_real(); }
    double to_double(const std::string& name) const { return field(name).to_double(); }
    double to_double_no(int n) const { return field_no(n).to_double(); }
    char to_character(const std::string& name) const { return field(name).to_character(); }
    char to_character_no(int n) const { return field_no(n).to_character(); }
    bool to_boolean(const std::string& name) const { return field(name).to_boolean(); }
    bool to_boolean_no(int n) const { return field_no(n).to_boolean(); }
    std::optional<Date> to_date(const std::string& name) const { return field(name).to_date(); }
    std::optional<Date> to_date_no(int n) const { return field_no(n).to_date(); }
    std::optional<Time> to_time(const std::string& name) const { return field(name).to_time(); }
    std::optional<Time> to_time_no(int n) const { return field_no(n).to_time(); }
    std::optional<DateTime> to_datetime(const std::string& name) const { return field(name).to_datetime(); }
    std::optional<DateTime> to_datetime_no(int n) const { return field_no(n).to_datetime(); }
    std::shared_ptr<BLOB> to_blob(const std::string& name) const { return field(name).to_blob(); }
    std::shared_ptr<BLOB> to_blob_no(int n) const { return field_no(n).to_blob(); }

    // Any value; null makes the field null.
    void put(const Value& v, const std::string& name) { field(name).put(v); }
    void put_no(const Value& v, int n) { field_no(n).put(v); }
    void put_list(const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) put_no(values[i], static_cast<int>(i) + 1);
    }
    // As many values as fields; a null one only for a field that is not required, others of
    // the field's kind or for a field of kind 1000.
    bool valid_object_array(const std::vector<Value>& values) const {
        if (static_cast<int>(values.size()) != this->count()) return false;
        for (int n = 1; n <= this->count(); ++n) {
            const Value& v = values[static_cast<std::size_t>(n - 1)];
            const G& f = field_no(n);
            const int kind = TYPE_ANALYZER::analyze(v);
            if (std::holds_alternative<std::monostate>(v)) {
                if (f.attributes().is_required()) return false;
            } else if (!DATA_TYPE_CONSTANTS::valid_type(kind) ||
                       (kind != f.type() && f.type() != DATA_TYPE_CONSTANTS::unknown_type)) {
                return false;
            }
        }
        return true;
    }

protected:
    // The class failures of the list name.
    virtual std::string_view list_name() const = 0;
};
