/*
 * Reads properties from the link items of a form base and turns missing ones into
 * CDescriptionException, so callers can use the results without further checks. One helper also
 * follows a chain of links to its end.
 */
#include "link_reading.h"

#include "loomrun/JavaXCP.h"
#include "loomrun/cecil.h"
#include "loomrun/link_signs.h"

void fail(const char* text) { throw CDescriptionException(text); }

char kind_letter(ItemHandle link) {
    ItemHandle letter = vlf_get_prop(link, VL_KIND);
    if (letter == nullptr) fail("Tag missed");
    return vlf_get_prop_char(letter);
}

// The two failures stay apart: an absent property and a present one with a null text each have
// their own message. An empty text passes.
const char* required_text(ItemHandle link, PropertySign sign, const char* missing_text,
                          const char* void_text) {
    ItemHandle item = vlf_get_prop(link, sign);
    if (item == nullptr) fail(missing_text);
    const char* text = vlf_get_prop_str(item);
    if (text == nullptr) fail(void_text);
    return text;
}

bool has_property(ItemHandle link, PropertySign sign) { return vlf_get_prop(link, sign) != nullptr; }

// Follows VL_NEXT until a link has none and reads the property there. A null link gives null, as
// does a last link without the property; neither fails.
ItemHandle cecil_last_link_property(ItemHandle link, PropertySign sign) {
    if (link == nullptr) return nullptr;
    for (ItemHandle next = vlf_get_prop(link, VL_NEXT); next != nullptr;
         next = vlf_get_prop(link, VL_NEXT))
        link = next;
    return vlf_get_prop(link, sign);
}
