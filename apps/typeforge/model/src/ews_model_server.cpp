#include "model/ews_model_server.h"

#include "model/ews_cluster_new.h"

#include "generator/text_case.h"

#include "environment/qn_environment.h"

#include <filesystem>
#include <utility>

EWS_MODEL_SERVER::EWS_MODEL_SERVER(GuidSource guids) : guids_(std::move(guids)) {}

MESSAGE_SERVER& EWS_MODEL_SERVER::messages() {
    return messages_;
}

EWS_TMPL_SERVER& EWS_MODEL_SERVER::tmpl() {
    if (!tmpl_) tmpl_ = std::make_unique<EWS_TMPL_SERVER>(qn_bin(), messages_);
    return *tmpl_;
}

const std::optional<std::string>& EWS_MODEL_SERVER::qn_bin() {
    if (!qn_bin_) qn_bin_ = QN_ENVIRONMENT().env_item("QN_BIN");
    return *qn_bin_;
}

const std::optional<std::string>& EWS_MODEL_SERVER::qn_lib() {
    if (!qn_lib_) qn_lib_ = QN_ENVIRONMENT().env_item("QN_LIB");
    return *qn_lib_;
}

GUID EWS_MODEL_SERVER::new_guid() {
    if (guids_) return guids_();
    GUID guid{};
    CoCreateGuid(&guid);
    return guid;
}

std::shared_ptr<EWS_CLUSTER_BASE> EWS_MODEL_SERVER::category_cluster() {
    if (!category_cluster_) category_cluster_ = std::make_shared<EWS_CLUSTER_NEW>(*this, "XLNK", std::nullopt);
    return category_cluster_;
}

std::string EWS_MODEL_SERVER::guid_text(const GUID& guid) {
    OLECHAR wide[39];
    const int written = StringFromGUID2(guid, wide, 39);
    std::string text;
    for (int i = 0; i + 1 < written; ++i) text += static_cast<char>(wide[i]);
    return text;
}

std::string EWS_MODEL_SERVER::long_name(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == ' ') c = '_';
    return result;
}

std::string EWS_MODEL_SERVER::get_comparable_name(std::string_view text) {
    return upper_ascii(text);
}

std::string EWS_MODEL_SERVER::get_vp_name(const std::string& name) {
    const std::string& prefix = "XLNK_";
    if (name.size() > prefix.size() && name.starts_with(prefix)) return name.substr(prefix.size());
    return name;
}

std::string EWS_MODEL_SERVER::coclass_name(const std::string& name) {
    if (name.size() > 1 && name.front() == 'C') return name.substr(1);
    return name;
}

std::string EWS_MODEL_SERVER::full_path(const std::optional<std::string>& folder, const std::string& name) {
    if (!folder || folder->empty()) return name;
    if (folder->back() == '/') return *folder + name;
    return *folder + "/" + name;
}

std::string EWS_MODEL_SERVER::absolute_path(const std::string& path) {
    std::error_code failure;
    const auto absolute = std::filesystem::absolute(path, failure);
    if (failure) return path;
    std::string text = absolute.lexically_normal().string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool EWS_MODEL_SERVER::is_identifier(std::string_view name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !digit(c) && c != '_') return false;
    return true;
}
