#pragma once

#include "containers/cursor.h"
#include "containers/slot_store.h"
#include "containers/type_name.h"

#include <string>

// Items in the guide's order (insertion order for a chain); with unique items an equal item is
// refused.
template <class G, class Guide = CHAIN_>
class LIST_ : public SLOT_STORE_<G, Guide, CONTAINER_<G>> {
public:
    using Cursor = CURSOR_<LIST_>;

    explicit LIST_(bool unique_items = false) : unique_items_(unique_items) {}

    std::string type_name() const override { return class_name() + " [" + TYPE_NAME<G>::name() + "]"; }
    bool unique_items() const { return unique_items_; }

    void put(const G& item) {
        if (this->is_protected()) this->fault(this->f_put, 4);
        if (unique_items_ && has_item(item)) this->fault(this->f_put, 8);
        this->insert(item);
    }
    bool has_item(const G& item) const { return find_first(item) != 0; }
    // The first equal item.
    void remove(const G& item) { delete_(item, false); }
    void remove_all(const G& item) { delete_(item, true); }
    void delete_(const G& item, bool all) {
        const std::string_view operation = all ? this->f_remove_all : this->f_remove;
        if (this->is_protected()) this->fault(operation, 4);
        int slot = find_first(item);
        if (!slot) this->fault(operation, 6);
        // Each removal may restructure the store and renumber the slots, so the search restarts.
        while (slot) {
            this->erase(slot);
            slot = all ? find_first(item) : 0;
        }
    }
    // Slots of equal items, 0 when there is none.
    virtual int find_first(const G& item) const { return match_from(this->first_slot(), item); }
    virtual int find_next(const G& item, int slot) const { return match_from(this->next_slot(slot), item); }
    const G& item_at(const Cursor& cursor) const { return this->entry(cursor.position()); }
    // A walking cursor on the first item.
    Cursor cursor() {
        Cursor c(*this);
        c.first();
        return c;
    }

protected:
    virtual std::string class_name() const { return "LIST_"; }

private:
    int match_from(int slot, const G& item) const {
        while (slot && !(this->entry(slot) == item)) slot = this->next_slot(slot);
        return slot;
    }

    bool unique_items_;
};

// The same list, walked forwards only.
template <class G>
class SIMPLE_LIST_ final : public LIST_<G> {
public:
    using LIST_<G>::LIST_;

protected:
    std::string class_name() const override { return "SIMPLE_LIST_"; }
};
