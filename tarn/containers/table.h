#pragma once

#include "containers/simple_list.h"

#include <optional>
#include <utility>

// Items stored under keys in the guide's order (insertion order for a chain); with unique keys
// an equal key is refused.
template <class G, class H, class Guide = CHAIN_>
class TABLE_ : public SLOT_STORE_<std::pair<G, H>, Guide, KEYED_CONTAINER_<G, H>> {
public:
    using Cursor = CURSOR_<TABLE_>;

    explicit TABLE_(bool unique_keys = false) : unique_keys_(unique_keys) {}

    std::string type_name() const override {
        return class_name() + " [" + TYPE_NAME<G>::name() + ", " + TYPE_NAME<H>::name() + "]";
    }
    bool unique_keys() const { return unique_keys_; }

    virtual void put(const G& item, const H& key) { put_entry(item, key); }
    // Sets `found` and `found_item` from the first entry under the key.
    void search(const H& key) {
        const int slot = find_first(key);
        found_ = slot != 0;
        found_item_ = found_ ? std::optional<G>(this->entry(slot).first) : std::nullopt;
    }
    bool found() const { return found_; }
    const std::optional<G>& found_item() const { return found_item_; }
    bool has_key(const H& key) const override { return find_first(key) != 0; }
    int count_of(const H& key) const {
        int n = 0;
        for (int slot = find_first(key); slot; slot = find_next(key, slot)) ++n;
        return n;
    }
    virtual int find_first(const H& key) const { return match_from(this->first_slot(), key); }
    virtual int find_next(const H& key, int slot) const { return match_from(this->next_slot(slot), key); }
    SIMPLE_LIST_<G> items_at_key(const H& key) const {
        SIMPLE_LIST_<G> items;
        for (int slot = find_first(key); slot; slot = find_next(key, slot)) items.put(this->entry(slot).first);
        return items;
    }
    // The first entry under the key with an equal item.
    void remove(const G& item, const H& key) {
        if (this->is_protected()) this->fault(this->f_remove, 4);
        int slot = find_first(key);
        while (slot && !(this->entry(slot).first == item)) slot = find_next(key, slot);
        if (!slot) this->fault(this->f_remove, 5);
        this->erase(slot);
    }
    // The key is taken by value: a key the table handed out lives in an entry this removes.
    void remove_all(const H key) {
        if (this->is_protected()) this->fault(this->f_remove_all, 4);
        int slot = find_first(key);
        if (!slot) this->fault(this->f_remove_all, 5);
        // Each removal may restructure the store and renumber the slots, so the search restarts.
        while (slot) {
            this->erase(slot);
            slot = find_first(key);
        }
    }
    const H& key_at(const Cursor& cursor) const { return this->entry(cursor.position()).second; }
    const G& item_at(const Cursor& cursor) const { return this->entry(cursor.position()).first; }
    // A walking cursor on the entry, none when it is absent.
    std::optional<Cursor> cursor_at(const G& item, const H& key) {
        int slot = find_first(key);
        while (slot && !(this->entry(slot).first == item)) slot = find_next(key, slot);
        if (!slot) return std::nullopt;
        return cursor_on(slot);
    }
    void merge(const TABLE_& other) {
        if (this->is_protected()) this->fault(this->f_merge, 4);
        for (int slot = other.first_slot(); slot; slot = other.next_slot(slot)) {
            put(other.entry(slot).first, other.entry(slot).second);
        }
    }
    Cursor cursor() {
        Cursor c(*this);
        c.first();
        return c;
    }

protected:
    virtual std::string class_name() const { return "TABLE_"; }
    // The slot the entry went to.
    int put_entry(const G& item, const H& key) {
        if (this->is_protected()) this->fault(this->f_put, 4);
        if (unique_keys_ && has_key(key)) this->fault(this->f_put, 7);
        return this->insert({item, key});
    }
    // An active cursor on a slot.
    std::optional<Cursor> cursor_on(int slot) {
        std::optional<Cursor> c(std::in_place, *this);
        c->activate();
        c->set_position(slot);
        return c;
    }

private:
    int match_from(int slot, const H& key) const {
        while (slot && !(this->entry(slot).second == key)) slot = this->next_slot(slot);
        return slot;
    }

    bool unique_keys_;
    bool found_ = false;
    std::optional<G> found_item_;
};
