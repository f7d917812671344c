#pragma once

#include "containers/sorted_table.h"

#include <algorithm>
#include <optional>
#include <vector>

// A sorted table that also numbers its elements from 1 in the order they were put. Removing an
// element renumbers the later ones.
template <class G, class H>
class NUMBERED_SORTED_TABLE : public SORTED_TABLE_<G, H> {
public:
    using SORTED_TABLE_<G, H>::SORTED_TABLE_;

    void put(const G& item, const H& key) override {
        narray_.push_back(this->put_entry(item, key));
        on_new_item(this->count());
    }
    const G& item_no(int n) const { return this->entry(slot_no(n)); }
    // The key as the guide holds it: valid until the element goes.
    const H& key_no(int n) const { return this->get_key(slot_no(n)); }
    // Replaces the item of element n, keeping its key and number.
    void put_no(const G& item, int n) { this->entry(slot_no(n)) = item; }
    // The oldest item under an equal key.
    std::optional<G> item(const H& key) const {
        const int slot = this->find_first(key);
        return slot ? std::optional<G>(this->entry(slot)) : std::nullopt;
    }
    // The slot and the key of each element, element n at n - 1.
    const std::vector<int>& narray() const { return narray_; }
    std::vector<H> karray() const {
        std::vector<H> keys;
        for (const int slot : narray_) keys.push_back(this->get_key(slot));
        return keys;
    }
    void merge_in_order(const NUMBERED_SORTED_TABLE& other) {
        for (int n = 1; n <= other.count(); ++n) put(other.item_no(n), other.key_no(n));
    }

protected:
    std::string class_name() const override { return "NUMBERED_SORTED_TABLE"; }
    // Called after every put with the new element's number.
    virtual void on_new_item(int) {}

private:
    int slot_no(int n) const { return narray_.at(static_cast<std::size_t>(n - 1)); }

    void on_erase(int slot) override { narray_.erase(std::ranges::find(narray_, slot)); }
    void on_relinked(const std::vector<int>& moved) override {
        std::vector<int> slots;
        for (const int old_slot : narray_) {
            const auto old = static_cast<std::size_t>(old_slot);
            if (old < moved.size() && moved[old]) slots.push_back(moved[old]);
        }
        narray_ = std::move(slots);
    }

    // The slot of each element, by number.
    std::vector<int> narray_;
};
