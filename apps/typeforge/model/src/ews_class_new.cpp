#include "model/ews_class_new.h"

#include "model/ews_cluster_new.h"
#include "model/ews_project.h"
#include "model/ews_model_server.h"

#include <algorithm>
#include <utility>

EWS_CLASS_NEW::EWS_CLASS_NEW(EWS_PROJECT& prj, std::string name, ClusterRef cluster)
    : prj_(&prj), name_(std::move(name)), cluster_(std::move(cluster)) {}

std::string EWS_CLASS_NEW::name() const {
    return name_;
}

ClusterRef EWS_CLASS_NEW::cluster() const {
    return cluster_;
}

FeatureRef EWS_CLASS_NEW::creator() const {
    return creator_;
}

std::optional<std::string> EWS_CLASS_NEW::path() const {
    return EWS_MODEL_SERVER::full_path(cluster_ ? cluster_->path() : std::nullopt, file_name());
}

bool EWS_CLASS_NEW::is_valid() const {
    if (!EWS_MODEL_SERVER::is_identifier(name_) || !cluster_ || !cluster_->is_valid()) return false;
    if (!std::ranges::all_of(own_features_, [](const FeatureRef& f) { return f->is_valid(); })) return false;
    if (!std::ranges::all_of(direct_ancestors_, [](const ClassRef& c) { return c->is_valid(); })) return false;
    return !creator_ || creator_->is_valid();
}

void EWS_CLASS_NEW::generate() {
    generate_class();
    generate_dependencies();
}

void EWS_CLASS_NEW::on_remove() {}

void EWS_CLASS_NEW::generate_class() {}

void EWS_CLASS_NEW::generate_dependencies() {}

EWS_PROJECT& EWS_CLASS_NEW::prj() const {
    return *prj_;
}

void EWS_CLASS_NEW::set_name(std::string name) {
    name_ = std::move(name);
}

void EWS_CLASS_NEW::set_creator(FeatureRef creator) {
    creator_ = std::move(creator);
}

void EWS_CLASS_NEW::set_cluster(ClusterRef cluster) {
    if (cluster_ && cluster && cluster_->name() == cluster->name()) return;
    if (auto former = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(cluster_)) former->delete_class(*this);
    cluster_ = std::move(cluster);
    prj_->add_class(shared_from_this());
}

void EWS_CLASS_NEW::take_cluster(ClusterRef cluster) {
    cluster_ = std::move(cluster);
}

const std::vector<FeatureRef>& EWS_CLASS_NEW::own_features() const {
    return own_features_;
}

void EWS_CLASS_NEW::add_feature(FeatureRef feature) {
    auto place = std::lower_bound(own_features_.begin(), own_features_.end(), feature,
                                  [](const FeatureRef& a, const FeatureRef& b) { return *a < *b; });
    if (place != own_features_.end() && (*place)->name() == feature->name()) return;
    own_features_.insert(place, std::move(feature));
}

const Classes& EWS_CLASS_NEW::direct_ancestors() const {
    return direct_ancestors_;
}

void EWS_CLASS_NEW::add_direct_ancestor(ClassRef ancestor) {
    direct_ancestors_.push_back(ancestor);
    prj_->add_class(std::move(ancestor));
}

void EWS_CLASS_NEW::change_direct_ancestor(ClassRef ancestor, std::size_t position) {
    direct_ancestors_.at(position) = ancestor;
    prj_->change_class(std::move(ancestor));
}

void EWS_CLASS_NEW::delete_direct_ancestor(std::size_t position) {
    prj_->delete_class(direct_ancestors_.at(position));
    direct_ancestors_.erase(direct_ancestors_.begin() + static_cast<std::ptrdiff_t>(position));
}

std::string EWS_CLASS_NEW::file_name() const {
    return name_ + ".e";
}

std::string EWS_CLASS_NEW::inheritance() const {
    std::string text;
    for (const auto& ancestor : direct_ancestors_)
        text += prj_->server().tmpl().get_string("inh_sim.qnt", {{"CLASS", ancestor->name()}}).value_or("");
    return text;
}

std::string EWS_CLASS_NEW::features_text() const {
    std::string text;
    for (const auto& feature : own_features_) text += feature->text(prj_->server().tmpl()).value_or("");
    return text;
}
