#pragma once

#include "odbc/odbc_api.h"
#include "odbc/tarn_general_options.h"

// The services every Tarn class shares, one instance each for the whole program.
class TARN_SERVER {
public:
    static ODBC_API& api();
    static TARN_GENERAL_OPTIONS& general_options();
};
