/*
 * Derives names for new coclasses and interfaces that no class in the project bears yet.
 */
#include "model/ews_unique_names.h"

#include "model/ews_class_base.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"

namespace {

std::string unique_name(const EWS_PROJECT& prj, const std::string& base) {
    std::string candidate = base;
    // Tries the bare base first, then numbers from 1: with CDemo and CDemo1 taken, the result is
    // CDemo2.
    for (int n = 1; prj.get_class(candidate); ++n) candidate = base + std::to_string(n);
    return candidate;
}

}  // namespace

std::string unique_coclass_name(const EWS_PROJECT& prj) {
    return unique_name(prj, prj.name().empty() ? "CXXX" : "C" + prj.name());
}

std::string unique_interface_name(const EWS_PROJECT& prj, const EWS_CLASS_BASE* coclass,
                                  const std::optional<std::string>& suffix) {
    // The suffix counts only when a coclass is given.
    const std::string base =
        coclass ? "XLNK_I" + EWS_MODEL_SERVER::coclass_name(coclass->name()) + suffix.value_or("") : "XLNK_IXXX";
    return unique_name(prj, base);
}
