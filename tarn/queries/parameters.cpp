/*
 * Builds the parameter list of a statement and ties each parameter's storage to a driver marker.
 * The list comes from the query text, from a plain count, or from the procedure catalog, where
 * from_procedure only sets up the reading that enumerate_proc_params and finalize_catalog do
 * later. For an execution, save readies the input values, bind hands their addresses to the
 * driver, and load takes the outputs back. The bound flag in each parameter's attributes is shared
 * by bind_one, unbind and is_bound, so it must follow what the driver's handle really holds.
 */
#include "queries/parameters.h"

#include "catalogs/catalog_columns.h"
#include "catalogs/procedure_parameters_catalog_query.h"
#include "catalogs/search_pattern.h"
#include "fields/data_type_constants.h"
#include "odbc/database.h"
#include "odbc/tarn_server.h"
#include "queries/query.h"
#include "sql/sql_parser.h"
#include "tables/db_procedure.h"

#include <cstdint>

namespace {

using K = DATA_TYPE_CONSTANTS;

}  // namespace

void PARAMETERS::fill_up_from_query(QUERY& query) {
    wipe_out();
    query_ = &query;
    SQL_PARSER parser;
    parser.expose_parameters(query.to_string(), '{', '}');
    // The parser also yields the text to send; it can differ from the query's own text, so callers
    // take it from sql_string().
    sql_string_ = parser.last_string();
    for (const std::string& name : parser.array()) add_unknown(name);
    set_bindable(true);
}

void PARAMETERS::from_count(QUERY& query, int n) {
    wipe_out();
    query_ = &query;
    sql_string_ = query.to_string();
    for (int i = 0; i < n; ++i) add_unknown("?");
    set_bindable(true);
}

// An unknown type with precision and scale -1 stands for a parameter without a value so far;
// bind_one sends such a one as null, while bind_to_function refuses it.
void PARAMETERS::add_unknown(const std::string& name) {
    put(create_field(std::make_shared<FIELD_ATTRIBUTES>(&database(), types(), std::nullopt, std::nullopt, std::nullopt,
                                                        name, K::unknown_type, 0, -1, -1, SQL_NULLABLE)),
        compose_name_for_parameter(name));
}

COMPOSED_NAME PARAMETERS::compose_name_for_parameter(const std::string& name) const {
    COMPOSED_NAME key = create_composed_name();
    key.set_name(name);
    return key;
}

void PARAMETERS::from_procedure(DB_PROCEDURE& procedure) {
    wipe_out();
    query_ = &procedure;
    procedure_ = &procedure;
    query_is_function_ = procedure.is_function();
    set_parent(procedure.qualifier(), procedure.owner(), procedure.name());
    // The procedure-column catalog puts the column type before the data type.
    set_p_shift(1);
    sql_string_ = procedure.to_string();
    set_catalog_query(std::make_unique<PROCEDURE_PARAMETERS_CATALOG_QUERY>(database(), procedure.qualifier(),
                                                                           procedure.owner(), procedure.name()));
}

void PARAMETERS::enumerate_proc_params() {
    wipe_out();
    // The unchecked cast holds because from_procedure installs a query of this class.
    auto& query = static_cast<PROCEDURE_PARAMETERS_CATALOG_QUERY&>(*catalog_query());
    query.execute();
    if (query.status()->error()) {
        TARN_ERROR_HANDLER::fail_op(list_name(), "enumerate_proc_params", "sql_procedure_columns", query.status());
    }
    read_catalog_columns(query, true, [this, &query](const CATALOG_COLUMN& row) {
        // ODBC can take a procedure name as a search pattern, in which GET_A also matches GETXA,
        // so rows of other procedures are dropped here.
        if (!same_identifier(database(), row.owner_name, query.proc_name())) return;
        // Columns of a result set are no markers of the call.
        if (row.column_type == SQL_RESULT_COL) return;
        auto attributes = std::make_shared<FIELD_ATTRIBUTES>(
            &database(), types(), procedure_->qualifier(), procedure_->owner(), procedure_->name(),
            row.unnamed ? "RESULT" : row.name, 0, row.data_type, row.precision, row.scale, row.nullable);
        attributes->set_param_type(row.column_type);
        put(create_field(attributes), compose_name_for_parameter(attributes->name()));
    });
}

void PARAMETERS::finalize_catalog() {
    for (int i = 1; i <= count(); ++i) {
        FIELD_ATTRIBUTES& a = field_no(i).attributes();
        if (a.param_type() == SQL_PARAM_TYPE_UNKNOWN) a.set_param_type(SQL_PARAM_INPUT);
        if (a.param_type() == SQL_RETURN_VALUE) a.set_param_type(SQL_PARAM_OUTPUT);
        a.set_bindable(true);
    }
}

