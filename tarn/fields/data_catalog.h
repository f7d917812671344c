/*
 * Reads, writes and checks the fields of an ordered list through one typed interface. A call first
 * resolves its name or number to a field with field or field_no, which also announce the lookup to
 * on_lookup, and then hands the work to that field, so conversion, null handling and kind failures
 * are decided in G and not here. The short names only forward to the long ones and behave alike.
 * Nothing is cached at this level: reading a field twice looks it up and announces it twice. A
 * derived class supplies list_name, which the lookup failure shows as its class.
 */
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
        // The dereference at the end relies on fail not returning. The hook also runs only after
        // this test, so it is told of found fields alone.
        if (!found) TARN_ERROR_HANDLER::fail(list_name(), "field", name + " - not found", 2);
        on_lookup(found);
        // The local pointer ends here, so the reference stays good only as long as the list or
        // another owner still shares the field.
        return *found;
    }
    // Numbers count from 1 and are passed on unchecked; what happens to one outside the list is up
    // to item_no.
    G& field_no(int n) const {
        const std::shared_ptr<G>& found = this->item_no(n);
        on_lookup(found);
        return *found;
    }
    // The field objects in order.
    std::vector<std::shared_ptr<G>> item_list() const {
        std::vector<std::shared_ptr<G>> items;
        // Goes through item_no and not field_no, so collecting the list does not count as a
        // lookup. The result shares ownership of the same field objects, so a write through it
        // changes this list's fields.
        for (int n = 1; n <= this->count(); ++n) items.push_back(this->item_no(n));
        return items;
    }

    std::optional<std::string> to_string(const std::string& name) const { return field(name).to_string(); }
    std::optional<std::string> to_string_no(int n) const { return field_no(n).to_string(); }
    // With FIELD as G, a null field reads as 0 here, as false in to_boolean and as a zero
    // character in to_character. Callers that must tell null from zero cannot do it from these
    // results.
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
    // With FIELD as G, a field holding something other than a blob gives a null pointer, where the
    // other readers raise a failure for a kind they cannot convert.
    std::shared_ptr<BLOB> to_blob(const std::string& name) const { return field(name).to_blob(); }
    std::shared_ptr<BLOB> to_blob_no(int n) const { return field_no(n).to_blob(); }

    // The operators "@s" to "@bl" read by name, "#s" to "#bl" by number.
    std::optional<std::string> at_s(const std::string& name) const { return to_string(name); }
    std::optional<std::string> no_s(int n) const { return to_string_no(n); }
    int at_i(const std::string& name) const { return to_integer(name); }
    int no_i(int n) const { return to_integer_no(n); }
    float at_r(const std::string& name) const { return to_real(name); }
    float no_r(int n) const { return to_real_no(n); }
    // The letter w marks double among the readers, because d is taken by the date readers at_d and
    // no_d.
    double at_w(const std::string& name) const { return to_double(name); }
    double no_w(int n) const { return to_double_no(n); }
    char at_c(const std::string& name) const { return to_character(name); }
    char no_c(int n) const { return to_character_no(n); }
    bool at_b(const std::string& name) const { return to_boolean(name); }
    bool no_b(int n) const { return to_boolean_no(n); }
    std::optional<Date> at_d(const std::string& name) const { return to_date(name); }
    std::optional<Date> no_d(int n) const { return to_date_no(n); }
    std::optional<Time> at_t(const std::string& name) const { return to_time(name); }
    std::optional<Time> no_t(int n) const { return to_time_no(n); }
    std::optional<DateTime> at_dt(const std::string& name) const { return to_datetime(name); }
    std::optional<DateTime> no_dt(int n) const { return to_datetime_no(n); }
    std::shared_ptr<BLOB> at_bl(const std::string& name) const { return to_blob(name); }
    std::shared_ptr<BLOB> no_bl(int n) const { return to_blob_no(n); }

    // Typed writers by name and by number; no string, date or blob makes the field null.
    void put_string(const std::optional<std::string>& v, const std::string& name) { field(name).put_string(v); }
    void put_string_no(const std::optional<std::string>& v, int n) { field_no(n).put_string(v); }
    void put_integer(int v, const std::string& name) { field(name).put_integer(v); }
    // The value comes first and the field number second. Both are int, so swapped arguments still
    // compile: put_integer_no(5, 2) writes 5 into field 2.
    void put_integer_no(int v, int n) { field_no(n).put_integer(v); }
    void put_real(float v, const std::string& name) { field(name).put_real(v); }
    void put_real_no(float v, int n) { field_no(n).put_real(v); }
    void put_double(double v, const std::string& name) { field(name).put_double(v); }
    void put_double_no(double v, int n) { field_no(n).put_double(v); }
    void put_character(char v, const std::string& name) { field(name).put_character(v); }
    void put_character_no(char v, int n) { field_no(n).put_character(v); }
    void put_boolean(bool v, const std::string& name) { field(name).put_boolean(v); }
    void put_boolean_no(bool v, int n) { field_no(n).put_boolean(v); }
    void put_date(const std::optional<Date>& v, const std::string& name) { field(name).put_date(v); }
    void put_date_no(const std::optional<Date>& v, int n) { field_no(n).put_date(v); }
    void put_time(const std::optional<Time>& v, const std::string& name) { field(name).put_time(v); }
    void put_time_no(const std::optional<Time>& v, int n) { field_no(n).put_time(v); }
    void put_datetime(const std::optional<DateTime>& v, const std::string& name) { field(name).put_datetime(v); }
    void put_datetime_no(const std::optional<DateTime>& v, int n) { field_no(n).put_datetime(v); }
    void put_blob(const std::shared_ptr<BLOB>& v, const std::string& name) { field(name).put_blob(v); }
    void put_blob_no(const std::shared_ptr<BLOB>& v, int n) { field_no(n).put_blob(v); }

    // The short names of the typed writers.
    void puts(const std::optional<std::string>& v, const std::string& name) { put_string(v, name); }
    void puts_no(const std::optional<std::string>& v, int n) { put_string_no(v, n); }
    void puti(int v, const std::string& name) { put_integer(v, name); }
    void puti_no(int v, int n) { put_integer_no(v, n); }
    void putr(float v, const std::string& name) { put_real(v, name); }
    void putr_no(float v, int n) { put_real_no(v, n); }
    // The writers use d for double and spell out putdate, unlike the readers, where at_d gives a
    // date and at_w a double.
    void putd(double v, const std::string& name) { put_double(v, name); }
    void putd_no(double v, int n) { put_double_no(v, n); }
    void putc(char v, const std::string& name) { put_character(v, name); }
    void putc_no(char v, int n) { put_character_no(v, n); }
    void putb(bool v, const std::string& name) { put_boolean(v, name); }
    void putb_no(bool v, int n) { put_boolean_no(v, n); }
    void putdate(const std::optional<Date>& v, const std::string& name) { put_date(v, name); }
    void putdate_no(const std::optional<Date>& v, int n) { put_date_no(v, n); }
    void puttime(const std::optional<Time>& v, const std::string& name) { put_time(v, name); }
    void puttime_no(const std::optional<Time>& v, int n) { put_time_no(v, n); }
    void putdt(const std::optional<DateTime>& v, const std::string& name) { put_datetime(v, name); }
    void putdt_no(const std::optional<DateTime>& v, int n) { put_datetime_no(v, n); }
    void putbl(const std::shared_ptr<BLOB>& v, const std::string& name) { put_blob(v, name); }
    void putbl_no(const std::shared_ptr<BLOB>& v, int n) { put_blob_no(v, n); }

    // Any value; null makes the field null.
    void put(const Value& v, const std::string& name) { field(name).put(v); }
    // The value's own kind picks the typed writer inside the field, so the caller needs no
    // knowledge of the field's kind.
    void put_no(const Value& v, int n) { field_no(n).put(v); }
    // Value i goes to field i + 1, so three values fill fields 1, 2 and 3. A shorter list leaves
    // the later fields as they were. There is no rollback: if one value is refused, the fields
    // before it keep their new values, so check with valid_object_array first where that matters.
    void put_list(const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) put_no(values[i], static_cast<int>(i) + 1);
    }
    // A value of a valid kind.
    static bool valid_object_type(const Value& v) {
        // Accepts kinds 1001 to 1012, so a value analyzed as unknown, 1000, is refused.
        return DATA_TYPE_CONSTANTS::valid_type(TYPE_ANALYZER().analyze(v));
    }
    // As many values as fields; a null one only for a field that is not required, others of
    // the field's kind or for a field of kind 1000.
    bool valid_object_array(const std::vector<Value>& values) const {
        // Comes before the loop because it keeps the index n - 1 within values. An empty list
        // therefore matches only a catalog without fields.
        if (static_cast<int>(values.size()) != this->count()) return false;
        TYPE_ANALYZER analyzer;
        for (int n = 1; n <= this->count(); ++n) {
            const Value& v = values[static_cast<std::size_t>(n - 1)];
            // Counts as a lookup, so on_lookup hears of each field checked, up to the first one
            // that refuses its value.
            const G& f = field_no(n);
            const int kind = analyzer.analyze(v);
            if (std::holds_alternative<std::monostate>(v)) {
                // A null is judged by the required flag alone; its analyzed kind plays no part.
                if (f.attributes().is_required()) return false;
            } else if (!DATA_TYPE_CONSTANTS::valid_type(kind) ||
                       (kind != f.type() && f.type() != DATA_TYPE_CONSTANTS::unknown_type)) {
                // Kinds must match exactly, which is stricter than writing: an integer value,
                // 1003, is refused for a double field, 1005, although FIELD::put would convert it.
                return false;
            }
        }
        return true;
    }

protected:
    // The class failures of the list name.
    virtual std::string_view list_name() const = 0;
    // Told of every field looked up by name or by number.
    virtual void on_lookup(const std::shared_ptr<G>&) const {}
};
