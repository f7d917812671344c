/*
 * Describes one column or parameter and reconciles three views of it: the program's value kind,
 * the ODBC SQL type and the C type used for binding. A description either gets its kind in the
 * constructor or stays flat with kind 1000 until set_value meets a first value; both paths end in
 * finalize_settings, which picks the types, fills in precision and scale and allocates the binding
 * buffer. The size and C type methods read the settled kind and have to agree with each other,
 * because together they describe the layout of that buffer. The SQL text methods turn the same
 * settings into names and column definitions.
 */
#include "fields/field_attributes.h"

#include "fields/data_type_constants.h"
#include "fields/database_type_catalog.h"
#include "fields/tarn_miscellaneous.h"
#include "fields/tarn_type_convertor.h"
#include "fields/type_analyzer.h"
#include "fields/type_mapping.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "tables/tables.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using K = DATA_TYPE_CONSTANTS;

// Bound that finalize_settings puts on precision. A string left with precision 5000 is cut to 2048
// and gets a buffer of 2049 bytes.
constexpr int max_precision = 2048;

// Column type texts by SQL type, one per database kind 1 to 5 and one for every other kind;
// "p" and "s" stand for the precision and the scale.
const std::map<int, std::array<std::string_view, 6>>& type_names() {
    // Built once, on the first call. sql_type_name replaces every lower-case p and s it meets, so
    // all other letters of a new entry must be upper case.
    static const std::map<int, std::array<std::string_view, 6>> names = {
        {1, {"CHAR (p)", "CHAR (p)", "CHAR (p)", "CHAR (p)", "CHAR (p)", "CHAR (p)"}},
        {2, {"CURRENCY", "DECIMAL (p,s)", "NUMERIC", "NUMBER (p,s)", "NUMERIC", "NUMERIC"}},
        {3, {"DOUBLE", "DECIMAL (p,s)", "DECIMAL (p,s)", "NUMBER (p,s)", "DECIMAL (p,s)", "DECIMAL (p,s)"}},
        {4, {"INTEGER", "INTEGER", "INTEGER", "NUMBER (10)", "INTEGER", "INTEGER"}},
        {5, {"SMALLINT", "SMALLINT", "SMALLINT", "NUMBER (5)", "SMALLINT", "SMALLINT"}},
        {6, {"FLOAT", "FLOAT", "FLOAT", "NUMBER", "FLOAT", "FLOAT"}},
        {7, {"REAL", "REAL", "REAL", "NUMBER", "REAL", "REAL"}},
        {8, {"DOUBLE", "FLOAT", "DOUBLE", "DOUBLE", "DOUBLE", "DOUBLE"}},
        {12, {"VARCHAR (p)", "VARCHAR (p)", "VARCHAR (p)", "VARCHAR (p)", "VARCHAR (p)", "VARCHAR (p)"}},
        {9, {"DATETIME", "DATETIME", "DATE", "DATE", "DATE", "DATE"}},
        {10, {"DATETIME", "DATETIME", "TIME", "DATE", "TIME", "TIME"}},
        {11, {"DATETIME", "DATETIME", "DATETIME", "DATE", "TIMESTAMP", "DATETIME"}},
        {-1, {"LONGCHAR", "TEXT", "LONGCHAR", "LONG", "LONG VARCHAR", "LONGCHAR"}},
        {-2, {"BINARY (p)", "BINARY (p)", "BINARY (p)", "RAW (p)", "BINARY (p)", "BINARY (p)"}},
        {-3, {"VARBINARY (p)", "VARBINARY (p)", "VARBINARY (p)", "RAW (p)", "VARBINARY (p)", "VARBINARY (p)"}},
        {-4, {"LONGBINARY", "IMAGE", "LONGBINARY", "LONG RAW", "LONG VARBINARY", "LONGBINARY"}},
        {-5, {"BIGINT", "BIGINT", "BIGINT", "NUMBER (20)", "BIGINT", "BIGINT"}},
        {-6, {"BYTE", "TINYINT", "TINYINT", "NUMBER (3)", "TINYINT", "TINYINT"}},
        {-7, {"BIT", "BIT", "BIT", "NUMBER (1)", "BIT", "BIT"}},
        {-98, {"LONGBINARY", "IMAGE", "LONGBINARY", "LONG RAW", "BLOB (p)", "LONGBINARY"}},
        {-99, {"LONGCHAR", "TEXT", "LONGCHAR", "LONG", "CLOB (p)", "LONGCHAR"}}};
    return names;
}

}  // namespace

