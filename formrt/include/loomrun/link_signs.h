#pragma once

#include <loomrun/signs.h>

// A link holding the conditions' sign names a static feature.
constexpr PropertySign VL_STATIC = VL_CONDITIONS;

// Value kinds of literal items.
constexpr ValueKind VL_KIND_INTEGER = 10;
constexpr ValueKind VL_KIND_STRING = 11;
constexpr ValueKind VL_KIND_BOOLEAN = 12;
constexpr ValueKind VL_KIND_CHARACTER = 13;
constexpr ValueKind VL_KIND_DOUBLE = 14;
