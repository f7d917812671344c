/*
 * Supplies the fixed class names, feature names and prefixes used in generated code, each through
 * a function that returns a reference to one shared string.
 */
#include "model/xlnk_name_server.h"

// The string is a function-local static, built on the first call. It can therefore be used while
// other static objects are being initialised, and the returned reference stays valid until static
// objects are destroyed at exit.
#define XLNK_NAME(feature, text)                      \
    const std::string& XLNK_NAME_SERVER::feature() {  \
        static const std::string value = text;        \
        return value;                                 \
    }

XLNK_NAME(aggregated_coclass_name, "XLNK_AGGREGATED_CLASS")
XLNK_NAME(non_aggregated_coclass_name, "XLNK_NON_AGGREGATED_CLASS")
XLNK_NAME(std_dispatch_coclass_name, "XLNK_STANDARD_DISPATCHED_CLASS")
XLNK_NAME(connectable_coclass_name, "XLNK_CONNECTABLE_CLASS")
XLNK_NAME(control_coclass_name, "XLNK_CONTROL")
XLNK_NAME(default_interface_name, "default_interface")
XLNK_NAME(default_outgoing_interface_name, "default_outgoing_interface")
XLNK_NAME(xlnk_prefix, "XLNK_")
XLNK_NAME(unknown_interface_name, "XLNK_IUNKNOWN")
XLNK_NAME(dispatch_interface_name, "XLNK_IDISPATCH")
XLNK_NAME(iunknown_non_aggregated_name, "XLNK_IUNKNOWN_NON_AGGREGATED")
XLNK_NAME(coint_impll_name, "XLNK_CLASS_BASE")
XLNK_NAME(corootclass_name, "XLNK_CLASS")
XLNK_NAME(corootdll_name, "XLNK_DLL")
XLNK_NAME(corootinterface_name, "XLNK_INTERFACE_SERVER")
XLNK_NAME(client_prefix, "CLIENT_")
XLNK_NAME(enum_prefix, "ENUM_")
XLNK_NAME(union_prefix, "UNION_")
