#pragma once

#include "containers/chain.h"
#include "containers/container.h"

#include <optional>
#include <string>
#include <vector>

// Entries in numbered slots, visited in the order the guide keeps (insertion order for a chain),
// growing by doubling and shrinking by halving at a quarter's occupancy unless sized by hand.
// While a cursor walks it, it refuses change. Base is the kind of container it is.
template <class Entry, class Guide, class Base>
class SLOT_STORE_ : public Base {
public:
    static constexpr int default_size = 16;

    int count() const override { return count_; }
    int capacity() const { return chain_.capacity(); }
    bool no_reallocation() const { return no_reallocation_; }
    int counterweight() const { return capacity() - default_size; }
    static int get_counterweight(int capacity) { return capacity - default_size; }
    // The entries by slot number from 1; a free slot holds none.
    const std::vector<std::optional<Entry>>& store() const { return store_; }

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
        for (int slot = chain_.first(); slot; slot = chain_.forth(slot)) {
            slots.push_back(slot);
            entries.push_back(*store_[index(slot)]);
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

    int first_slot() const override { return chain_.first(); }
    int last_slot() const override { return chain_.last(); }
    int next_slot(int slot) const override { return chain_.forth(slot); }
    int previous_slot(int slot) const override { return chain_.back(slot); }

protected:
    SLOT_STORE_() { rebuild(default_size); }

    const Entry& entry(int slot) const { return *store_[index(slot)]; }
    Entry& entry(int slot) { return *store_[index(slot)]; }
    Guide& guide() { return chain_; }
    const Guide& guide() const { return chain_; }

    // The slot the entry went to.
    int insert(Entry entry) {
        if (this->is_protected()) this->fault(this->f_put, 4);
        if (chain_.capacity() == count_) extend(0);
        if (chain_.capacity() == count_) this->fault(this->f_put, 2);
        return link(std::move(entry));
    }
    void erase(int slot) {
        on_erase(slot);
        chain_.remove(slot);
        store_[index(slot)].reset();
        chain_.put_in_stock(slot);
        --count_;
        shrink(0);
    }

    // Called before an entry leaves its slot.
    virtual void on_erase(int) {}
    // Called after every entry moved: `moved` [old slot] is its new slot; a slot it does not
    // cover lost its entry.
    virtual void on_relinked(const std::vector<int>&) {}

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }

    void grow(int n) {
        chain_.extend(n);
        store_.resize(static_cast<std::size_t>(chain_.capacity() + 1));
    }
    void rebuild(int n) {
        chain_.reset(n);
        store_.assign(static_cast<std::size_t>(n + 1), std::nullopt);
        count_ = 0;
    }
    int link(Entry entry) {
        const int slot = chain_.get_free();
        store_[index(slot)] = std::move(entry);
        chain_.put(slot);
        ++count_;
        return slot;
    }

    Guide chain_{0};
    std::vector<std::optional<Entry>> store_;
    int count_ = 0;
    bool no_reallocation_ = false;
};
