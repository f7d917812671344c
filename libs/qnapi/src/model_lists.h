#pragma once

#include "qnapi/qnapi_server.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace qnapi {

// New model objects over the descriptors of an array, in its order; void for void.
template <class Model, class Dsc, class Make>
ModelList<Model> model_list(const ArrayRef<std::shared_ptr<Dsc>>& dscs, Make make) {
    if (!dscs) return std::nullopt;
    std::vector<std::shared_ptr<Model>> items;
    for (const auto& dsc : dscs->items)
        if (dsc) items.push_back(make(dsc));
    return items;
}

// Sorted by the objects' own order; equal ones keep their order.
template <class T>
ModelList<T> sorted(ModelList<T> list) {
    if (list) std::ranges::stable_sort(*list, [](const auto& a, const auto& b) { return *a < *b; });
    return list;
}

// The items for which the query holds; void when none does.
template <class T, class Query>
ModelList<T> filtered(const ModelList<T>& list, Query query) {
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<T>> items;
    for (const auto& item : *list)
        if (query(*item)) items.push_back(item);
    if (items.empty()) return std::nullopt;
    return items;
}

// The own items followed by the inherited ones, or the inherited list alone without own items.
template <class T>
ModelList<T> combined(ModelList<T> own, const ModelList<T>& inherited) {
    if (!own || own->empty()) return inherited;
    if (inherited) own->insert(own->end(), inherited->begin(), inherited->end());
    return own;
}

}  // namespace qnapi
