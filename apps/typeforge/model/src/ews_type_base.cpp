/*
 * Equates and orders types by upper-cased name alone, so Foo equals FOO and abc sorts before ABD.
 */
#include "model/ews_type_base.h"

#include "generator/text_case.h"

std::string EWS_TYPE_BASE::comparable_name() const {
    return upper_ascii(name());
}

bool operator==(const EWS_TYPE_BASE& a, const EWS_TYPE_BASE& b) {
    return a.comparable_name() == b.comparable_name();
}

bool operator<(const EWS_TYPE_BASE& a, const EWS_TYPE_BASE& b) {
    return a.comparable_name() < b.comparable_name();
}
