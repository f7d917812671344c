#pragma once

#include "containers/keyed_order.h"
#include "containers/table.h"

#include <cstdlib>
#include <memory>
#include <optional>

// Items under keys, visited in ascending key order; entries of equal keys (when allowed) are
// visited together, oldest first.
template <class G, class H>
class SORTED_TABLE_ : public TABLE_<G, H> {
    using Base = TABLE_<G, H>;

public:
    using typename Base::Cursor;

    // Equal keys, when allowed, hang in chains of the tree.
    explicit SORTED_TABLE_(bool unique_keys = false) : Base(unique_keys, make_guide(unique_keys)) {}

    // The next element when its key is equal, else 0.
    int find_next(const H& key, int slot) const override {
        const int next = this->next_slot(slot);
        return next && compare_keys(key, this->get_key(next)) == 0 ? next : 0;
    }
    // The greatest key, none when empty.
    std::optional<H> last_key_head() const {
        const int slot = this->last_slot();
        return slot ? std::optional<H>(this->get_key(slot)) : std::nullopt;
    }
    // The oldest item under the greatest key.
    std::optional<G> item_at_last_key_head() const {
        const std::optional<H> key = last_key_head();
        return key ? std::optional<G>(this->entry(this->find_first(*key))) : std::nullopt;
    }
    // An active cursor on the element before the key's first one (or before where the key would
    // stand), none when there is no such element.
    std::optional<Cursor> cursor_before(const H& key) {
        int slot = tree_search(key);
        if (slot > 0) return cursor_if(this->previous_slot(slot));
        if (slot == 0) return std::nullopt;
        slot = -slot;
        if (compare_keys(key, this->get_key(slot)) < 0) return cursor_if(this->previous_slot(slot));
        for (int next = this->next_slot(slot); next && compare_keys(this->get_key(next), key) < 0; next = this->next_slot(next)) {
            slot = next;
        }
        return cursor_if(slot);
    }
    // An active cursor on the element after the key's last one (or after where the key would
    // stand), none when there is no such element.
    std::optional<Cursor> cursor_after(const H& key) {
        int slot = tree_search(key);
        if (slot == 0) return std::nullopt;
        if (slot < 0 && compare_keys(key, this->get_key(-slot)) < 0) return cursor_if(-slot);
        slot = this->next_slot(std::abs(slot));
        while (slot && compare_keys(key, this->get_key(slot)) >= 0) slot = this->next_slot(slot);
        return cursor_if(slot);
    }
    // Every key in order.
    SIMPLE_LIST_<H> current_keys() const {
        SIMPLE_LIST_<H> keys;
        for (int slot = this->first_slot(); slot; slot = this->next_slot(slot)) keys.put(this->get_key(slot));
        return keys;
    }
    // The guide is the tree its constructor made.
    const SIMPLE_ORDER_& tree() const { return dynamic_cast<const SIMPLE_ORDER_&>(this->guide()); }

protected:
    std::string class_name() const override { return "SORTED_TABLE_"; }

private:
    static std::unique_ptr<WITH_KEYS_FOR_ORDERING_<H>> make_guide(bool unique_keys) {
        if (unique_keys) return std::make_unique<SIMPLE_ORDER_WITH_KEYS_<H>>();
        return std::make_unique<ORDER_WITH_KEYS_<H>>();
    }
    int tree_search(const H& key) const { return this->guide().search(key); }
    std::optional<Cursor> cursor_if(int slot) { return slot ? this->cursor_on(slot) : std::nullopt; }
};
