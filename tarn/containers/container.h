#pragma once

#include "containers/simple_container.h"

// A container of items of type G.
template <class G>
class CONTAINER_ : public virtual SIMPLE_CONTAINER_ {
public:
    // The value an item has by default; a slot whose element went holds no element at all.
    static G species_default() { return G(); }
};

// A container of items of type G under keys of type H.
template <class G, class H>
class KEYED_CONTAINER_ : public CONTAINER_<G> {
public:
    virtual bool has_key(const H& key) const = 0;
};
