#pragma once

#include "catalogs/db_catalog_item.h"
#include "fields/field_attributes.h"
#include "fields/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One value moving between a program and a data source: a column of a row, a parameter, a
// column of a table description. It converts between kinds on request and copies its value into
// and out of its binding buffer.
//
// A typed (expanded) field has a fixed kind and names itself after it (INTEGER_FIELD ...); a flat
// one may start with kind 1000 and takes the kind of the first value it is given.
class FIELD : public DB_CATALOG_ITEM {
public:
    static std::string type_name() { return "FIELD"; }

    explicit FIELD(std::shared_ptr<FIELD_ATTRIBUTES> attributes);
    FIELD(const FIELD&) = default;
    virtual ~FIELD() = default;

    virtual std::string_view class_name() const;
    // The class of a typed field of the kind; "FIELD" for kinds no typed class holds.
    static std::string_view typed_class_name(int kind);
    virtual std::unique_ptr<FIELD> duplicate() const { return std::make_unique<FIELD>(*this); }

    FIELD_ATTRIBUTES& attributes() const { return *attributes_; }
    const std::shared_ptr<FIELD_ATTRIBUTES>& shared_attributes() const { return attributes_; }
    int type() const { return attributes_->type(); }
    const std::string& name() const { return attributes_->name(); }
    int precision() const { return attributes_->precision(); }
    int scale() const { return attributes_->scale(); }
    int sql_type() const { return attributes_->sql_type(); }
    int required() const { return attributes_->required(); }
    int param_type() const { return attributes_->param_type(); }
    const FIELD_ATTRIBUTES::Text& qualifier() const { return attributes_->qualifier(); }
    const FIELD_ATTRIBUTES::Text& owner() const { return attributes_->owner(); }
    const FIELD_ATTRIBUTES::Text& table_name() const { return attributes_->table_name(); }
    static bool valid_type(int k) { return FIELD_ATTRIBUTES::valid_type(k); }
    bool is_null() const { return is_null_; }
    // The kind equals k, or the field is flat and still of kind 1000.
    bool valid_or_unknown_type(int k) const;
    bool valid_value_type(int k) const;

    // A null field gives the kind's default; other kinds are converted or refused with failure 8.
    bool to_boolean() const;
    char to_character() const;
    int to_integer() const;
    float to_real() const;
    double to_double() const;
    std::optional<std::string> to_string() const { return is_void() ? std::nullopt : std::optional(out()); }
    std::optional<Date> to_date() const;
    std::optional<Time> to_time() const;
    std::optional<DateTime> to_datetime() const;
    DateTime to_timestamp() const { return to_datetime().value_or(DateTime{}); }
    virtual std::shared_ptr<BLOB> to_blob();
    // The value as it is held; null for none.
    Value item() const { return is_null_ ? Value{} : cell(); }
    // Copy the value into the caller's object; a null field leaves it as it is.
    void get_date(Date& d) const;
    void get_time(Time& t) const;
    void get_datetime(DateTime& dt) const;
    // The blob's bytes become exactly the value's, its end marked, and it becomes the value.
    virtual void get_blob(const std::shared_ptr<BLOB>& b);
    // Where ODBC finds the value of a typed field: the value of a simple kind, the characters of
    // a string; null while the field is null. Failure 12 naming `to_external` for other fields.
    void* to_external();
    // The kind of the value is valid and the field takes it.
    bool valid_object_type(const Value& v) const;

    // No value makes the field null; others are converted to the field's kind or refused with
    // failure 8.
    void put_boolean(std::optional<bool> v);
    void put_character(std::optional<char> v);
    void put_integer(std::optional<int> v);
    void put_real(std::optional<float> v);
    void put_double(std::optional<double> v);
    void put_string(const std::optional<std::string>& v);
    void put_date(const std::optional<Date>& v);
    void put_time(const std::optional<Time>& v);
    void put_datetime(const std::optional<DateTime>& v);
    void put_blob(const std::shared_ptr<BLOB>& v);
    void put(const Value& v);
    // Failure 12 on a required field; typed strings, dates and times may always be null.
    void set_null();
    void touch() { attributes_->set_touched(true); }

    // Failure 11 naming the feature when the sum leaves 32 bits.
    void plus(int n) { add_integer(n, "plus"); }
    void plus_integer(int n) { add_integer(n, "plus_integer"); }
    void minus(int n) { add_integer(-static_cast<int64_t>(n), "minus"); }
    void plus_double(double x) { put_double(to_double() + x); }
    void minus_double(double x) { plus_double(-x); }
    void plus_real(float x) { put_real(to_real() + x); }

    int length() const;
    int size() const { return length(); }
    int storage_size() const;
    std::string out() const { return is_null_ ? "<null>" : text_of(cell()); }
    // The text form of a value of any kind; empty for none.
    static std::string text_of(const Value& v);
    static std::string out_date(const Date& d);
    static std::string out_time(const Time& t);
    static std::string out_datetime(const DateTime& dt);
    // Same name and kind.
    bool is_same(const FIELD& other) const { return name() == other.name() && type() == other.type(); }

    // Into the binding buffer before a statement runs; an empty string goes as null.
    void save();
    void save_string();
    // Out of the buffer after a fetch; failure 11 naming `load` for an integer beyond 32 bits.
    void load();
    // Hooks of long-data readers: no more data, nothing to finish, nothing to move.
    virtual bool more() const { return false; }
    virtual void done() {}
    virtual void pump() {}

    // The length cell of portion-wise reading.
    SQLLEN area() const { return area_; }

protected:
    SQLLEN area_ = 0;
    bool is_null_ = false;
    void become_null();
    // Where the value lives: in the field when typed, in its description's cell when flat.
    const Value& cell() const { return attributes_->is_flat() ? attributes_->value() : value_; }
    void hold(Value v);

private:
    bool is_void() const { return is_null_ || std::holds_alternative<std::monostate>(cell()); }
    // The field's own kind, read as stored.
    template <class T>
    T held() const {
        return std::get<T>(cell());
    }
    [[noreturn]] void illegal(std::string_view feature) const;
    // Stores a value of the field's kind; a flat field's description fixes its kind first.
    void store(Value v);
    void add_integer(int64_t n, std::string_view feature);

    Value value_;
    std::shared_ptr<FIELD_ATTRIBUTES> attributes_;
};
