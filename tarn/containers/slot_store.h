#pragma once

#include "containers/container_error.h"
#include "containers/chain.h"

#include <optional>
#include <string>
#include <vector>

// Entries in numbered slots, visited in the order the guide keeps (insertion order for a chain),
// growing by doubling and shrinking by halving at a quarter's occupancy unless sized by hand.
// While a cursor walks it, it refuses change.
template <class Entry, class Guide = SLOT_CHAIN>
class SLOT_STORE_ {
public:
    static constexpr int default_size = 16;

    virtual ~SLOT_STORE_() = default;
    virtual std::string type_name() const = 0;

    int count() const { return count_; }
    int capacity() const { return chain_.capacity(); }
    bool empty() const { return count_ == 0; }
    bool no_reallocation() const { return no_reallocation_; }
    int counterweight() const { return capacity() - default_size; }
    static int get_counterweight(int capacity) { return capacity - default_size; }

    bool is_protected() const { return cs_counter_ > 0; }
    void check_in() { ++cs_counter_; }
    void check_out() { --cs_counter_; }

    // 0 when the capacity doubles (automatic allocation only), else the new capacity.
    void extend(int n) {
        if (n == 0) {
            if (!no_reallocation_) grow(capacity());
            return;
        }
        if (n <= capacity()) fault("extend", 3);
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
        if (n < count_) fault("restructure", 3);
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
        if (is_protected()) fault("wipe_out", 4);
        rebuild(no_reallocation_ ? capacity() : default_size);
        on_relinked({});
    }
    void allocate_manually(int n) {
        if (is_protected()) fault("allocate", 4);
        if (n < count_) fault("allocate", 9);
        no_reallocation_ = true;
        if (n != capacity()) restructure(n);
    }
    void allocate_automatically() { no_reallocation_ = false; }

    int first_slot() const { return chain_.first(); }
    int last_slot() const { return chain_.last(); }
    int next_slot(int slot) const { return chain_.forth(slot); }
    int previous_slot(int slot) const { return chain_.back(slot); }

protected:
    SLOT_STORE_() { rebuild(default_size); }

    [[noreturn]] void fault(std::string_view operation, int code) const {
        CONTAINER_ERROR_HANDLER_::stop(type_name(), "", operation, code);
    }
    const Entry& entry(int slot) const { return *store_[index(slot)]; }
    Entry& entry(int slot) { return *store_[index(slot)]; }
    Guide& guide() { return chain_; }
    const Guide& guide() const { return chain_; }

    // The slot the entry went to.
    int insert(Entry entry) {
        if (is_protected()) fault("put", 4);
        if (chain_.capacity() == count_) extend(0);
        if (chain_.capacity() == count_) fault("put", 2);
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
    int cs_counter_ = 0;
};
