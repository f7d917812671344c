/*
 * Pairs an upper-cased name with an optional original spelling.
 */
#include "model/gtlb_int_name.h"

#include "generator/text_case.h"

#include <functional>

GTLB_INT_NAME GTLB_INT_NAME::e_make(const std::string& name) {
    GTLB_INT_NAME n;
    n.e_name_ = upper_ascii(name);
    return n;
}

GTLB_INT_NAME GTLB_INT_NAME::co_make(const std::string& name) {
    GTLB_INT_NAME n = e_make(name);
    n.co_name_ = name;
    return n;
}

const std::string& GTLB_INT_NAME::e_name() const {
    return e_name_;
}

const std::optional<std::string>& GTLB_INT_NAME::co_name() const {
    return co_name_;
}

// The original spelling is ignored here and in Hash, so e_make("IFoo") and co_make("IFoo") are one
// key in a hash table. Equality and hash must keep using the same field.
bool GTLB_INT_NAME::operator==(const GTLB_INT_NAME& other) const {
    return e_name_ == other.e_name_;
}

std::size_t GTLB_INT_NAME::Hash::operator()(const GTLB_INT_NAME& n) const {
    return std::hash<std::string>()(n.e_name());
}
