#pragma once

// How a sorted container orders the entries of two of its slots: negative, 0 or positive.
class SLOT_ORDER {
public:
    virtual int compare_slots(int a, int b) const = 0;

protected:
    ~SLOT_ORDER() = default;
};

// Negative, 0 or positive as a comes before, with or after b; equality is the keys' own.
template <class Key>
int compare_keys(const Key& a, const Key& b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

// Slots ordered by the key each holds: the keys of a keyed container, by slot.
template <class H>
class WITH_KEYS_FOR_ORDERING_ : public SLOT_ORDER {
public:
    virtual const H& get_key(int slot) const = 0;
    int compare_slots(int a, int b) const override { return compare_keys(get_key(a), get_key(b)); }

protected:
    ~WITH_KEYS_FOR_ORDERING_() = default;
};

// The same for a container whose items are their own keys.
template <class G>
using ON_ITEMS_FOR_ORDERING_ = WITH_KEYS_FOR_ORDERING_<G>;
