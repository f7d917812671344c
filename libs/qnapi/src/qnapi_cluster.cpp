/*
 * Presents one cluster: its name, path and kind come straight from the light descriptor, while its
 * classes need a full descriptor that is fetched by name on first use. Comparison ignores ASCII
 * letter case, and the repository's sorted list and binary search both depend on that order.
 */
#include "qnapi/qnapi_cluster.h"

#include "model_lists.h"
#include "qnapi/qnapi_class.h"

#include <algorithm>
#include <utility>

namespace {

// Shifts only a to z, so the result does not depend on the locale and other bytes stay as they
// are. An unset name becomes empty text, which makes it equal to an empty name.
std::string upper_name(const QNAPI_CLUSTER& cluster) {
    std::string name = cluster.name().value_or("");
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return name;
}

}  // namespace

QNAPI_CLUSTER::QNAPI_CLUSTER(QnapiContext& context, std::shared_ptr<QNAPI_CLUSTER_DSC> cls_dsc)
    : QNAPI_SERVER(context), cls_dsc_(std::move(cls_dsc)) {}

const std::shared_ptr<QNAPI_CLUSTER_DSC>& QNAPI_CLUSTER::cls_dsc() const {
    return cls_dsc_;
}

const std::shared_ptr<QNAPI_FULL_CLUSTER_DSC>& QNAPI_CLUSTER::full_dsc() const {
    return full_dsc_;
}

Text QNAPI_CLUSTER::name() const {
    return cls_dsc_->name;
}

Text QNAPI_CLUSTER::path() const {
    return cls_dsc_->path;
}

bool QNAPI_CLUSTER::is_universe() const {
    return cls_dsc_->is_universe();
}

bool QNAPI_CLUSTER::is_project() const {
    return cls_dsc_->is_project();
}

bool QNAPI_CLUSTER::is_library() const {
    return cls_dsc_->is_library();
}

bool QNAPI_CLUSTER::is_cluster() const {
    return cls_dsc_->is_cluster();
}

bool QNAPI_CLUSTER::loaded() {
    if (!full_dsc_) load();
    return full_dsc_ != nullptr;
}

void QNAPI_CLUSTER::load() {
    full_dsc_ = qnapi_load_cluster(name());
}

ModelList<QNAPI_CLASS> QNAPI_CLUSTER::classes() {
    // A failed fetch gives no list at all, and the next call tries again.
    if (!loaded()) return std::nullopt;
    return qnapi::sorted(qnapi::model_list<QNAPI_CLASS>(full_dsc_->classes, [this](const auto& dsc) { return get_class(dsc); }));
}

void QNAPI_CLUSTER::reset() {
    full_dsc_.reset();
}

void QNAPI_CLUSTER::close() {}

bool operator<(const QNAPI_CLUSTER& a, const QNAPI_CLUSTER& b) {
    // The order must agree with `operator==`, since `QNAPI_REPOSITORY::get_cluster()` finds a
    // position with one and confirms it with the other: "Base" and "BASE" match in both.
    return upper_name(a) < upper_name(b);
}

bool operator==(const QNAPI_CLUSTER& a, const QNAPI_CLUSTER& b) {
    return upper_name(a) == upper_name(b);
}