FIELD_ATTRIBUTES::FIELD_ATTRIBUTES(DATABASE* database, std::shared_ptr<const TypeCatalog> types, const Text& qualifier,
                                   const Text& owner, const Text& table_name, const std::string& name, int type,
                                   int sql_type, int precision, int scale, int required)
    : database_(database),
      types_(std::move(types)),
      name_(name),
      type_(type),
      precision_(precision),
      scale_(scale),
      sql_type_(sql_type),
      required_(required),
      qualifier_(qualifier),
      owner_(owner),
      table_name_(table_name) {
    // A flat description returns early: no buffer is allocated yet, and SQL_CHAR stands in until
    // the first value decides the real type.
    if (type == K::unknown_type && sql_type == 0) {
        sql_type_ = SQL_CHAR;
        return;
    }
    is_expanded_ = true;
    finalize_settings(type, sql_type);
}

// A valid kind wins over the SQL type, which is then kept if the catalog lists it and otherwise
// replaced by the preferred one for the kind. Without a valid kind, the kind is derived from the
// SQL type. The parameters are changed locally and stored once both are settled, so failure 5
// leaves the description as it was. The flat or expanded state is not touched here.
void FIELD_ATTRIBUTES::finalize_settings(int type, int sql_type) {
    const bool valid_sql = K::valid_sql_type(sql_type);
    const auto entry = types_ && valid_sql ? types_->item_by_sql_type(sql_type) : std::nullopt;
    const int dbms = types_ ? types_->dbms_code() : 0;
    const auto preferred = [this](int kind) {
        return types_ ? TYPE_MAPPING::ppe2sql_type(kind, [this](int t) { return types_->has_sql_type(t); })
                      : TYPE_MAPPING::par_e2sql_type(kind);
    };
    if (K::valid_type(type)) {
        if (!entry) sql_type = preferred(type);
    } else if (entry) {
        type = TYPE_MAPPING::sql2e_type(sql_type, dbms);
    } else if (valid_sql) {
        // The data source does not list this SQL type, so it serves to find the kind and is then
        // swapped for one preferred for that kind.
        type = TYPE_MAPPING::sql2e_type(sql_type, dbms);
        sql_type = preferred(type);
    } else {
        TARN_ERROR_HANDLER::fail("FIELD_ATTRIBUTES", "finalize_settings", std::nullopt, 5);
    }
    type_ = type;
    sql_type_ = sql_type;
    is_fixed_ = K::is_type_fixed(type);
    c_type_ = TYPE_MAPPING::sql2c_type(sql_type);
    if (type == K::character_type) {
        precision_ = 1;
        scale_ = 0;
    } else if (is_fixed_ && type != K::double_type) {
        precision_ = -1;
    }
    if (precision_ == -1 || scale_ == -1) {
        const auto own = types_ ? types_->item_by_sql_type(sql_type) : std::nullopt;
        if (own && precision_ == -1) precision_ = own->precision;
        if (own && scale_ == -1) scale_ = own->max_scale;
    }
    precision_ = std::min(precision_, max_precision);
    // Must come last, since the size depends on the final kind and precision. A string whose
    // precision is still -1 needs -1 + 1 = 0 bytes, and max keeps a lower result from becoming a
    // huge unsigned size.
    chunk_.allocate(static_cast<std::size_t>(std::max(max_storage_size(), 0)));
}

