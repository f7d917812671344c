#pragma once

#include <cstdint>
#include <string>

#include "loomstore.h"

// A form base made from a seed, the same on every machine: classes of forms whose items nest
// sorted and ordered containers of integers, strings, booleans, characters and doubles, with
// texts XML must escape and characters beyond ASCII. It holds exactly `item_count` items below
// its forms and only what every format carries back unchanged (no line break in a text, no
// zero character, finite doubles).
FormBaseHandle generated_base(uint64_t seed, int32_t item_count);

// Name-file lines naming every property sign and widget sign a generated base uses, for the
// text format's titles.
std::string generated_property_names();
std::string generated_widget_names();
