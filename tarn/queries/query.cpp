/*
 * Collects SQL text together with the values for its markers, then prepares, binds and runs it.
 * The append methods grow text_ and params_values_ side by side; parameters() turns the text into
 * a PARAMETERS list on first need, and execute puts the values into that list, binds it, sends any
 * long data and loads the outputs. home_ is the database last attached to, which lets the query
 * build its list and attach itself again while detached. edit drops what was derived from the old
 * text and must come before a new one.
 */
#include "queries/query.h"

#include "fields/blob_extensible.h"
#include "fields/data_type_constants.h"
#include "fields/database_type_catalog.h"
#include "fields/field.h"
#include "odbc/database.h"
#include "odbc/query_constants.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "queries/parameters.h"
#include "sql/string_operations.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

using K = DATA_TYPE_CONSTANTS;

}  // namespace

QUERY::QUERY() { set_type(QUERY_CONSTANTS::query); }

QUERY::QUERY(const std::string& text) : text_(text) { set_type(QUERY_CONSTANTS::query); }

QUERY::~QUERY() { dispose(); }

void QUERY::remember_home(DATABASE& database) {
    if (home_ == &database) return;
    home_ = &database;
    types_ = std::make_shared<DatabaseTypeCatalog>(database);
}

void QUERY::on_attach() {
    SIMPLE_QUERY::on_attach();
    remember_home(*database());
    // A statement prepared on an old handle is unknown to the new one, so execute must send the
    // text directly until prepare runs again.
    is_prepared_ = false;
    is_active_ = false;
    // A new handle has nothing bound.
    if (query_params_) {
        for (int i = 1; i <= query_params_->count(); ++i) query_params_->field_no(i).attributes().set_bound(false);
    }
}

void QUERY::on_close() {
    is_active_ = false;
    SIMPLE_QUERY::on_close();
    if (query_params_) query_params_->unbind();
}

QUERY& QUERY::plus_char(char c) {
    text_ += c;
    return *this;
}

QUERY& QUERY::plus_text(const std::string& text) {
    text_ += text;
    return *this;
}

// A text ending in "ID =" merged with 5 ends in "ID = ?", and 5 joins the values.
QUERY& QUERY::merge(const Value& v) {
    text_ += ' ';
    return append_object(v, true);
}

QUERY& QUERY::append_comma_parameter(const Value& v) {
    text_ += ',';
    return append_object(v, true);
}

// The kinds are tried in order: query, field list, array, null, single value. A null is written
// into the text as a word and takes no marker, even when a parameter is asked for.
QUERY& QUERY::append_object(const TarnAny& v, bool as_parameter) {
    TYPE_ANALYZER analyzer;
    if (analyzer.analyze(v) == K::query_type) return append_query(*analyzer.vquery(), as_parameter);
    if (analyzer.is_fields(v)) return append_fields(*analyzer.vfields(), as_parameter);
    if (K::is_array_type(TYPE_ANALYZER::analyze_array(v))) return append_array(generalize_array(v), as_parameter);
    if (std::holds_alternative<std::monostate>(analyzer.value())) {
        text_ += " null ";
        return *this;
    }
    return append_basic(analyzer.value(), as_parameter);
}

QUERY& QUERY::append_basic(const Value& v, bool as_parameter) {
    const std::string text = FIELD::text_of(v);
    if (!as_parameter) {
        text_ += text;
        return *this;
    }
    // An empty text goes as null.
    params_values_.push_back(text.empty() ? Value{} : v);
    // Marker and value are added together, since the nth value is later put into the nth
    // parameter.
    text_ += '?';
    return *this;
}

// As parameters, the values 1, null and 3 add "?, null ,?" to the text and only 1 and 3 to the
// values; an empty array adds nothing.
QUERY& QUERY::append_array(const std::vector<Value>& values, bool as_parameter) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text_ += ',';
        append_object(values[i], as_parameter);
    }
    return *this;
}

std::vector<Value> QUERY::generalize_array(const TarnAny& array) {
    return std::visit(
        [](const auto& a) -> std::vector<Value> {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, std::vector<Value>>) return a;
            else if constexpr (requires { a.begin(); }) return std::vector<Value>(a.begin(), a.end());
            else return {};
        },
        array);
}

