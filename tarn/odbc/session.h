#pragma once

#include "odbc/odbc_element.h"

#include <functional>
#include <string>
#include <vector>

class TRANSACTION;

// The ODBC environment all connections of the program live in.
class SESSION final : public ODBC_ELEMENT {
public:
    // Attached with no parent.
    SESSION();
    ~SESSION() override;

    std::string_view class_name() const override { return "SESSION"; }
    const std::vector<ODBC_ELEMENT*>& databases() const { return children(); }
    TRANSACTION& transact() const { return *transact_; }
    bool is_active() const { return is_attached(); }
    // The names of the data sources the driver manager lists, user and system ones alike.
    std::vector<std::string> data_sources() const;

    // Made on first use and never closed by the library.
    static SESSION& default_session();
    // Runs once, on the first use of the default session and before its environment is allocated:
    // a program points it at its own setting up of the library. It does nothing by default.
    static inline std::function<void()> initialize_tarn = [] {};

protected:
    void allocate_handler() override;
    void deallocate_handler() override;
    void on_attach() override;
    void on_close() override {}

private:
    std::unique_ptr<TRANSACTION> transact_;
};
