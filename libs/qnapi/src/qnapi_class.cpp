/*
 * Presents one class of the model over two descriptors: the light one it is built from, which is
 * also what the commands send, and a full one fetched on demand. Queries that need the full
 * descriptor go through `loaded()`, which fetches it when absent; if that fails they return an
 * empty or false result, and the next query tries again. Lists are built anew on each call from
 * fresh wrappers, so what one list's items have loaded is not reused by the next.
 */
#include "qnapi/qnapi_class.h"

#include "model_lists.h"
#include "qnapi/qnapi_clauses.h"
#include "qnapi/qnapi_cluster.h"
#include "qnapi/qnapi_feature.h"
#include "qnapi/qnapi_repository.h"

#include <charconv>
#include <string_view>
#include <utility>

// The base is initialised before the member, so QNAPI_TYPE takes its copy of the pointer before
// `std::move` empties the parameter.
QNAPI_CLASS::QNAPI_CLASS(QnapiContext& context, std::shared_ptr<QNAPI_CLASS_DSC> cls_dsc)
    : QNAPI_TYPE(context, cls_dsc), cls_dsc_(std::move(cls_dsc)) {}

std::shared_ptr<QNAPI_CLASS> QNAPI_CLASS::make_for_seek(QnapiContext& context, const Text& name) {
    // Only the name is filled in. That is enough for a search key, because the comparison
    // operators at the end compare nothing but names.
    return std::make_shared<QNAPI_CLASS>(context, std::make_shared<QNAPI_CLASS_DSC>(name, std::nullopt, -1));
}

const std::shared_ptr<QNAPI_CLASS_DSC>& QNAPI_CLASS::cls_dsc() const {
    return cls_dsc_;
}

const std::shared_ptr<QNAPI_FULL_CLASS_DSC>& QNAPI_CLASS::full_dsc() const {
    return full_dsc_;
}

std::string QNAPI_CLASS::class_name() const {
    return cls_dsc_->class_name();
}

std::shared_ptr<QNAPI_CLUSTER> QNAPI_CLASS::cluster() const {
    // Goes through the context's repository, so the first call may load the cluster list. The
    // result is null when the descriptor names no cluster or the name is not in that list.
    return repository().get_cluster(cls_dsc_->cluster);
}

Text QNAPI_CLASS::path() {
    return loaded() ? full_dsc_->path : std::nullopt;
}

bool QNAPI_CLASS::loaded() {
    // A failed load leaves the pointer null, so every later query sends the command again.
    if (!full_dsc_) load();
    return full_dsc_ != nullptr;
}

void QNAPI_CLASS::load() {
    full_dsc_ = qnapi_load_class(cls_dsc_);
}

void QNAPI_CLASS::reset() {
    // The light descriptor stays, which is all `load()` needs to fetch the full one again.
    full_dsc_.reset();
}

bool QNAPI_CLASS::is_deferred() {
    // False also covers a failed load, so it does not prove that the class is effective.
    return loaded() && full_dsc_->is_deferred();
}

bool QNAPI_CLASS::is_expanded() {
    return loaded() && full_dsc_->is_expanded();
}

bool QNAPI_CLASS::is_separate() {
    return loaded() && full_dsc_->is_separate();
}

bool QNAPI_CLASS::is_template() {
    return loaded() && full_dsc_->is_template();
}

bool QNAPI_CLASS::is_bit() const {
    // Zero and negative widths both mean that there is no usable bit count.
    return bit_n_bits() > 0;
}

// Reads the width out of the name: "BIT 32" gives 32, while a longer name without the "BIT "
// prefix gives 0. An unset name is treated as empty and also gives 0.
std::int32_t QNAPI_CLASS::bit_n_bits() const {
    const std::string_view name = cls_dsc_->name ? std::string_view(*cls_dsc_->name) : std::string_view();
    if (name.size() < 3 || name == "BIT") return 0;
    if (name.size() == 3) return -1;
    if (!name.starts_with("BIT ")) return 0;
    const std::string_view digits = name.substr(4);
    std::int32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    // The number must fill the rest of the name. "BIT 8x" stops at the x, "BIT " has no digits and
    // a value too large for 32 bits reports an error, so all three give -1.
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return bits;
}

// Each word carries its own trailing space, so a class name can follow directly: a deferred and
// separate class gives "deferred separate ".
std::string QNAPI_CLASS::name_prefix() {
    std::string prefix;
    if (is_deferred()) prefix += "deferred ";
    if (is_expanded()) prefix += "expanded ";
    if (is_separate()) prefix += "separate ";
    return prefix;
}

