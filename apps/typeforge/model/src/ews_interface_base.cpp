/*
 * Provides the ordering of interface lists and the texts common to all interfaces, including the
 * chain of interfaces each one extends.
 */
#include "model/ews_interface_base.h"

#include "model/ews_model_server.h"

#include "generator/ews_tmpl_server.h"

#include "files/text_lines.h"

#include <algorithm>

// Requires a list that is already sorted. Inserting B into A, C gives A, B, C; inserting B again
// changes nothing.
void insert_sorted(SortedInterfaces& interfaces, InterfaceRef interface) {
    auto place = std::lower_bound(interfaces.begin(), interfaces.end(), interface,
                                  [](const InterfaceRef& a, const InterfaceRef& b) { return *a < *b; });
    if (place != interfaces.end() && **place == *interface) return;
    interfaces.insert(place, std::move(interface));
}

std::string EWS_INTERFACE_BASE::int_name() const {
    return EWS_MODEL_SERVER::get_vp_name(name());
}

std::string EWS_INTERFACE_BASE::reg_text() const {
    std::string text;
    files::append_crlf_line(text, "[HKEY_CLASSES_ROOT\\Interface\\" + EWS_MODEL_SERVER::guid_text(iid()) + "]");
    files::append_crlf_line(text, "@=\"" + int_name() + "\"");
    return text;
}

std::string EWS_INTERFACE_BASE::to_implement(EWS_TMPL_SERVER& tmpl) const {
    std::string text;
    // Passing false forces real bodies, even for methods that are deferred in the interface.
    for (const auto& method : methods()) text += method->ftr_text(tmpl, false).value_or("");
    return text;
}

SortedInterfaces EWS_INTERFACE_BASE::all_implemented_interfaces() const {
    SortedInterfaces result;
    // shared_from_this() needs the object to be owned by a shared_ptr. The casts drop const and
    // get back from the class type to the interface type.
    insert_sorted(result, std::dynamic_pointer_cast<EWS_INTERFACE_BASE>(
                              std::const_pointer_cast<EWS_CLASS_BASE>(shared_from_this())));
    // Recurses up the chain, which must therefore not contain a cycle.
    if (const InterfaceRef extended = implemented_interface())
        for (auto& interface : extended->all_implemented_interfaces()) insert_sorted(result, interface);
    return result;
}

// Refreshes the stored copy on each call, so edits made through the reference do not reach iid().
XLNK_GUID& EWS_INTERFACE_BASE::iid_guid() const {
    iid_shown_ = XLNK_GUID(iid());
    return iid_shown_;
}
