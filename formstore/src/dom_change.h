#pragma once

#include <exception>

namespace loomstore {

// Makes a change to a DOM tree. The tree refuses one with an exception of a type this side of the
// parser's module does not know; false then. The store's own failures pass on.
template <class Change>
bool dom_accepts(Change change) {
    try {
        change();
        return true;
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        return false;
    }
}

}  // namespace loomstore