// A marker the driver refuses still gets an entry, an invalid one, so the entry at index i - 1 is
// the one for marker i.
const std::optional<std::vector<DESCRIBE_PARAMETER>>& PARAMETERS::describe_parameters() {
    if (describe_params_ || count() == 0 || !database().info()->function_supported(SQL_API_SQLDESCRIBEPARAM)) {
        return describe_params_;
    }
    describe_params_.emplace();
    for (int i = 1; i <= count(); ++i) describe_params_->emplace_back(*query_, i);
    return describe_params_;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> PARAMETERS::create_composed_name_attributes() const {
    DB_INFORMATION* info = database().info();
    const int identifier_case = info ? static_cast<int>(info->to_integer(SQL_IDENTIFIER_CASE)) : SQL_IC_SENSITIVE;
    return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(COMPOSED_NAME_ATTRIBUTES::make_single(identifier_case));
}

void PARAMETERS::bind() {
    // The count test comes first because field numbers start at 1 and an empty list has no last
    // field.
    if (count() > 0 && field_no(count()).attributes().param_type() == SQL_RETURN_VALUE) {
        bind_to_function();
    } else {
        bind_to_query();
    }
}

void PARAMETERS::bind_to_query() {
    for (int i = 1; i <= count(); ++i) bind_one(i, i, "bind_to_query");
}

// With three parameters, 1 goes to marker 2, 2 to marker 3 and the result, 3, to marker 1, as in
// {? = call f(?, ?)}.
void PARAMETERS::bind_to_function() {
    const int result = count();
    for (int i = 1; i <= result; ++i) {
        const FIELD_ATTRIBUTES& a = field_no(i).attributes();
        if (a.type() == K::unknown_type) {
            TARN_ERROR_HANDLER::fail(list_name(), i == result ? "bind_to_function (2)" : "bind_to_function (1)",
                                     std::nullopt, 5);
        }
        // A skipped argument still uses up its marker number, so those after it do not move up.
        if (i < result && !a.is_bindable()) continue;
        bind_one(i, i == result ? 1 : i + 1, "bind_to_function");
    }
}

void PARAMETERS::bind_one(int i, int marker, std::string_view feature) {
    FIELD& field = field_no(i);
    FIELD_ATTRIBUTES& a = field.attributes();
    a.set_bindable(true);
    // ODBC keeps the bound addresses and reads them at execution, so a parameter bound once needs
    // no second call as long as its chunk stays where it is.
    if (a.is_bound()) return;
    ODBC_API& api = TARN_SERVER::api();
    CHUNK& chunk = a.chunk();
    const auto direction = static_cast<SQLSMALLINT>(a.param_type() == SQL_RETURN_VALUE ? SQL_PARAM_OUTPUT : a.param_type());
    if (a.type() == K::unknown_type) {
        // No value was ever given: the parameter goes as null.
        chunk.set_null_length();
        api.sql_bind_parameter(query_->handler(), static_cast<SQLUSMALLINT>(marker), direction, SQL_C_CHAR, SQL_CHAR,
                               1, 0, nullptr, 0, chunk.at_length_ptr());
        if (query_->status()->error()) {
            TARN_ERROR_HANDLER::fail_op(list_name(), "bind_to_query (2)", std::nullopt, query_->status());
        }
        // Left unmarked as bound, so the next bind tries again and picks up a value given
        // meanwhile.
        return;
    }
    // Goes before the type, sizes and C type are read, so that the binding uses what it settles.
    a.param_correct_types();
    const bool blob = K::is_blob_type(a.type());
    const std::shared_ptr<BLOB> value = blob ? field.to_blob() : nullptr;
    // Without a long value the size is at least 1, so that a maximum size of 0 does not reach the
    // driver as a column of size 0.
    const SQLULEN size = value ? value->size() : static_cast<SQLULEN>(std::max(a.max_size(), 1));
    const SQLLEN buffer = value ? value->max_storage_size() : a.max_storage_size();
    SQLPOINTER data = chunk.at_data_with_offset(a.parameter_offset());
    if (blob) {
        // The token SQLParamData hands back names the parameter.
        data = reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(i));
        // The total goes with the binding: a driver told only "at execution" may store its whole
        // buffer, what SQLPutData sent and whatever followed it.
        chunk.set_length(SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(size)));
        blob_contains_ = true;
    }
    api.sql_bind_parameter(query_->handler(), static_cast<SQLUSMALLINT>(marker), direction, a.parameter_c_type(),
                           static_cast<SQLSMALLINT>(a.sql_type()), size, static_cast<SQLSMALLINT>(a.scale()), data,
                           buffer, chunk.at_length_ptr());
    if (query_->status()->error()) {
        TARN_ERROR_HANDLER::fail_op(
            list_name(),
            std::string(feature) + ": column #" + std::to_string(i) + ", type=" + std::to_string(a.type()) +
                ", SQL type=" + std::to_string(a.sql_type()) + ", C type=" + std::to_string(a.parameter_c_type()) +
                ", prec=" + std::to_string(size) + ", scale=" + std::to_string(a.scale()) +
                ", maxsize=" + std::to_string(buffer) + ", param_type=" + std::to_string(direction),
            std::nullopt, query_->status());
    }
    // A long value stays unmarked, so each bind repeats its call with the current size, and
    // is_bound stays false while the list holds one.
    if (!blob) a.set_bound(true);
}

void PARAMETERS::unbind() {
    // Without a handle there is nothing to reset at the driver, and only the flags are cleared.
    if (query_->is_attached()) {
        TARN_SERVER::api().sql_free_stmt(query_->handler(), SQL_RESET_PARAMS);
        if (query_->status()->error()) TARN_ERROR_HANDLER::fail_op(list_name(), "unbind", std::nullopt, query_->status());
    }
    for (int i = 1; i <= count(); ++i) field_no(i).attributes().set_bound(false);
    blob_contains_ = false;
}

// An empty list counts as not bound.
bool PARAMETERS::is_bound() const {
    if (count() == 0) return false;
    for (int i = 1; i <= count(); ++i) {
        if (!field_no(i).attributes().is_bound()) return false;
    }
    return true;
}

// The driver reads the bound storage at execution, so this must run again after a value changes,
// even when the parameter stays bound.
void PARAMETERS::save() {
    for (int i = 1; i <= count(); ++i) {
        if (field_no(i).attributes().may_param_input()) field_no(i).save();
    }
}

void PARAMETERS::load() {
    for (int i = 1; i <= count(); ++i) {
        if (field_no(i).attributes().may_param_output()) field_no(i).load();
    }
}
