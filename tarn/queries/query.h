#pragma once

#include "fields/type_analyzer.h"
#include "fields/value.h"
#include "odbc/simple_query.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FIELDS;
class PARAMETERS;
class TypeCatalog;

// A statement that is its own SQL text. Values go into the text as literals or as parameters:
// a parameter is a "?" marker whose value waits in `params_values`, or a name in braces; both are
// bound when the query runs. Long values are sent at execution time.
class QUERY : public SIMPLE_QUERY {
public:
    QUERY();
    explicit QUERY(const std::string& text);
    ~QUERY() override;

    std::string_view class_name() const override { return "QUERY"; }

    // Text building; each returns the query so calls chain.
    QUERY& plus_string(const Value& v) { return append_object(v, false); }
    QUERY& plus_char(char c);
    QUERY& plus_text(const std::string& text);
    // A blank, then the value as a parameter.
    QUERY& merge(const Value& v);
    QUERY& merge_via_comma(const Value& v) { return merge(v); }
    // The value as a parameter, right after the text.
    QUERY& append_parameter(const Value& v) { return append_object(v, true); }
    // ",", then the value as a parameter.
    QUERY& append_comma_parameter(const Value& v);
    // Null appends " null "; a value of a field kind its text or a marker; a sub-query its text;
    // a field list or an array its elements, separated by ",".
    QUERY& append_object(const TarnAny& v, bool as_parameter);
    QUERY& append_basic(const Value& v, bool as_parameter);
    // The elements, separated by ",".
    QUERY& append_array(const std::vector<Value>& values, bool as_parameter);
    // The elements of an array of any kind as values; nothing for what is no array.
    static std::vector<Value> generalize_array(const TarnAny& array);
    QUERY& append_fields(const FIELDS& fields, bool as_parameter);
    // The other query's text; as a parameter its markers keep their values.
    QUERY& append_query(const QUERY& other, bool as_parameter);
    // " WHERE " and one condition per field, null fields by "IS NULL", others by a parameter.
    QUERY& where_record(const FIELDS& fields);

    // The text becomes a copy of the given one; the query is edited first.
    void set(const std::string& text);
    void send(DATABASE& database, const std::string& text);
    const std::string& to_string() const { return text_; }
    // The text the driver gets: markers in place of braced names once prepared.
    virtual std::string sql_string();
    const std::vector<Value>& params_values() const { return params_values_; }

    // Made from the text on first use.
    PARAMETERS& parameters();
    bool has_parameters() const { return query_params_ != nullptr; }
    // The parameters made so far; none before the first use.
    PARAMETERS* query_params() const { return query_params_.get(); }
    void set_query_parameters(const Value& v, int i);

    // Failure 6 naming `prepare` when the driver refuses the text.
    void prepare();
    void prepare_on(DATABASE& database);
    // Attaches again when a disconnect dropped the statement; failure 6 naming `execute`.
    void execute() override;
    // The steps of `execute` around the run, for callers that run the statement themselves.
    // Each raises failure 12 naming itself when called out of sequence.
    // The parameter values into the parameters (a string longer than the data source's
    // character types as long data), then into their buffers, which are bound. Needs an
    // attached statement.
    void input_parameters();
    // The values of output parameters from their buffers. Needs bound parameters.
    void output_parameters();
    // Sends the long values the run asks for. Needs bound parameters and a run that waits for
    // data; failure 6 naming `receive_blob_data` when the driver refuses a piece.
    void receive_blob_data();
    // No longer prepared or active; parameters unbound and dropped, parameter values emptied.
    void edit();
    void unprotect() { edit(); }
    bool is_protected() const { return is_prepared_ || is_active_ || query_params_; }
    bool is_prepared() const { return is_prepared_; }
    bool is_active() const { return is_active_; }
    void set_active(bool flag) { is_active_ = flag; }
    // Runs through execute, which fails itself.
    bool run_for_reading() override {
        execute();
        return true;
    }
    std::optional<bool> has_open_run() const override { return is_active_ && is_attached(); }
    void forget_run() override { set_active(false); }
    void remember_contents() { shadow_ = text_; }
    const std::optional<std::string>& shadow() const { return shadow_; }
    bool is_contents_changed() const { return !shadow_ || *shadow_ != text_; }
    bool is_ready_for_execution() const override { return !text_.empty(); }
    bool is_ready_for_preparing() const { return is_ready_for_execution(); }
    // By statement handle, then by text: the order a database keeps its queries in.
    bool operator<(const QUERY& other) const;
    // A value of a valid kind; with arrays allowed also an array or a field list.
    static bool valid_object_type(const TarnAny& v, bool arrays_allowed);
    // The connection the query runs on, also while a disconnect has detached it.
    DATABASE* home() const { return home_; }
    const std::shared_ptr<const TypeCatalog>& types() const { return types_; }

protected:
    void on_attach() override;
    void on_close() override;
    void on_discard_results() override { is_active_ = false; }
    // n unnamed parameters instead of those of the text.
    void set_parameter_count(int n);
    // Fills a new parameter list: from the text, unless the statement knows its parameters
    // otherwise.
    virtual void fill_parameters(PARAMETERS& list);
    // Rebuilds the text of a statement made of sections.
    void replace_text(const std::string& text) { text_ = text; }
    std::string& text() { return text_; }

private:
    void remember_home(DATABASE& database);
    void fill_parameters_values();
    bool parameters_bound() const;
    void load_output_parameters();
    // Serves the driver's requests for long data until it needs no more or refuses a piece.
    void send_long_data();

    std::string text_;
    bool is_active_ = false;
    bool is_prepared_ = false;
    std::vector<Value> params_values_;
    std::unique_ptr<PARAMETERS> query_params_;
    std::optional<std::string> shadow_;
    DATABASE* home_ = nullptr;
    std::shared_ptr<const TypeCatalog> types_;
};
