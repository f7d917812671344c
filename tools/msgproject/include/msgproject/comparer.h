#pragma once

// An order over items of type G.
template <class G>
class COMPARER {
public:
    virtual ~COMPARER() = default;

    // Negative when `a` goes before `b`, 0 when they are equal, positive when it goes after.
    virtual int compare(const G& a, const G& b) const = 0;
};
