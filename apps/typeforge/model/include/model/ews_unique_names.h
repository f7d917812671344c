#pragma once

#include <optional>
#include <string>

class EWS_CLASS_BASE;
class EWS_PROJECT;

// "C" + the project's name, followed by 1, 2, ... while the project holds a class of that name
// in any case; "CXXX" for a project without a name.
std::string unique_coclass_name(const EWS_PROJECT& prj);
// "XLNK_I" + the coclass's name without its "C" + the suffix, made unique the same way;
// "XLNK_IXXX" without a coclass.
std::string unique_interface_name(const EWS_PROJECT& prj, const EWS_CLASS_BASE* coclass,
                                  const std::optional<std::string>& suffix);
