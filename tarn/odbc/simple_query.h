#pragma once

#include "odbc/odbc_element.h"

class DATABASE;

// One statement handle of a connection.
class SIMPLE_QUERY : public ODBC_ELEMENT {
public:
    SIMPLE_QUERY() = default;
    ~SIMPLE_QUERY() override;

    std::string_view class_name() const override { return "SIMPLE_QUERY"; }

    void attach(DATABASE& database);
    DATABASE* database() const;
    // Closes the cursor; failure 6 when the driver refuses.
    void relax();
    void discard_results() { relax(); }
    int no_columns();
    long affected_rows();
    // The last call succeeded and gave result columns.
    bool is_active();
    void cancel();
    int type() const { return type_; }

protected:
    void allocate_handler() override;
    void deallocate_handler() override;
    void on_attach() override;
    void on_close() override;

private:
    int type_ = 0;
};