void FIELD_ATTRIBUTES::param_correct_types() {
    if (!K::valid_type(type_)) return;
    sql_type_ = TYPE_MAPPING::par_e2sql_type(type_);
    c_type_ = SQL_C_DEFAULT;
}

// An empty value leaves kind 1000 open for a later one. Once the kind is fixed, values are stored
// without a check against it; a mismatch shows up as failure 8 when the cell is read.
void FIELD_ATTRIBUTES::set_value(Value v) {
    if (type_ == K::unknown_type && !std::holds_alternative<std::monostate>(v)) {
        int kind = TYPE_ANALYZER().analyze(v);
        if (kind == K::date_type && types_ && !types_->has_sql_type(SQL_DATE)) {
            // Value and kind change together, otherwise the cell would hold a Date under a
            // timestamp kind and later reads would fail.
            v = TARN_TYPE_CONVERTOR::d2dt(std::get<Date>(v));
            kind = K::datetime_type;
        } else if (kind == K::time_type && types_ && !types_->has_sql_type(SQL_TIME)) {
            v = TARN_TYPE_CONVERTOR::t2dt(std::get<Time>(v));
            kind = K::datetime_type;
        }
        finalize_settings(kind, 0);
    }
    value_ = std::move(v);
}

template <class T>
T FIELD_ATTRIBUTES::cell(std::string_view feature) const {
    // No conversion takes place: an int in the cell read through to_double is failure 8, while an
    // empty cell gives 0, false or the like.
    if (std::holds_alternative<std::monostate>(value_)) return T{};
    const T* v = std::get_if<T>(&value_);
    if (!v) TARN_ERROR_HANDLER::fail("FIELD_ATTRIBUTES", feature, std::nullopt, 8);
    return *v;
}

bool FIELD_ATTRIBUTES::to_boolean() const { return cell<bool>("to_boolean"); }
char FIELD_ATTRIBUTES::to_character() const { return cell<char>("to_character"); }
int FIELD_ATTRIBUTES::to_integer() const { return cell<int>("to_integer"); }
float FIELD_ATTRIBUTES::to_real() const { return cell<float>("to_real"); }
double FIELD_ATTRIBUTES::to_double() const { return cell<double>("to_double"); }

// Types and buffer that are already settled stay as they are; the new catalog counts from the next
// finalize_settings, such as the one a flat description runs on its first value.
void FIELD_ATTRIBUTES::attach(DATABASE& database) {
    database_ = &database;
    types_ = std::make_shared<DatabaseTypeCatalog>(database);
}

bool FIELD_ATTRIBUTES::is_attached() const { return database_ && database_->is_connected(); }

std::shared_ptr<DB_TABLE> FIELD_ATTRIBUTES::find_table() const {
    if (!database_ || !table_name_) return nullptr;
    return database_->tables().find_table(qualifier_, owner_, *table_name_);
}

void FIELD_ATTRIBUTES::set_precision(int p) {
    if (p > precision_) {
        // Stored before the allocation because max_storage_size reads it. A smaller precision
        // keeps the larger buffer.
        precision_ = p;
        chunk_.allocate(static_cast<std::size_t>(std::max(max_storage_size(), 0)));
    }
    precision_ = p;
}

int FIELD_ATTRIBUTES::c_sizeof() const {
    switch (type_) {
    case K::boolean_type:
    case K::character_type:
        return 1;
    case K::integer_type:
    case K::real_type:
    case K::double_type:
        // Reals take 8 bytes like doubles because column_c_type binds both as SQL_C_DOUBLE. An
        // integer bound as SQL_C_SSHORT fills just part of its cell.
        return 8;
    case K::date_type:
    case K::time_type:
    case K::datetime_type:
        // Dates and times get the full timestamp size, since as columns they are fetched as
        // SQL_C_TIMESTAMP.
        return static_cast<int>(TARN_MISCELLANEOUS::datetime_size);
    default:
        return 0;
    }
}

int FIELD_ATTRIBUTES::max_size() const {
    if (type_ == K::unknown_type) return 0;
    return type_ == K::string_type ? precision_ : c_sizeof();
}

