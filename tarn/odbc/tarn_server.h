#pragma once

#include "odbc/odbc_api.h"
#include "odbc/tarn_general_options.h"

class DATA_TYPE_CONSTANTS;
class ODBC_CONSTANTS;
class SQL_PARSER;
class STRING_OPERATIONS;
class TARN_ERROR_HANDLER;
class TARN_MISCELLANEOUS;
class TARN_TYPE_CONVERTOR;
class TYPE_ANALYZER;

// The services every Tarn class shares, one instance each for the whole program.
class TARN_SERVER {
public:
    static ODBC_API& api();
    static TARN_GENERAL_OPTIONS& general_options();
    // Services that keep no state; their routines are reached through the class as well.
    static const ODBC_CONSTANTS& const_();
    static const TARN_ERROR_HANDLER& eh();
    static const TARN_MISCELLANEOUS& misc();
    static const TARN_TYPE_CONVERTOR& ntc();
    static const TYPE_ANALYZER& tan();
    static const DATA_TYPE_CONSTANTS& tconst();
    static const SQL_PARSER& parser();
    static const STRING_OPERATIONS& strops();
};
