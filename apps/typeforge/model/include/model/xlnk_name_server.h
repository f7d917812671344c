#pragma once

#include <string>

// Names of the COM binding library's classes and the prefixes of generated names; each is one
// string object for the life of the program.
class XLNK_NAME_SERVER {
public:
    static const std::string& aggregated_coclass_name();
    static const std::string& non_aggregated_coclass_name();
    static const std::string& std_dispatch_coclass_name();
    static const std::string& connectable_coclass_name();
    static const std::string& control_coclass_name();
    static const std::string& default_interface_name();
    static const std::string& default_outgoing_interface_name();
    static const std::string& xlnk_prefix();
    static const std::string& unknown_interface_name();
    static const std::string& dispatch_interface_name();
    static const std::string& iunknown_non_aggregated_name();
    static const std::string& coint_impll_name();
    static const std::string& corootclass_name();
    static const std::string& corootdll_name();
    static const std::string& corootinterface_name();
    static const std::string& client_prefix();
    static const std::string& enum_prefix();
    static const std::string& union_prefix();
};