// The member pointer picks which array of the full descriptor to wrap, so own and inherited
// features share one path. `loaded()` has to come first because the array is reached by
// dereferencing `full_dsc_`.
ModelList<QNAPI_FEATURE> QNAPI_CLASS::feature_list(
    ArrayRef<std::shared_ptr<QNAPI_FEATURE_DSC>> QNAPI_FULL_CLASS_DSC::*list) {
    if (!loaded()) return std::nullopt;
    return qnapi::sorted(qnapi::model_list<QNAPI_FEATURE>((*full_dsc_).*list, [this](const auto& dsc) { return get_feature(dsc); }));
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::features() {
    return own_features();
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::own_features() {
    return feature_list(&QNAPI_FULL_CLASS_DSC::features);
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::inherited_features() {
    return feature_list(&QNAPI_FULL_CLASS_DSC::inh_features);
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::all_features() {
    // Both halves read the same full descriptor, so one successful load serves the two calls.
    return qnapi::combined(own_features(), inherited_features());
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::own_constants() {
    // `is_constant()` loads the feature it is asked about, so filtering costs a command for each
    // feature not yet loaded. The wrappers are new on each call, so calling this again repeats
    // that cost.
    return qnapi::filtered(own_features(), [](QNAPI_FEATURE& feature) { return feature.is_constant(); });
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::own_attributes() {
    return qnapi::filtered(own_features(), [](QNAPI_FEATURE& feature) { return feature.is_attribute(); });
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::inherited_constants() {
    return qnapi::filtered(inherited_features(), [](QNAPI_FEATURE& feature) { return feature.is_constant(); });
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::inherited_attributes() {
    return qnapi::filtered(inherited_features(), [](QNAPI_FEATURE& feature) { return feature.is_attribute(); });
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::constants() {
    return qnapi::combined(own_constants(), inherited_constants());
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::attributes() {
    return qnapi::combined(own_attributes(), inherited_attributes());
}

ModelList<QNAPI_FEATURE> QNAPI_CLASS::creation_procedures() {
    if (!loaded()) return std::nullopt;
    // Creators keep the order of the descriptor, unlike the feature lists above, which are sorted.
    return qnapi::model_list<QNAPI_FEATURE>(full_dsc_->creators, [this](const auto& dsc) { return get_feature(dsc); });
}

ModelList<QNAPI_PARENT> QNAPI_CLASS::parents() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_PARENT>(full_dsc_->parents,
                                           [this](const auto& dsc) { return std::make_shared<QNAPI_PARENT>(context(), dsc); });
}

ModelList<QNAPI_CLASS> QNAPI_CLASS::ancestors() {
    if (!loaded()) return std::nullopt;
    // Left in descriptor order, whereas `descendants()` sorts by name.
    return qnapi::model_list<QNAPI_CLASS>(full_dsc_->ancestors, [this](const auto& dsc) { return get_class(dsc); });
}

ModelList<QNAPI_CLASS> QNAPI_CLASS::descendants() {
    if (!loaded()) return std::nullopt;
    return qnapi::sorted(qnapi::model_list<QNAPI_CLASS>(full_dsc_->descendants, [this](const auto& dsc) { return get_class(dsc); }));
}

ModelList<QNAPI_FORMAL_GENERIC> QNAPI_CLASS::parameters() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_FORMAL_GENERIC>(
        full_dsc_->constraint, [this](const auto& dsc) { return std::make_shared<QNAPI_FORMAL_GENERIC>(context(), dsc); });
}

ModelList<QNAPI_TYPE> QNAPI_CLASS::factual_generics() {
    if (!loaded()) return std::nullopt;
    // `get_type()` yields a QNAPI_CLASS where the descriptor is a class descriptor and a plain
    // QNAPI_TYPE otherwise.
    return qnapi::model_list<QNAPI_TYPE>(full_dsc_->factual_generics, [this](const auto& dsc) { return get_type(dsc); });
}

// Joins the text of the formal generics: G bounded by ANY and an unbounded H give "[G->ANY, H]". A
// class without parameters gives no text rather than "[]".
Text QNAPI_CLASS::formal_generic_list() {
    const auto generics = parameters();
    if (!generics || generics->empty()) return std::nullopt;
    std::string list = "[";
    for (std::size_t i = 0; i < generics->size(); ++i) list += (i > 0 ? ", " : "") + (*generics)[i]->out();
    return list + "]";
}

ArrayRef<Text> QNAPI_CLASS::short_form() const {
    // Needs only the light descriptor, so it neither loads the class nor keeps the answer; each
    // call sends a command.
    return qnapi_get_class_flat_form(cls_dsc_, true);
}

std::shared_ptr<XLNK_GUID> QNAPI_CLASS::get_clsid() const {
    return qnapi_get_class_clsid(cls_dsc_);
}

std::shared_ptr<XLNK_GUID> QNAPI_CLASS::get_iid() const {
    return qnapi_get_class_iid(cls_dsc_);
}

Text QNAPI_CLASS::get_progid() const {
    return qnapi_get_class_progid(cls_dsc_);
}

// Tries to load a feature described by just this name and class, and returns null if that fails. A
// feature that is returned already has its full descriptor.
std::shared_ptr<QNAPI_FEATURE> QNAPI_CLASS::get_feature_by_name(const Text& name) const {
    auto feature = std::make_shared<QNAPI_FEATURE>(context(), std::make_shared<QNAPI_FEATURE_DSC>(name, cls_dsc_));
    return feature->loaded() ? feature : nullptr;
}

bool QNAPI_CLASS::is_class() const {
    return true;
}

ModelList<QNAPI_CLASS> QNAPI_CLASS::suppliers() const {
    return std::nullopt;
}

ModelList<QNAPI_CLASS> QNAPI_CLASS::clients() const {
    return std::nullopt;
}

bool operator<(const QNAPI_CLASS& a, const QNAPI_CLASS& b) {
    // The cluster plays no part, so classes of the same name in different clusters compare equal.
    // The comparison is case-sensitive, and an unset name sorts before any set one.
    return a.name() < b.name();
}

bool operator==(const QNAPI_CLASS& a, const QNAPI_CLASS& b) {
    return a.name() == b.name();
}
