#include "loomrun/widgets/WidgetServer.h"

#include "loomrun/widgets/AbstractWidget.h"

#include <algorithm>

namespace {

constexpr int32_t last_widget_sign = 10000;

auto by_sign = [](const std::pair<int32_t, CLOOMRUN_AbstractWidget*>& entry, int32_t sign) {
    return entry.first < sign;
};

}  // namespace

CWidgetServer::CWidgetServer(CLOOMRUN_AbstractWidget* form_prototype) : form_prototype_(form_prototype) {}

CWidgetServer::~CWidgetServer() {
    for (auto& [sign, prototype] : prototypes_) delete prototype;
    delete form_prototype_;
}

CLOOMRUN_AbstractWidget* CWidgetServer::GetPrototype(int32_t sign) const {
    if (sign > last_widget_sign) return form_prototype_;
    const auto found = std::lower_bound(prototypes_.begin(), prototypes_.end(), sign, by_sign);
    return found != prototypes_.end() && found->first == sign ? found->second : nullptr;
}

bool CWidgetServer::Register(int32_t sign, CLOOMRUN_AbstractWidget* prototype) {
    const auto place = std::lower_bound(prototypes_.begin(), prototypes_.end(), sign, by_sign);
    if (place != prototypes_.end() && place->first == sign) {
        delete prototype;
        return false;
    }
    prototypes_.insert(place, {sign, prototype});
    return true;
}
