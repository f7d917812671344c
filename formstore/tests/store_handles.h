#pragma once

#include "export_support.h"

// The store's objects behind handles, and the handles of objects, for tests that look inside.
inline ItemHandle handle_of(loomstore::stobject* item) { return loomstore::exports::H(item); }
inline StreamHandle handle_of(loomstore::CAbstrFile& stream) { return loomstore::exports::H(&stream); }
inline loomstore::stobject* item_of(ItemHandle item) {
    return loomstore::exports::object_of<loomstore::stobject, loomstore::HandleKind::Item>(item);
}
inline loomstore::vlbase& internals(FormBaseHandle base) {
    return *loomstore::exports::object_of<loomstore::vlbase, loomstore::HandleKind::Base>(base);
}
