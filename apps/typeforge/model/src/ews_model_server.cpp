/*
 * Serves the model with shared resources and helpers: messages, templates, GUIDs, factories for
 * types, parameters and features, and conversions of names and paths. The template server and the
 * category cluster are created on first use and then reused.
 */
#include "model/ews_model_server.h"

#include "model/ews_cluster_new.h"
#include "model/xlnk_name_server.h"

#include "generator/text_case.h"

#include <utility>

EWS_MODEL_SERVER::EWS_MODEL_SERVER(GuidSource guids) : guids_(std::move(guids)) {}

MESSAGE_SERVER& EWS_MODEL_SERVER::messages() {
    return messages_;
}

EWS_TMPL_SERVER& EWS_MODEL_SERVER::tmpl() {
    // Creation waits for the first request, so qn_bin() is read at that point and not again.
    if (!tmpl_) tmpl_ = std::make_unique<EWS_TMPL_SERVER>(qn_bin(), messages_);
    return *tmpl_;
}

const XLNK_NAME_SERVER& EWS_MODEL_SERVER::ns() {
    static const XLNK_NAME_SERVER names;
    return names;
}

const files::FileSystem& EWS_MODEL_SERVER::fs() {
    return files::FileSystem::instance();
}

std::shared_ptr<EWS_TYPE_NEW> EWS_MODEL_SERVER::get_new_type(std::string name) {
    return std::make_shared<EWS_TYPE_NEW>(std::move(name));
}

std::shared_ptr<EWS_ENTITY_NEW> EWS_MODEL_SERVER::get_new_param(std::string name, TypeRef type) {
    return std::make_shared<EWS_ENTITY_NEW>(std::move(name), std::move(type));
}

std::shared_ptr<EWS_FEATURE_NEW> EWS_MODEL_SERVER::get_new_feature(std::string name, Entities params, TypeRef type) {
    return std::make_shared<EWS_FEATURE_NEW>(std::move(name), std::move(params), std::move(type));
}

GTLB_INT_NAME EWS_MODEL_SERVER::get_e_int_name(const std::string& name) {
    return GTLB_INT_NAME::e_make(name);
}

GTLB_INT_NAME EWS_MODEL_SERVER::get_co_int_name(const std::string& name) {
    return GTLB_INT_NAME::co_make(name);
}

// A source passed to the constructor takes precedence, which allows predictable GUIDs; otherwise
// the system creates one.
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
    // Room for 38 characters, braces and hyphens included, plus the terminator.
    OLECHAR wide[39];
    const int written = StringFromGUID2(guid, wide, 39);
    std::string text;
    // The returned count includes the terminator, so 39 copies indexes 0 to 37. A count of 0 gives
    // empty text. GUID text is plain ASCII, so narrowing loses nothing.
    for (int i = 0; i + 1 < written; ++i) text += static_cast<char>(wide[i]);
    return text;
}

std::string EWS_MODEL_SERVER::long_name(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == ' ') c = '_';
    return result;
}

// Upper-casing both sides lets names be compared without regard to ASCII case.
std::string EWS_MODEL_SERVER::get_comparable_name(std::string_view text) {
    return upper_ascii(text);
}

std::string EWS_MODEL_SERVER::get_vp_name(const std::string& name) {
    const std::string& prefix = ns().xlnk_prefix();
    // The size test keeps a name that consists of the prefix alone, so the result does not become
    // empty.
    if (name.size() > prefix.size() && name.starts_with(prefix)) return name.substr(prefix.size());
    return name;
}

std::string EWS_MODEL_SERVER::coclass_name(const std::string& name) {
    // "CCart" gives "Cart", while a lone "C" stays as it is.
    if (name.size() > 1 && name.front() == 'C') return name.substr(1);
    return name;
}

std::string EWS_MODEL_SERVER::full_path(const std::optional<std::string>& folder, const std::string& name) {
    return fs().concat(folder.value_or(""), name);
}

std::optional<std::string> EWS_MODEL_SERVER::fs_absolute_path(const std::string& path) {
    return fs().absolute_path(path);
}

// Falls back to the given path when no absolute one can be found.
std::string EWS_MODEL_SERVER::absolute_path(const std::string& path) {
    return fs_absolute_path(path).value_or(path);
}

// Accepts ASCII only, whatever the locale, and the first character must be a letter: "x_1" passes,
// while "_x", "1x" and empty text fail.
bool EWS_MODEL_SERVER::is_identifier(std::string_view name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !digit(c) && c != '_') return false;
    return true;
}
