#pragma once

#include "odbc/odbc_api.h"
#include "odbc/tarn_general_options.h"

#include <string>
#include <vector>

class DATA_TYPE_CONSTANTS;
class ODBC_CONSTANTS;
class QUERY_CONSTANTS;
class SQL_PARSER;
class STRING_OPERATIONS;
class TARN_ERROR_HANDLER;
class TARN_MISCELLANEOUS;
class TARN_TYPE_CONVERTOR;
class TARN_WAPI_SERVER;
class TYPE_ANALYZER;

// The services every Tarn class shares, one instance each for the whole program.
class TARN_SERVER {
public:
    static ODBC_API& api();
    static TARN_GENERAL_OPTIONS& general_options();
    // The other services; what needs no state is reached through the class as well.
    static const ODBC_CONSTANTS& const_();
    static TARN_ERROR_HANDLER& eh();
    static TARN_MISCELLANEOUS& misc();
    static TARN_TYPE_CONVERTOR& ntc();
    static TYPE_ANALYZER& tan();
    static DATA_TYPE_CONSTANTS& tconst();
    static SQL_PARSER& parser();
    static STRING_OPERATIONS& strops();
    static const QUERY_CONSTANTS& qconst();
    static const TARN_WAPI_SERVER& wapi();
    // The program's command line, its name first, read once; the library itself reads none of it.
    static const std::vector<std::string>& env();
};
