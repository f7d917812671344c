/*
 * Presents one feature: its name and class come from the light descriptor, and its type, flags,
 * arguments and texts from a full one fetched on demand. Each query for the latter calls
 * `loaded()` first and falls back to null, zero, false or an unset value when the fetch fails. The
 * stored name may start with a bracket that marks an operator, which `name()` turns into readable
 * form while commands and comparisons keep the raw one.
 */
#include "qnapi/qnapi_feature.h"

#include "model_lists.h"
#include "qnapi/qnapi_clauses.h"
#include "qnapi/qnapi_class.h"

#include <string_view>
#include <utility>

QNAPI_FEATURE::QNAPI_FEATURE(QnapiContext& context, std::shared_ptr<QNAPI_FEATURE_DSC> ftr_dsc)
    : QNAPI_SERVER(context), ftr_dsc_(std::move(ftr_dsc)) {}

const std::shared_ptr<QNAPI_FEATURE_DSC>& QNAPI_FEATURE::ftr_dsc() const {
    return ftr_dsc_;
}

const std::shared_ptr<QNAPI_FULL_FEATURE_DSC>& QNAPI_FEATURE::full_dsc() const {
    return full_dsc_;
}

bool QNAPI_FEATURE::loaded() {
    if (!full_dsc_) load();
    return full_dsc_ != nullptr;
}

void QNAPI_FEATURE::load() {
    full_dsc_ = qnapi_load_feature(ftr_dsc_);
}

void QNAPI_FEATURE::reset() {
    full_dsc_.reset();
}

Text QNAPI_FEATURE::final_name() const {
    return ftr_dsc_->name;
}

// The descriptor keeps the final name: later commands send it, and sorted lists order by it.
Text QNAPI_FEATURE::name() const {
    const Text& final = ftr_dsc_->name;
    // Must come first: `substr(1)` throws on an empty string and `front()` needs a character.
    if (!final || final->empty()) return final;
    const std::string_view operator_name = std::string_view(*final).substr(1);
    // The first character tells the kind of operator and the rest is its symbol: "{+" reads as
    // infix "+", and "]-" as prefix "-".
    switch (final->front()) {
        case '{':
        case '[':
            return "infix \"" + std::string(operator_name) + "\"";
        case '}':
        case ']':
            return "prefix \"" + std::string(operator_name) + "\"";
        default:
            return final;
    }
}

Text QNAPI_FEATURE::source_name() {
    // Falls back to the readable name when the load fails or the descriptor has no source name.
    if (loaded() && full_dsc_->src_name) return full_dsc_->src_name;
    return name();
}

std::shared_ptr<QNAPI_CLASS> QNAPI_FEATURE::origin_class() const {
    return get_class(ftr_dsc_->class_dsc);
}

std::shared_ptr<QNAPI_TYPE> QNAPI_FEATURE::type() {
    return loaded() ? get_type(full_dsc_->type) : nullptr;
}

std::int32_t QNAPI_FEATURE::offset() {
    // Zero is also the answer after a failed load, so it cannot be told from a real offset of
    // zero.
    return loaded() ? full_dsc_->offset : 0;
}

Text QNAPI_FEATURE::documentation() {
    return loaded() ? full_dsc_->doc : std::nullopt;
}

Text QNAPI_FEATURE::constant_value() {
    return loaded() ? full_dsc_->constant_value : std::nullopt;
}

ModelList<QNAPI_ENTITY> QNAPI_FEATURE::arguments() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_ENTITY>(full_dsc_->arguments,
                                           [this](const auto& dsc) { return std::make_shared<QNAPI_ENTITY>(context(), dsc); });
}

ModelList<QNAPI_CLASS> QNAPI_FEATURE::exports() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_CLASS>(full_dsc_->exports, [this](const auto& dsc) { return get_class(dsc); });
}

// Runs one flag test of the full descriptor, given as a member pointer, once that descriptor is
// present. After a failed load every such query is false, so a false `is_attribute()` does not
// imply a routine.
bool QNAPI_FEATURE::full_query(bool (QNAPI_FULL_FEATURE_DSC::*query)() const) {
    return loaded() && ((*full_dsc_).*query)();
}

bool QNAPI_FEATURE::is_attribute() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_attribute);
}

bool QNAPI_FEATURE::is_constant() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_constant);
}

bool QNAPI_FEATURE::is_once() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_once);
}

bool QNAPI_FEATURE::is_frozen() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_frozen);
}

bool QNAPI_FEATURE::is_deferred() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_deferred);
}

bool QNAPI_FEATURE::is_external() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_external);
}

bool QNAPI_FEATURE::is_routine() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_routine);
}

bool QNAPI_FEATURE::is_function() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_function);
}

bool QNAPI_FEATURE::is_procedure() {
    return full_query(&QNAPI_FULL_FEATURE_DSC::is_procedure);
}

ArrayRef<Text> QNAPI_FEATURE::get_short_form() const {
    return qnapi_get_feature_short(ftr_dsc_);
}

bool operator<(const QNAPI_FEATURE& a, const QNAPI_FEATURE& b) {
    // Compares raw names, so operators sort by their bracket: "{+" comes after "zoo", because the
    // brace follows z in ASCII.
    return a.final_name() < b.final_name();
}

bool operator==(const QNAPI_FEATURE& a, const QNAPI_FEATURE& b) {
    return a.final_name() == b.final_name();
}
