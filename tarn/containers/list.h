#pragma once

#include "containers/chain.h"
#include "containers/simple_list.h"

#include <memory>
#include <string>

// The list walked both ways: its guide is a two-way chain (or, for its heirs, a tree).
template <class G, class Guide = POOL_>
class LIST_ : public TRAVERSABLE_, public SIMPLE_LIST_<G, Guide> {
public:
    using Cursor = CURSOR_<LIST_>;

    explicit LIST_(bool unique_items = false) : LIST_(unique_items, std::make_unique<CHAIN_>()) {}

    // A walking cursor on the first element.
    Cursor cursor() { return SIMPLE_TRAVERSABLE_::new_cursor<Cursor>(*this); }
    int last_slot() const override { return this->guide().last(); }
    int previous_slot(int slot) const override { return this->guide().back(slot); }

protected:
    LIST_(bool unique_items, std::unique_ptr<Guide> guide) : SIMPLE_LIST_<G, Guide>(unique_items, std::move(guide)) {}

    std::string class_name() const override { return "LIST_"; }
};
