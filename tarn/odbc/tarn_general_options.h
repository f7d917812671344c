#pragma once

// Library-wide switches.
class TARN_GENERAL_OPTIONS {
public:
    bool con_shadow_connections() const { return con_shadow_connections_; }
    void set_con_shadow_connections(bool b) { con_shadow_connections_ = b; }
    // Table catalogs list tables of every type.
    bool ctg_enumerate_all_tables() const { return ctg_enumerate_all_tables_; }
    void set_ctg_enumerate_all_tables(bool b) { ctg_enumerate_all_tables_ = b; }
    // Table catalogs include system tables when not listing every type.
    bool ctg_enumerate_system_tables() const { return ctg_enumerate_system_tables_; }
    void set_ctg_enumerate_system_tables(bool b) { ctg_enumerate_system_tables_ = b; }
    bool ctg_caching_enabled() const { return false; }

private:
    bool con_shadow_connections_ = true;
    bool ctg_enumerate_all_tables_ = false;
    bool ctg_enumerate_system_tables_ = true;
};
