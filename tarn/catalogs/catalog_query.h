#pragma once

#include "odbc/simple_query.h"

// The statement an ODBC catalog function runs on, with that function's search arguments.
class CATALOG_QUERY : public SIMPLE_QUERY {
public:
    explicit CATALOG_QUERY(DATABASE& database) : database_(&database) {}

    std::string_view class_name() const override { return "CATALOG_QUERY"; }
    // Attaches to its database when a disconnect dropped the statement, or before the first run.
    void reattach();
    // Runs the catalog function; the return code is the caller's to read.
    virtual void execute() = 0;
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

protected:
    void on_attach() override;
    // Back to no restriction.
    virtual void init_parameters() {}

private:
    DATABASE* database_;
};
