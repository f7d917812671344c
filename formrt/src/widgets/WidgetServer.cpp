/*
 * Keeps widget prototypes ordered by sign, so that registering and looking up share one binary
 * search. Signs above 10000 skip the search and get the form prototype.
 */
#include "loomrun/widgets/WidgetServer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t last_widget_sign = 10000;

constexpr auto by_sign = [](const WidgInfo& entry, int32_t sign) { return entry.sign < sign; };

}  // namespace

CWidgetServer::CWidgetServer(std::unique_ptr<CLOOMRUN_AbstractWidget> form_prototype)
    : form_prototype_(std::move(form_prototype)) {}

CLOOMRUN_AbstractWidget* CWidgetServer::GetPrototype(int32_t sign) const {
    if (sign > last_widget_sign) return form_prototype_.get();
    const auto found = std::lower_bound(prototypes_.begin(), prototypes_.end(), sign, by_sign);
    // The search stops at the first sign not below the wanted one: with 3 and 7 registered, 5
    // lands on 7, hence the comparison.
    return found != prototypes_.end() && found->sign == sign ? found->prototype.get() : nullptr;
}

bool CWidgetServer::Register(int32_t sign, std::unique_ptr<CLOOMRUN_AbstractWidget> prototype) {
    const auto place = std::lower_bound(prototypes_.begin(), prototypes_.end(), sign, by_sign);
    // The first registration of a sign stays; a refused prototype is destroyed with the parameter.
    if (place != prototypes_.end() && place->sign == sign) return false;
    prototypes_.insert(place, WidgInfo{sign, std::move(prototype)});
    return true;
}
