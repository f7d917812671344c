#pragma once

#include "odbc/simple_query.h"

#include <optional>
#include <string>

// The statement an ODBC catalog function runs on, with that function's search arguments. An
// argument that is none restricts nothing: the function gets the null pointer.
class CATALOG_QUERY : public SIMPLE_QUERY {
public:
    using Text = std::optional<std::string>;

    explicit CATALOG_QUERY(DATABASE& database) : database_(&database) {}

    std::string_view class_name() const override { return "CATALOG_QUERY"; }
    // Attaches to its database when a disconnect dropped the statement, or before the first run.
    void reattach();
    // Runs the catalog function; the return code is the caller's to read.
    void execute() override = 0;
    bool run_for_reading() override;
    // Lets go of the cells a reading of the rows bound, so no later fetch writes into them.
    void unbind_columns();
    // Unbinds when the reading ends, also when it fails: its cells live on its stack.
    class Unbinding {
    public:
        explicit Unbinding(CATALOG_QUERY& query) : query_(query) {}
        Unbinding(const Unbinding&) = delete;
        Unbinding& operator=(const Unbinding&) = delete;
        ~Unbinding() { query_.unbind_columns(); }

    private:
        CATALOG_QUERY& query_;
    };

    // Back to the arguments the statement is made with. A statement attached again after a
    // disconnect keeps the arguments it had, so this runs only when a program asks.
    virtual void init_parameters() = 0;

protected:
    // The statement's type is the number of its catalog function.
    void set_query_type(int query_type) { set_type(query_type); }

private:
    DATABASE* database_;
};
