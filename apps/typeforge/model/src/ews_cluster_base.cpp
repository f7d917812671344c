#include "model/ews_cluster_base.h"

#include "model/ews_coclass_base.h"
#include "model/ews_interface_base.h"
#include "model/ews_model_server.h"

#include "files/text_lines.h"

#include <algorithm>

bool EWS_CLUSTER_BASE::is_valid() const {
    const auto p = path();
    return p && !p->empty();
}

bool EWS_CLUSTER_BASE::has_class(const EWS_CLASS_BASE& c) const {
    return get_class(c.name()) != nullptr;
}

ClassRef EWS_CLUSTER_BASE::get_class(const std::string& name) const {
    const std::string wanted = EWS_MODEL_SERVER::get_comparable_name(name);
    for (const auto& c : classes())
        if (c->comparable_name() == wanted) return c;
    return nullptr;
}

std::vector<std::shared_ptr<EWS_COCLASS_BASE>> EWS_CLUSTER_BASE::get_co_classes() const {
    std::vector<std::shared_ptr<EWS_COCLASS_BASE>> result;
    for (const auto& c : classes())
        if (auto coclass = std::dynamic_pointer_cast<EWS_COCLASS_BASE>(c)) result.push_back(coclass);
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return *a < *b; });
    return result;
}

std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> EWS_CLUSTER_BASE::get_interfaces() const {
    std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> result;
    for (const auto& c : classes())
        if (auto interface = std::dynamic_pointer_cast<EWS_INTERFACE_BASE>(c)) result.push_back(interface);
    return result;
}

std::string EWS_CLUSTER_BASE::esd_string(EWS_TMPL_SERVER& tmpl) const {
    const auto p = path();
    return tmpl.get_line("CLUSTER4esd.QNT", {{"NAME", name()}, {"PATH", p.value_or("")}}).value_or("");
}

std::optional<std::string> EWS_CLUSTER_BASE::reg_file_text() const {
    const auto coclasses = get_co_classes();
    const auto interfaces = get_interfaces();
    if (coclasses.empty() && interfaces.empty()) return std::nullopt;
    std::string text;
    files::append_crlf_line(text, EWS_MODEL_SERVER::regedit40_str);
    for (const auto& coclass : coclasses) text += coclass->reg_text();
    for (const auto& interface : interfaces) text += interface->reg_text();
    return text;
}

std::optional<std::string> EWS_CLUSTER_BASE::cluster_bat_text() const {
    if (!reg_file_text()) return std::nullopt;
    std::string text;
    files::append_crlf_line(text, "@echo Writing Predefined GUIDs to the Registry...");
    files::append_crlf_line(text, "@regedit /s " + name() + ".reg");
    files::append_crlf_line(text, "@echo Ok.");
    return text;
}
