#pragma once

#include "containers/chaining_with_keys.h"
#include "containers/container.h"
#include "containers/cursor.h"
#include "containers/simple_list.h"
#include "containers/slot_store.h"
#include "containers/type_name.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

// Items stored under keys, in the guide's order (insertion order for a chain); the guide keeps
// the keys. With unique keys an equal key is refused.
template <class G, class H>
class TABLE_ : public TRAVERSABLE_,
               public SLOT_STORE_<G, std::pair<G, H>, WITH_KEYS_FOR_ORDERING_<H>, KEYED_CONTAINER_<G, H>> {
    using Store = SLOT_STORE_<G, std::pair<G, H>, WITH_KEYS_FOR_ORDERING_<H>, KEYED_CONTAINER_<G, H>>;

public:
    using Cursor = CURSOR_<TABLE_>;

    explicit TABLE_(bool unique_keys = false) : TABLE_(unique_keys, std::make_unique<CHAINING_WITH_KEYS_<H>>()) {}

    std::string type_name() const override {
        return class_name() + " [" + TYPE_NAME<G>::name() + ", " + TYPE_NAME<H>::name() + "]";
    }
    bool unique_keys() const { return unique_keys_; }

    virtual void put(const G& item, const H& key) { put_entry(item, key); }
    // Sets `found` and `found_item` from the first entry under the key.
    void search(const H& key) {
        const int slot = find_first(key);
        found_ = slot != 0;
        found_item_ = found_ ? std::optional<G>(this->entry(slot)) : std::nullopt;
    }
    bool found() const { return found_; }
    const std::optional<G>& found_item() const { return found_item_; }
    bool has_key(const H& key) const override { return find_first(key) != 0; }
    int count_of(const H& key) const {
        int n = 0;
        for (int slot = find_first(key); slot; slot = find_next(key, slot)) ++n;
        return n;
    }
    // The slot the guide finds for the key, 0 when there is none.
    int find_first(const H& key) const { return std::max(this->guide().search(key), 0); }
    // The next slot in visiting order whose key is equal.
    virtual int find_next(const H& key, int slot) const {
        return this->guide().search_from(this->next_slot(slot), key);
    }
    SIMPLE_LIST_<G> items_at_key(const H& key) const {
        SIMPLE_LIST_<G> items;
        for (int slot = find_first(key); slot; slot = find_next(key, slot)) items.put(this->entry(slot));
        return items;
    }
    // The first entry under the key with an equal item.
    void remove(const G& item, const H& key) {
        if (this->is_protected()) this->fault(this->f_remove, 4);
        const int slot = find_entry(item, key);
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
    // The key of an element by its slot.
    const H& get_key(int slot) const { return this->guide().get_key(slot); }
    const H& key_at(const Cursor& cursor) const { return get_key(cursor.position()); }
    const G& item_at(const Cursor& cursor) const { return this->entry(cursor.position()); }
    // A walking cursor on the entry, none when it is absent.
    std::optional<Cursor> cursor_at(const G& item, const H& key) {
        const int slot = find_entry(item, key);
        if (!slot) return std::nullopt;
        return cursor_on(slot);
    }
    void merge(const TABLE_& other) {
        if (this->is_protected()) this->fault(this->f_merge, 4);
        for (int slot = other.first_slot(); slot; slot = other.next_slot(slot)) put(other.entry(slot), other.get_key(slot));
    }
    // A walking cursor on the first element.
    Cursor cursor() { return SIMPLE_TRAVERSABLE_::new_cursor<Cursor>(*this); }
    int last_slot() const override { return this->guide().last(); }
    int previous_slot(int slot) const override { return this->guide().back(slot); }

protected:
    TABLE_(bool unique_keys, std::unique_ptr<WITH_KEYS_FOR_ORDERING_<H>> guide)
        : Store(std::move(guide)), unique_keys_(unique_keys) {}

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
    std::pair<G, H> entry_at(int slot) const override { return {this->entry(slot), get_key(slot)}; }
    void fill(int slot, std::pair<G, H> entry) override {
        this->set_entry(slot, std::move(entry.first));
        this->guide().put_key(entry.second, slot);
    }
    void vacate(int slot) override {
        Store::vacate(slot);
        this->guide().remove_key(slot);
    }

private:
    int find_entry(const G& item, const H& key) const {
        int slot = find_first(key);
        while (slot && !(this->entry(slot) == item)) slot = find_next(key, slot);
        return slot;
    }

    bool unique_keys_;
    bool found_ = false;
    std::optional<G> found_item_;
};