bool QUERY::operator<(const QUERY& other) const {
    if (ODBC_ELEMENT::operator<(other)) return true;
    // The base order decides first; this reverse test tells a greater base from an equal one, and
    // only equal ones go on to the text.
    if (other.ODBC_ELEMENT::operator<(*this)) return false;
    return text_ < other.text_;
}

bool QUERY::valid_object_type(const TarnAny& v, bool arrays_allowed) {
    TYPE_ANALYZER analyzer;
    if (K::valid_type(analyzer.analyze(v))) return true;
    return arrays_allowed && (K::is_array_type(TYPE_ANALYZER::analyze_array(v)) || analyzer.is_fields(v));
}

QUERY& QUERY::append_fields(const FIELDS& fields, bool as_parameter) {
    return append_array(fields.to_array(), as_parameter);
}

QUERY& QUERY::append_query(const QUERY& other, bool as_parameter) {
    text_ += other.text_;
    if (as_parameter) params_values_.insert(params_values_.end(), other.params_values_.begin(), other.params_values_.end());
    return *this;
}

// For fields whose sql_name is A, B and C, holding 5, null and "x  ", the text gains " WHERE A = ?
// AND B IS NULL AND C = ?" and the values 5 and "x". Comparing with null by = would match no row,
// and an empty text counts as null here.
QUERY& QUERY::where_record(const FIELDS& fields) {
    text_ += " WHERE ";
    for (int n = 1; n <= fields.count(); ++n) {
        const FIELD& field = fields.field_no(n);
        if (n > 1) text_ += " AND ";
        text_ += field.attributes().sql_name();
        const bool empty_text = field.type() == K::string_type && field.to_string().value_or("").empty();
        if (field.is_null() || empty_text) {
            text_ += " IS NULL";
        } else if (field.type() == K::string_type) {
            text_ += " = ";
            append_object(STRING_OPERATIONS::rtrim(*field.to_string()), true);
        } else {
            text_ += " = ";
            append_object(field.item(), true);
        }
    }
    return *this;
}

void QUERY::set(const std::string& text) {
    edit();
    text_ = text;
}

void QUERY::send(DATABASE& database, const std::string& text) {
    set(text);
    execute_on(database);
}

std::string QUERY::sql_string() {
    // Building the list needs a database; before the first attach the text is returned unparsed.
    if (!query_params_ && home_) parameters();
    return query_params_ ? query_params_->sql_string() : text_;
}

// The list is kept once built: text appended later is not parsed until edit or prepare has dropped
// it.
PARAMETERS& QUERY::parameters() {
    if (!query_params_) {
        if (!home_) TARN_ERROR_HANDLER::fail(class_name(), "parameters", "query is not attached", 12);
        query_params_ = std::make_unique<PARAMETERS>(*home_, types_);
        fill_parameters(*query_params_);
    }
    return *query_params_;
}

void QUERY::fill_parameters(PARAMETERS& list) { list.fill_up_from_query(*this); }

void QUERY::set_parameter_count(int n) {
    if (!home_) TARN_ERROR_HANDLER::fail(class_name(), "parameters", "query is not attached", 12);
    if (query_params_) query_params_->unbind();
    query_params_ = std::make_unique<PARAMETERS>(*home_, types_);
    query_params_->from_count(*this, n);
}

void QUERY::set_query_parameters(const Value& v, int i) {
    PARAMETERS& list = parameters();
    if (i < 1 || i > list.count()) return;
    // A string longer than the data source's character types goes as long data.
    if (const auto* s = std::get_if<std::string>(&v)) {
        const auto longer_than = [&](int sql_type) {
            const auto entry = types_->item_by_sql_type(sql_type);
            return entry && static_cast<int>(s->size()) > entry->precision;
        };
        // Exceeding either limit is enough: with VARCHAR at 4000 and CHAR at 2000, a string of
        // 3000 becomes a blob. A type the catalog lacks sets no limit.
        if (longer_than(SQL_VARCHAR) || longer_than(SQL_CHAR)) {
            auto blob = std::make_shared<BLOB_EXTENSIBLE>(s->size(), K::blob_ascii_type);
            std::memcpy(blob->to_external(), s->data(), s->size());
            list.field_no(i).put(std::shared_ptr<BLOB>(blob));
            return;
        }
    }
    list.field_no(i).put(v);
}

