#pragma once

#include "containers/keyed_order.h"
#include "containers/list.h"

#include <algorithm>
#include <memory>
#include <utility>

// Items that are their own keys, visited in ascending order; equal items (when allowed) are
// visited together, oldest first. The guide reads the keys from the list's store, so a moved
// list points it at its new store.
template <class G>
class SORTED_LIST_ final : public LIST_<G, ON_ITEMS_FOR_ORDERING_<G>> {
    using Base = LIST_<G, ON_ITEMS_FOR_ORDERING_<G>>;

public:
    // Equal items, when allowed, hang in chains of the tree.
    explicit SORTED_LIST_(bool unique_items = false) : Base(unique_items, make_guide(unique_items)) { read_own_items(); }
    SORTED_LIST_(SORTED_LIST_&& other) noexcept : Base(std::move(other)) { read_own_items(); }
    // Assigning would copy the shared bases once per path to them.
    SORTED_LIST_& operator=(SORTED_LIST_&&) = delete;

    int find_first(const G& item) const override { return std::max(this->guide().search(item), 0); }
    // The next element when it is equal, else 0.
    int find_next(const G& item, int slot) const override {
        const int next = this->next_slot(slot);
        return next && this->entry(next) == item ? next : 0;
    }
    // The guide is the tree its constructor made.
    const SIMPLE_ORDER_& tree() const { return dynamic_cast<const SIMPLE_ORDER_&>(this->guide()); }

protected:
    std::string class_name() const override { return "SORTED_LIST_"; }

private:
    static std::unique_ptr<ON_ITEMS_FOR_ORDERING_<G>> make_guide(bool unique_items) {
        if (unique_items) return std::make_unique<SIMPLE_ORDER_ON_ITEMS_<G>>();
        return std::make_unique<ORDER_ON_ITEMS_<G>>();
    }
    void read_own_items() { this->guide().set_items(&this->store()); }
};
