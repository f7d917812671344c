#pragma once

#include "catalogs/catalog_query.h"
#include "containers/numbered_sorted_table.h"
#include "odbc/database.h"
#include "sql/composed_name.h"

#include <memory>
#include <string>

// The catalog of one kind of object of a data source: items numbered in the order they were
// read and kept sorted by their qualified names. Items are shared, so a lookup hands out the
// catalog's own object.
template <class G>
class DB_CATALOG : public NUMBERED_SORTED_TABLE<std::shared_ptr<G>, COMPOSED_NAME> {
    using Table = NUMBERED_SORTED_TABLE<std::shared_ptr<G>, COMPOSED_NAME>;

public:
    DB_CATALOG(DATABASE& database, bool unique_keys) : Table(unique_keys), database_(&database) {}

    DATABASE& database() const { return *database_; }
    void set_database(DATABASE& d) { database_ = &d; }
    CATALOG_QUERY* catalog_query() const { return catalog_query_.get(); }
    bool is_bound() const { return catalog_query_ != nullptr; }
    bool is_attached() const { return database_->is_attached() && database_->is_connected(); }

    // Reads the catalog again; one not read from the data source stays as it is.
    void refresh() {
        if (!catalog_query_) return;
        catalog_query_->reattach();
        const CATALOG_QUERY::Unbinding unbinding{*catalog_query_};
        enumerate_data();
        catalog_query_->relax();
        finalize_catalog();
    }
    // The same as refresh.
    void drop_cache() { refresh(); }
    // The item under the name the text gives, by the catalog's naming rules; null when absent.
    std::shared_ptr<G> item(const std::string& name) const { return Table::item(key_of(name)).value_or(nullptr); }
    bool has(const std::string& name) const { return this->has_key(key_of(name)); }
    // The same by name text as by key.
    using Table::count_of;
    using Table::items_at_key;
    using Table::remove;
    using Table::remove_all;
    using Table::search;
    int count_of(const std::string& name) const { return Table::count_of(key_of(name)); }
    SIMPLE_LIST_<std::shared_ptr<G>> items_at_key(const std::string& name) const {
        return Table::items_at_key(key_of(name));
    }
    void remove(const std::shared_ptr<G>& item, const std::string& name) { Table::remove(item, key_of(name)); }
    void remove_all(const std::string& name) { Table::remove_all(key_of(name)); }
    void search(const std::string& name) { Table::search(key_of(name)); }
    COMPOSED_NAME create_composed_name() const { return COMPOSED_NAME(composed_name_attributes()); }
    const std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES>& composed_name_attributes() const {
        if (!attributes_) attributes_ = create_composed_name_attributes();
        return attributes_;
    }
    const std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES>& cn_attributes() const { return composed_name_attributes(); }

protected:
    virtual void enumerate_data() = 0;
    virtual std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const = 0;
    virtual void finalize_catalog() {}
    void set_catalog_query(std::unique_ptr<CATALOG_QUERY> query) { catalog_query_ = std::move(query); }
    void on_new_item(int n) override { this->item_no(n)->set_index(n); }

private:
    COMPOSED_NAME key_of(const std::string& name) const {
        COMPOSED_NAME key = create_composed_name();
        key.from_string(name);
        return key;
    }

    DATABASE* database_;
    std::unique_ptr<CATALOG_QUERY> catalog_query_;
    mutable std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes_;
};
