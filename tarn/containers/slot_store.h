#pragma once

#include "containers/traversable.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Items in numbered slots, visited in the order the guide keeps, growing by doubling and
// shrinking by halving at a quarter's occupancy unless sized by hand. While a cursor walks it,
// it refuses change. An Entry is what a slot holds as a whole (the item, or the item and its
// key); Guide is the kind of guide the container needs; Base is the kind of container it is.
template <class G, class Entry, class Guide, class Base>
class SLOT_STORE_ : public virtual SIMPLE_TRAVERSABLE_, public Base {
public:
    static constexpr int default_size = 16;

    int count() const override { return count_; }
    int capacity() const { return guide_->capacity(); }
    bool no_reallocation() const { return no_reallocation_; }
    int counterweight() const { return capacity() - default_size; }
    static int get_counterweight(int capacity) { return capacity - default_size; }
    // The items by slot number from 1; a free slot holds none.
    const std::vector<std::optional<G>>& store() const { return store_; }
    const Guide& guide() const { return *guide_; }

    // 0 when the capacity doubles (automatic allocation only), else the new capacity.
    void extend(int n) {
        if (n == 0) {
            if (!no_reallocation_) grow(capacity());
            return;
        }
        if (n <= capacity()) this->fault(this->f_extend, 3);
        grow(n - capacity());
    }
    void shrink(int n) {
        if (n > 0) {
            restructure(n);
        } else if (!no_reallocation_ && count_ * 4 <= capacity() && capacity() >= 2 * default_size) {
            restructure(capacity() / 2);
        }
    }
    // Keeps the visiting order.
    void restructure(int n) {
        if (n < count_) this->fault(this->f_restructure, 3);
        std::vector<int> slots;
        std::vector<Entry> entries;
        for (int slot = first_slot(); slot; slot = next_slot(slot)) {
            slots.push_back(slot);
            entries.push_back(entry_at(slot));
        }
        std::vector<int> moved(store_.size(), 0);
        rebuild(n);
        for (std::size_t i = 0; i < entries.size(); ++i) moved[index(slots[i])] = link(std::move(entries[i]));
        on_relinked(moved);
    }
    void wipe_out() {
        if (this->is_protected()) this->fault(this->f_wipe_out, 4);
        rebuild(no_reallocation_ ? capacity() : default_size);
        on_relinked({});
    }
    void allocate_manually(int n) {
        if (this->is_protected()) this->fault(this->f_allocate, 4);
        if (n < count_) this->fault(this->f_allocate, 9);
        no_reallocation_ = true;
        if (n != capacity()) restructure(n);
    }
    void allocate_automatically() { no_reallocation_ = false; }

    int first_slot() const override { return guide_->first(); }
    int next_slot(int slot) const override { return guide_->forth(slot); }

protected:
    explicit SLOT_STORE_(std::unique_ptr<Guide> guide) : guide_(std::move(guide)) { rebuild(default_size); }

    const G& entry(int slot) const { return *store_[index(slot)]; }
    G& entry(int slot) { return *store_[index(slot)]; }
    Guide& guide() { return *guide_; }

    // The slot the entry went to.
    int insert(Entry entry) {
        if (this->is_protected()) this->fault(this->f_put, 4);
        if (capacity() == count_) extend(0);
        if (capacity() == count_) this->fault(this->f_put, 2);
        return link(std::move(entry));
    }
    void erase(int slot) {
        on_erase(slot);
        guide_->remove(slot);
        vacate(slot);
        guide_->put_in_stock(slot);
        --count_;
        shrink(0);
    }

    // The entry a slot holds.
    virtual Entry entry_at(int slot) const = 0;
    // Puts an entry into a slot taken from the stock, before the guide links the slot.
    virtual void fill(int slot, Entry entry) = 0;
    // Empties a slot the guide no longer links.
    virtual void vacate(int slot) { store_[index(slot)].reset(); }
    void set_entry(int slot, G item) { store_[index(slot)] = std::move(item); }
    // Called before an entry leaves its slot.
    virtual void on_erase(int) {}
    // Called after every entry moved: `moved` [old slot] is its new slot; a slot it does not
    // cover lost its entry.
    virtual void on_relinked(const std::vector<int>&) {}

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }

    void grow(int n) {
        guide_->extend(n);
        store_.resize(index(capacity()) + 1);
    }
    void rebuild(int n) {
        guide_->subsequent_init(n);
        store_.assign(index(n) + 1, std::nullopt);
        count_ = 0;
    }
    int link(Entry entry) {
        const int slot = guide_->get_free();
        fill(slot, std::move(entry));
        guide_->put(slot);
        ++count_;
        return slot;
    }

    std::unique_ptr<Guide> guide_;
    std::vector<std::optional<G>> store_;
    int count_ = 0;
    bool no_reallocation_ = false;
};