// Character data is bound as SQL_C_CHAR, which ends in a terminator: a string of precision 10
// needs 11 bytes and a single character 2.
int FIELD_ATTRIBUTES::max_storage_size() const {
    if (type_ == K::unknown_type) return 0;
    if (type_ == K::string_type) return precision_ + 1;
    if (type_ == K::character_type) return c_sizeof() + 1;
    return c_sizeof();
}

int FIELD_ATTRIBUTES::display_length() const {
    switch (type_) {
    case K::integer_type:
        return precision_ + 1;
    case K::real_type:
    case K::double_type:
        // Two extra places for the sign and the decimal point: precision 10 and scale 2 give 14.
        return precision_ + scale_ + 2;
    case K::datetime_type:
        // A timestamp to the second has 19 characters; a fraction adds the point and its digits,
        // so scale 3 gives 23.
        return scale_ > 0 ? scale_ + 20 : 19;
    default:
        return precision_ + scale_;
    }
}

SQLSMALLINT FIELD_ATTRIBUTES::column_c_type() const {
    switch (type_) {
    case K::boolean_type:
        return SQL_C_BIT;
    case K::integer_type:
        return sql_type_ == SQL_SMALLINT ? SQL_C_SSHORT : SQL_C_SBIGINT;
    case K::real_type:
    case K::double_type:
        return SQL_C_DOUBLE;
    case K::date_type:
    case K::time_type:
    case K::datetime_type:
        return SQL_C_TIMESTAMP;
    case K::blob_binary_type:
        return SQL_C_BINARY;
    default:
        return SQL_C_CHAR;
    }
}

SQLSMALLINT FIELD_ATTRIBUTES::parameter_c_type() const {
    if (type_ == K::date_type) return SQL_C_DATE;
    if (type_ == K::time_type) return SQL_C_TIME;
    return column_c_type();
}

// Goes together with parameter_c_type: a time bound as SQL_C_TIME has to start at the hour inside
// the timestamp layout, while a date already lies at its beginning.
std::size_t FIELD_ATTRIBUTES::parameter_offset() const {
    return type_ == K::time_type ? TARN_MISCELLANEOUS::time_offset : 0;
}

std::string FIELD_ATTRIBUTES::sql_field_name(int dbms) const {
    return database_ ? DATABASE::str_terminator(name_, dbms) : name_;
}

std::string FIELD_ATTRIBUTES::sql_name() const {
    if (!table_name_) return sql_field_name(0);
    const int dbms = database_ ? database_->dbms_code() : 0;
    const std::string table = database_ ? database_->sql_str_terminator(*table_name_) : *table_name_;
    return table + "." + sql_field_name(dbms);
}

std::string FIELD_ATTRIBUTES::sql_type_name(int dbms) const {
    const auto found = type_names().find(sql_type_);
    if (found == type_names().end()) return "<Unknown>";
    // Kinds 1 to 5 map to places 0 to 4, any other to place 5. SQL type 3 with kind 4, precision
    // 10 and scale 2 picks "NUMBER (p,s)" and yields "NUMBER (10,2)".
    const std::string_view pattern = found->second[static_cast<std::size_t>(dbms >= 1 && dbms <= 5 ? dbms - 1 : 5)];
    std::string text;
    for (const char c : pattern) {
        if (c == 'p') {
            text += std::to_string(precision_);
        } else if (c == 's') {
            text += std::to_string(scale_);
        } else {
            text += c;
        }
    }
    return text;
}

std::string FIELD_ATTRIBUTES::sql_create_field(int dbms) const {
    std::string text = sql_field_name(dbms) + " " + sql_type_name(dbms);
    // Unknown nullability also ends up as NOT NULL, because is_required accepts nothing but
    // SQL_NULLABLE as optional. Kind 5 gets no NULL keyword; a nullable column is left unmarked
    // there.
    if (is_required()) return text + " NOT NULL";
    return dbms == 5 ? text : text + " NULL";
}
