#pragma once

#include <corerun/corerun.hpp>

#include "builders/sql_select.h"
#include "containers/sorted_table.h"

#include <memory>
#include <string>

class DATABASE;
class RECORD;
class RECORDSET;
class RS_CURSOR;

// The tarn objects that DB_UTIL hands out or keeps through the host table, which passes them
// on without reading them. Each keeps its object alive and is registered under the object's
// class name.
template <class T>
class Held : public corerun::Object, public std::enable_shared_from_this<Held<T>> {
public:
    explicit Held(std::shared_ptr<T> object) : object_(std::move(object)) {}

    T& object() const { return *object_; }
    const std::shared_ptr<T>& shared() const { return object_; }

private:
    std::shared_ptr<T> object_;
};

using DatabaseHost = Held<DATABASE>;
using QueryHost = Held<QUERY>;
using RecordsetHost = Held<RECORDSET>;
using CursorHost = Held<RS_CURSOR>;
using RecordHost = Held<RECORD>;
// Field kinds under pack_pair of table and field name.
using TypeTable = SORTED_TABLE_<int, std::string>;
using TypeTableHost = Held<TypeTable>;

// A select is a query, so it goes where a query goes.
class SelectHost : public QueryHost {
public:
    explicit SelectHost(std::shared_ptr<SQL_SELECT> select) : QueryHost(std::move(select)) {}
};