void QUERY::prepare() {
    if (!is_attached() && home_) attach(*home_);
    // A list built from an earlier state of the text must not decide which text is prepared.
    query_params_.reset();
    parameters();
    TARN_SERVER::api().sql_prepare(handler(), sql_string());
    if (status()->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "prepare", "sql_prepare", status());
    is_prepared_ = true;
}

void QUERY::prepare_on(DATABASE& database) {
    attach(database);
    prepare();
}

void QUERY::input_parameters() {
    if (!is_attached()) TARN_ERROR_HANDLER::fail(class_name(), "input_parameters", "query is not attached", 12);
    parameters();
    fill_parameters_values();
}

void QUERY::fill_parameters_values() {
    for (std::size_t i = 0; i < params_values_.size(); ++i) set_query_parameters(params_values_[i], static_cast<int>(i) + 1);
    if (query_params_->count() == 0) return;
    query_params_->save();
    // One long value keeps is_bound false, so bind then runs at every execution; parameters
    // already bound are passed over.
    if (!query_params_->is_bound()) query_params_->bind();
}

void QUERY::execute() {
    if (!is_attached()) {
        if (!home_) TARN_ERROR_HANDLER::fail(class_name(), "execute", "query is not attached", 12);
        attach(*home_);
    }
    parameters();
    fill_parameters_values();
    ODBC_API& api = TARN_SERVER::api();
    if (is_prepared_) {
        api.sql_execute(handler());
    } else {
        api.sql_exec_direct(handler(), sql_string());
    }
    // Comes before the error test: with long data pending the statement has not run yet, and its
    // real outcome is in the status after sending.
    if (status()->need_data()) send_long_data();
    if (status()->error()) {
        TARN_ERROR_HANDLER::fail_op(class_name(), "execute", is_prepared_ ? "sql_execute" : "sql_exec_direct", status());
    }
    is_active_ = no_columns() > 0;
    load_output_parameters();
}

void QUERY::receive_blob_data() {
    if (!parameters_bound() || !query_params_->blob_contains() || !status()->need_data()) {
        TARN_ERROR_HANDLER::fail(class_name(), "receive_blob_data", "no data is asked for", 12);
    }
    send_long_data();
    if (status()->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "receive_blob_data", "sql_put_data", status());
}

void QUERY::send_long_data() {
    ODBC_API& api = TARN_SERVER::api();
    // The first call names the first parameter that waits; each later one closes the previous
    // value and names the next, or runs the statement when none is left.
    for (SQLPOINTER token = api.sql_param_data(handler()); status()->need_data(); token = api.sql_param_data(handler())) {
        // The token is what the binding gave the driver: the parameter's number.
        FIELD& field = query_params_->field_no(static_cast<int>(reinterpret_cast<std::intptr_t>(token)));
        const std::shared_ptr<BLOB> blob = K::is_blob_type(field.type()) ? field.to_blob() : nullptr;
        if (blob) {
            // A blob sent in an earlier execution may still carry the end mark, and the loop would
            // then send nothing.
            blob->set_end_of_data(false);
            while (!blob->end_of_data()) {
                blob->more(true);
                api.sql_put_data(handler(), blob->to_external(), static_cast<SQLLEN>(blob->size()));
            }
        } else if (K::is_blob_type(field.type())) {
            // A long parameter without a value was bound for data at execution too, so the driver
            // still waits for it and is given null.
            api.sql_put_data(handler(), nullptr, SQL_NULL_DATA);
        } else {
            api.sql_put_data(handler(), field.attributes().chunk().at_data(), field.attributes().max_size());
        }
        if (status()->error()) return;
    }
}

void QUERY::output_parameters() {
    // A query without parameters fails here as well, since an empty list is never bound.
    if (!parameters_bound()) {
        TARN_ERROR_HANDLER::fail(class_name(), "output_parameters", "parameters are not bound", 12);
    }
    load_output_parameters();
}

bool QUERY::parameters_bound() const {
    // Long values are bound for data at execution and never count as bound.
    return query_params_ && (query_params_->is_bound() || query_params_->blob_contains());
}

void QUERY::load_output_parameters() {
    if (query_params_) query_params_->load();
}

void QUERY::edit() {
    is_prepared_ = false;
    if (is_active_ && is_attached()) relax();
    is_active_ = false;
    if (query_params_) {
        // Unbinding needs the list alive: the driver may still hold addresses inside it.
        query_params_->unbind();
        query_params_.reset();
    }
    params_values_.clear();
}
