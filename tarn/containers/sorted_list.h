#pragma once

#include "containers/simple_list.h"
#include "containers/slot_order.h"
#include "containers/simple_order.h"

#include <algorithm>

// Items that are their own keys, visited in ascending order; equal items (when allowed) are
// visited together, oldest first.
template <class G>
class SORTED_LIST_ final : public LIST_<G, ORDER_>, private ON_ITEMS_FOR_ORDERING_<G> {
    using Base = LIST_<G, ORDER_>;

public:
    explicit SORTED_LIST_(bool unique_items = false) : Base(unique_items) { this->guide().set_order(this); }
    SORTED_LIST_(const SORTED_LIST_& other) : Base(other) { this->guide().set_order(this); }
    SORTED_LIST_& operator=(const SORTED_LIST_& other) {
        Base::operator=(other);
        this->guide().set_order(this);
        return *this;
    }

    int find_first(const G& item) const override {
        return std::max(this->guide().search([&](int slot) { return compare_keys(item, get_key(slot)); }), 0);
    }
    // The next element when it is equal, else 0.
    int find_next(const G& item, int slot) const override {
        const int next = this->next_slot(slot);
        return next && this->entry(next) == item ? next : 0;
    }
    const ORDER_& tree() const { return this->guide(); }

    // The item of a slot, which is its key.
    const G& get_key(int slot) const override { return this->entry(slot); }

protected:
    std::string class_name() const override { return "SORTED_LIST_"; }
};
