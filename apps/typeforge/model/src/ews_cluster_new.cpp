#include "model/ews_cluster_new.h"

#include "model/ews_class_new.h"
#include "model/ews_model_server.h"

#include "files/text_lines.h"

#include <algorithm>
#include <utility>

EWS_CLUSTER_NEW::EWS_CLUSTER_NEW(EWS_MODEL_SERVER& server, std::string name, const std::optional<std::string>& path,
                                 Classes classes)
    : server_(server), name_(std::move(name)), classes_(std::move(classes)) {
    set_path(path);
}

std::string EWS_CLUSTER_NEW::name() const {
    return name_;
}

std::optional<std::string> EWS_CLUSTER_NEW::path() const {
    return path_;
}

const Classes& EWS_CLUSTER_NEW::classes() const {
    return classes_;
}

bool EWS_CLUSTER_NEW::is_valid() const {
    return EWS_CLUSTER_BASE::is_valid() && EWS_MODEL_SERVER::is_identifier(name_);
}

void EWS_CLUSTER_NEW::set_name(std::string name) {
    name_ = std::move(name);
}

void EWS_CLUSTER_NEW::set_path(const std::optional<std::string>& path) {
    path_ = path ? std::optional(EWS_MODEL_SERVER::absolute_path(*path)) : std::nullopt;
}

void EWS_CLUSTER_NEW::add_class(ClassRef c) {
    if (has_class(*c)) {
        if (std::dynamic_pointer_cast<EWS_CLASS_NEW>(c))
            server_.messages().pm().error(MESSAGE_CODE::class_exists, {c->name()});
        return;
    }
    classes_.push_back(std::move(c));
}

void EWS_CLUSTER_NEW::delete_class(const EWS_CLASS_BASE& c) {
    auto found = std::find_if(classes_.begin(), classes_.end(), [&c](const ClassRef& x) { return *x == c; });
    if (found != classes_.end()) classes_.erase(found);
}

void EWS_CLUSTER_NEW::change_class(ClassRef c) {
    auto found = std::find_if(classes_.begin(), classes_.end(), [&c](const ClassRef& x) { return *x == *c; });
    if (found == classes_.end() || *found == c) return;
    const ClassRef former = *found;
    *found = std::move(c);
    former->on_remove();
}

void EWS_CLUSTER_NEW::clear_classes() {
    classes_.clear();
}

std::string EWS_CLUSTER_NEW::reg_file_name() const {
    return EWS_MODEL_SERVER::full_path(path_, name_ + ".reg");
}

std::string EWS_CLUSTER_NEW::bat_file_name() const {
    return EWS_MODEL_SERVER::full_path(path_, "cluster.bat");
}

std::string EWS_CLUSTER_NEW::generating_info() const {
    std::string text;
    files::append_crlf_line(text, "The new Eiffel cluster '" + name_ + "' will be placed");
    files::append_crlf_line(text, "at the '" + path_.value_or("") + "'");
    files::append_crlf_line(text, "Following data will be placed at the cluster:");
    files::append_crlf_line(text, "  Classes:");
    for (const auto& c : classes_)
        if (auto written = std::dynamic_pointer_cast<EWS_CLASS_NEW>(c))
            files::append_crlf_line(text, "    " + written->name() + " : '" + written->file_name() + "'");
    if (cluster_bat_text()) {
        files::append_crlf_line(text, "  Additional files:");
        files::append_crlf_line(text, "    Batch file : '" + bat_file_name() + "'");
    }
    if (reg_file_text()) files::append_crlf_line(text, "    Registry file : '" + reg_file_name() + "'");
    return text;
}

void EWS_CLUSTER_NEW::generate() {
    server_.tmpl().make_folder(path_.value_or(""));
    for (const auto& c : classes_) c->generate();
    if (auto reg = reg_file_text(); reg && !reg->empty()) server_.tmpl().write_file(reg_file_name(), *reg);
    if (auto bat = cluster_bat_text(); bat && !bat->empty()) server_.tmpl().write_file(bat_file_name(), *bat);
}
