/*
 * Numbers the value kinds and tests codes by numeric range. The kind predicates compare only the
 * ends of a run, so the order of the constants carries meaning: a new or renumbered kind must fall
 * inside the right run, or tests such as is_type_fixed will misjudge it.
 */
#pragma once

// Value kinds of fields and the ODBC code ranges the library accepts.
class DATA_TYPE_CONSTANTS {
public:
    // Lies below boolean_type, so valid_type(1000) is false and code that accepts an undecided
    // kind has to test for it separately.
    static constexpr int unknown_type = 1000;
    static constexpr int boolean_type = 1001;
    static constexpr int character_type = 1002;
    static constexpr int integer_type = 1003;
    static constexpr int real_type = 1004;
    static constexpr int double_type = 1005;
    static constexpr int date_type = 1006;
    static constexpr int time_type = 1007;
    static constexpr int datetime_type = 1008;
    static constexpr int string_type = 1009;
    static constexpr int blob_binary_type = 1010;
    static constexpr int blob_unicode_type = 1011;
    static constexpr int blob_ascii_type = 1012;
    static constexpr int query_type = 1500;
    static constexpr int fields_type = 2000;
    static constexpr int array_any_type = 2001;
    static constexpr int array_string_type = 2002;
    static constexpr int array_character_type = 2003;
    static constexpr int array_boolean_type = 2004;
    static constexpr int array_real_type = 2005;
    static constexpr int array_double_type = 2006;
    static constexpr int array_integer_type = 2007;

    static constexpr bool valid_type(int k) { return boolean_type <= k && k <= blob_ascii_type; }
    // Strings are left out, since 1009 lies past double_type; FIELD::to_external adds them by
    // hand.
    static constexpr bool is_type_simple(int k) { return boolean_type <= k && k <= double_type; }
    static constexpr bool is_datetime_type(int k) { return date_type <= k && k <= datetime_type; }
    static constexpr bool is_type_fixed(int k) { return boolean_type <= k && k <= datetime_type; }
    static constexpr bool is_blob_type(int k) { return blob_binary_type <= k && k <= blob_ascii_type; }
    static constexpr bool is_array_type(int k) { return array_any_type <= k && k <= array_integer_type; }
    // Zero sits inside the range but is refused, while -98 and -99 are accepted outside it;
    // valid_c_type adds 99 alone.
    static constexpr bool valid_sql_type(int t) { return (-11 <= t && t <= 12 && t != 0) || t == -98 || t == -99; }
    static constexpr bool valid_c_type(int t) { return valid_sql_type(t) || t == 99; }
    static constexpr bool valid_required(int r) { return 0 <= r && r <= 2; }
    // 3 is refused, although 2 and 4 pass.
    static constexpr bool valid_parameter_type(int p) { return (0 <= p && p <= 2) || p == 4; }
    static constexpr bool valid_searchable(int s) { return 0 <= s && s <= 3; }
    static constexpr bool is_long_sql_type(int t) { return t == -1 || t == -4; }
};
