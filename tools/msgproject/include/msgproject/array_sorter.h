#pragma once

#include "msgproject/comparer.h"

#include <utility>
#include <vector>

// Sorts by the heir's compare. The sort is not stable, and the order of equal items is the one
// this quicksort gives, which the lists made with it show.
template <class G>
class ARRAY_SORTER : public COMPARER<G> {
public:
    // A sorted copy; `a` stays as it is.
    std::vector<G> sort(const std::vector<G>& a) const {
        std::vector<G> sorted = a;
        if (sorted.size() > 1) sort_it(sorted, 0, static_cast<int>(sorted.size()) - 1);
        return sorted;
    }

    // Sorts positions `low` to `high` of `a` in place, with the middle item as pivot.
    void sort_it(std::vector<G>& a, int low, int high) const {
        int i = low;
        int j = high;
        const G pivot = a[(low + high) / 2];
        do {
            while (this->compare(a[i], pivot) < 0) ++i;
            while (this->compare(pivot, a[j]) < 0) --j;
            if (i <= j) {
                std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j) sort_it(a, low, j);
        if (i < high) sort_it(a, i, high);
    }
};
