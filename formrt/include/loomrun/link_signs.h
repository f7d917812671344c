#pragma once

#include <loomstore.h>

// Properties of the link items of a binding chain.
constexpr PropertySign VL_KIND = 71;
constexpr PropertySign VL_NEXT = 93;
constexpr PropertySign VL_STATIC = 94;
constexpr PropertySign VL_CLASS_NAME = 98;
constexpr PropertySign VL_FEATURE_NAME = 99;
constexpr PropertySign VL_PARAMETER = 100;
constexpr PropertySign VL_LITERAL = 109;
constexpr PropertySign VL_SIGNATURE = 147;
constexpr PropertySign VL_DRAGGED_OBJECT = 283;

// Value kinds of literal items.
constexpr ValueKind VL_KIND_INTEGER = 10;
constexpr ValueKind VL_KIND_STRING = 11;
constexpr ValueKind VL_KIND_BOOLEAN = 12;
constexpr ValueKind VL_KIND_CHARACTER = 13;
constexpr ValueKind VL_KIND_DOUBLE = 14;
