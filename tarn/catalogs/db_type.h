/*
 * Describes one data type of a data source as a plain record with getters and setters. Apart from
 * the local type name, which is changed to upper case, values are stored as given. The validity
 * checks are separate static functions that the setters do not call, so a caller who needs a valid
 * code asks them first.
 */
#pragma once

#include "catalogs/db_catalog_item.h"
#include "fields/data_type_constants.h"

#include <cctype>
#include <optional>
#include <string>

// One data type a data source offers, as its type catalog lists it. The catalog fills the name,
// SQL type, precision, nullability and scales; the other attributes keep their defaults unless a
// program sets them.
class DB_TYPE : public DB_CATALOG_ITEM {
public:
    using Text = std::optional<std::string>;

    static std::string type_name() { return "DB_TYPE"; }

    // A reference into this object: it shows later changes and must not outlive the object.
    const std::string& name() const { return name_; }
    // The name statements use for the type.
    std::string sql_name() const { return name_; }
    int sql_type() const { return sql_type_; }
    int precision() const { return precision_; }
    // The ODBC nullability code.
    int required() const { return required_; }
    // The smallest and largest scale are set together by set_scales(), which does not compare
    // them, so the caller passes the smaller first.
    int min_scale() const { return min_scale_; }
    int max_scale() const { return max_scale_; }
    // The ODBC searchability code.
    int searchable() const { return searchable_; }
    // Whether the type numbers itself and whether that question applies to it are two independent
    // flags; setting one leaves the other as it was.
    bool autoincrement() const { return autoincrement_; }
    bool autoincrement_applicable() const { return autoincrement_applicable_; }
    bool case_sensitive() const { return case_sensitive_; }
    bool money() const { return money_; }
    // Tells whether a sign means anything for the type; unsigned_() is of use only together with
    // it.
    bool sign_applicable() const { return sign_applicable_; }
    // The trailing underscore is needed because unsigned is a C++ keyword.
    bool unsigned_() const { return is_unsigned_; }
    const Text& create_params() const { return create_params_; }
    // The texts to write before and after a literal of this type, such as a quote on both sides
    // for characters. None differs from an empty text.
    const Text& literal_prefix() const { return literal_prefix_; }
    const Text& literal_suffix() const { return literal_suffix_; }
    const Text& local_type_name() const { return local_type_name_; }

    static bool valid_sql_type(int t) { return DATA_TYPE_CONSTANTS::valid_sql_type(t); }
    static bool valid_searchable(int s) { return DATA_TYPE_CONSTANTS::valid_searchable(s); }
    static bool valid_required(int r) { return DATA_TYPE_CONSTANTS::valid_required(r); }

    void set_name(const std::string& s) { name_ = s; }
    void set_sql_type(int t) { sql_type_ = t; }
    void set_precision(int p) { precision_ = p; }
    void set_required(int r) { required_ = r; }
    void set_scales(int min, int max) {
        min_scale_ = min;
        max_scale_ = max;
    }
    // For a type with a single scale: set_both_scales(2) makes the smallest and the largest 2.
    void set_both_scales(int s) { set_scales(s, s); }
    void set_searchable(int s) { searchable_ = s; }
    void set_autoincrement(bool b) { autoincrement_ = b; }
    void set_autoincrement_applicable(bool b) { autoincrement_applicable_ = b; }
    void set_case_sensitive(bool b) { case_sensitive_ = b; }
    void set_money(bool b) { money_ = b; }
    void set_sign_applicable(bool b) { sign_applicable_ = b; }
    void set_unsigned(bool b) { is_unsigned_ = b; }
    void set_create_params(const Text& s) { create_params_ = s; }
    void set_literal_prefix(const Text& s) { literal_prefix_ = s; }
    void set_literal_suffix(const Text& s) { literal_suffix_ = s; }
    // Replaces both sides, so passing none for one of them clears it.
    void set_affixes(const Text& prefix, const Text& suffix) {
        literal_prefix_ = prefix;
        literal_suffix_ = suffix;
    }
    // Kept in upper case.
    void set_local_type_name(const Text& s) {
        // None clears the name. Otherwise the stored copy is changed in place, "Varchar" becoming
        // "VARCHAR"; the cast to unsigned char is needed because std::toupper is undefined for
        // negative values.
        local_type_name_ = s;
        if (!s) return;
        for (char& c : *local_type_name_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }

private:
    std::string name_;
    int sql_type_ = 0;
    int precision_ = 0;
    // In ODBC 0 is itself a code, SQL_NO_NULLS, so an attribute never set cannot be told from one
    // set to that.
    int required_ = 0;
    int min_scale_ = 0;
    int max_scale_ = 0;
    int searchable_ = 0;
    bool autoincrement_ = false;
    bool autoincrement_applicable_ = false;
    bool case_sensitive_ = false;
    bool money_ = false;
    bool sign_applicable_ = false;
    bool is_unsigned_ = false;
    Text create_params_;
    Text literal_prefix_;
    Text literal_suffix_;
    Text local_type_name_;
};
