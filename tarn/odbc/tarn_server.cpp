/*
 * Hands out the library's shared services, each built on the first call that asks for it and kept
 * until the program ends. Building on demand frees callers from any start-up order between source
 * files, and the language makes the first construction happen once even when several threads
 * arrive together. Callers get references and own nothing.
 */
#include "odbc/tarn_server.h"

#include "fields/data_type_constants.h"
#include "fields/tarn_miscellaneous.h"
#include "fields/tarn_type_convertor.h"
#include "fields/type_analyzer.h"
#include "odbc/odbc_constants.h"
#include "odbc/query_constants.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_wapi_server.h"
#include "odbc/unix_odbc.h"
#include "files/program_tree.h"
#include "sql/sql_parser.h"
#include "sql/string_operations.h"

namespace {

// Each Service type gets a static of its own, so two accessors naming the same type would share
// one object.
template <class Service>
Service& single() {
    static Service instance;
    return instance;
}

}  // namespace

TARN_GENERAL_OPTIONS& TARN_SERVER::general_options() {
    static TARN_GENERAL_OPTIONS instance;
    return instance;
}

ODBC_API& TARN_SERVER::api() {
    // Declared before the API object built on it, so it is constructed first and destroyed last.
    static UnixOdbc driver_manager;
    static ODBC_API instance(driver_manager);
    return instance;
}

const ODBC_CONSTANTS& TARN_SERVER::const_() { return single<ODBC_CONSTANTS>(); }
TARN_ERROR_HANDLER& TARN_SERVER::eh() { return single<TARN_ERROR_HANDLER>(); }
TARN_MISCELLANEOUS& TARN_SERVER::misc() { return single<TARN_MISCELLANEOUS>(); }
TARN_TYPE_CONVERTOR& TARN_SERVER::ntc() { return single<TARN_TYPE_CONVERTOR>(); }
TYPE_ANALYZER& TARN_SERVER::tan() { return single<TYPE_ANALYZER>(); }
DATA_TYPE_CONSTANTS& TARN_SERVER::tconst() { return single<DATA_TYPE_CONSTANTS>(); }
SQL_PARSER& TARN_SERVER::parser() { return single<SQL_PARSER>(); }
STRING_OPERATIONS& TARN_SERVER::strops() { return single<STRING_OPERATIONS>(); }
const QUERY_CONSTANTS& TARN_SERVER::qconst() { return single<QUERY_CONSTANTS>(); }
const TARN_WAPI_SERVER& TARN_SERVER::wapi() { return single<TARN_WAPI_SERVER>(); }

const std::vector<std::string>& TARN_SERVER::env() {
    // The arguments are fetched on the first call, and later calls return the same stored list.
    static const std::vector<std::string> arguments = files::program_arguments();
    return arguments;
}
