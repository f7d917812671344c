#pragma once

#include "containers/pool.h"

#include <optional>
#include <vector>

// Negative, 0 or positive as a comes before, with or after b; equality is the keys' own.
template <class Key>
int compare_keys(const Key& a, const Key& b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

// A guide of a keyed container: it keeps the key of every slot in `keys`, and finds a key.
template <class H>
class WITH_KEYS_FOR_ORDERING_ : public virtual POOL_ {
public:
    using Key = H;

    // The slot of an equal key, 0 when there is none (a tree answers the last slot it visited,
    // negated).
    virtual int search(const H& key) const = 0;
    // The key of a slot goes in before the slot is linked, so a tree can place it.
    void put_key(const H& key, int slot) { keys_[at(slot)] = key; }
    const H& get_key(int slot) const { return *keys_[at(slot)]; }
    void remove_key(int slot) { keys_[at(slot)].reset(); }
    // The keys by slot; a slot out of the guide holds none.
    const std::vector<std::optional<H>>& keys() const { return keys_; }
    // The first slot from `slot` on, in visiting order, whose key is equal; 0 when there is none.
    int search_from(int slot, const H& key) const {
        while (slot && !(get_key(slot) == key)) slot = forth(slot);
        return slot;
    }

protected:
    void resize_keys(int capacity) { keys_.resize(at(capacity) + 1); }
    void clear_keys() { keys_.assign(keys_.size(), std::nullopt); }

private:
    std::vector<std::optional<H>> keys_{1};
};

// A guide of a container whose items are their own keys: it reads them from the container's store.
template <class G>
class ON_ITEMS_FOR_ORDERING_ : public virtual POOL_ {
public:
    using Key = G;

    // The slot of an equal item; otherwise the last slot visited, negated; 0 when empty.
    virtual int search(const G& item) const = 0;
    // The store the container keeps its items in, by slot.
    void set_items(const std::vector<std::optional<G>>* items) { items_ = items; }
    const G& get_key(int slot) const { return *(*items_)[at(slot)]; }

protected:
    // The items are the container's; there is nothing to size or clear here.
    void resize_keys(int) {}
    void clear_keys() {}

private:
    const std::vector<std::optional<G>>* items_ = nullptr;
};

// A guide made of links (a chain or a tree) and keys (WITH_KEYS_FOR_ORDERING_ or
// ON_ITEMS_FOR_ORDERING_): the keys are sized and cleared with the links.
template <class Links, class Keys>
class KeyedGuide : public Links, public Keys {
public:
    void subsequent_init(int capacity) override {
        Links::subsequent_init(capacity);
        this->clear_keys();
    }

protected:
    void resizing(int capacity) override {
        Links::resizing(capacity);
        this->resize_keys(capacity);
    }
};
