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
