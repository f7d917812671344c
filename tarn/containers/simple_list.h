#pragma once

#include "containers/container.h"
#include "containers/cursor.h"
#include "containers/simple_chain.h"
#include "containers/slot_store.h"
#include "containers/type_name.h"

#include <memory>
#include <string>

// Items in the guide's order (insertion order for a chain), walked forwards; with unique items
// an equal item is refused. Guide is the kind of guide the list needs: a one-way chain here, a
// two-way one or a tree for its heirs.
template <class G, class Guide = SIMPLE_CHAIN_CORE_>
class SIMPLE_LIST_ : public SLOT_STORE_<G, G, Guide, CONTAINER_<G>> {
    using Store = SLOT_STORE_<G, G, Guide, CONTAINER_<G>>;

public:
    using Cursor = SIMPLE_CURSOR_<SIMPLE_LIST_>;

    explicit SIMPLE_LIST_(bool unique_items = false)
        : SIMPLE_LIST_(unique_items, std::make_unique<SIMPLE_CHAIN_>()) {}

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
    template <class Container>
    const G& item_at(const SIMPLE_CURSOR_<Container>& cursor) const {
        return this->entry(cursor.position());
    }
    // A walking cursor on the first element.
    Cursor cursor() { return SIMPLE_TRAVERSABLE_::new_cursor<Cursor>(*this); }

protected:
    SIMPLE_LIST_(bool unique_items, std::unique_ptr<Guide> guide) : Store(std::move(guide)), unique_items_(unique_items) {}

    virtual std::string class_name() const { return "SIMPLE_LIST_"; }
    G entry_at(int slot) const override { return this->entry(slot); }
    void fill(int slot, G item) override { this->set_entry(slot, std::move(item)); }

private:
    int match_from(int slot, const G& item) const {
        while (slot && !(this->entry(slot) == item)) slot = this->next_slot(slot);
        return slot;
    }

    bool unique_items_;
};
