/*
 * Turns a base or a single item into plain text, so that a test can compare two of them with one
 * string equality and read the difference when it fails. base_listing writes the header values,
 * then the classes with their form entries, and ends with the item tree under the form root. The
 * tree comes from append_item_listing, which calls itself for containers and which item_listing
 * also starts at depth 0.
 */
#pragma once

#include <cstdio>
#include <string>

#include "loomstore.h"

// Everything a base holds, one line per header value, class, form entry and item, so two bases
// compare equal exactly when their listings do. Doubles are shown in hex, so they compare bit
// for bit, and an absent string differs from an empty one.
inline void append_item_listing(std::string& listing, ItemHandle item, int depth) {
    // Two spaces a level make nesting part of the comparison: an item moved into another container
    // changes the text even when its sign and value stay the same.
    listing.append(static_cast<std::size_t>(depth) * 2, ' ');
    listing += std::to_string(vlf_get_item_sign(item)) + " kind " + std::to_string(vlf_get_item_tag(item));
    switch (vlf_get_item_tag(item)) {
        case 1:
        case 2:
            listing += " children " + std::to_string(vlf_get_children_count(item)) + "\n";
            for (ItemPosition p = vlf_get_first_prop_position(item); p; p = vlf_get_next_prop_position(item, p))
                append_item_listing(listing, vlf_item_by_position(item, p), depth + 1);
            return;
        case 11: {
            const char* text = vlf_get_prop_str(item);
            // Only a real string gets quotes, so the string "absent" and a missing one give
            // different lines.
            listing += (text ? " \"" + std::string(text) + "\"" : std::string(" absent")) + "\n";
            return;
        }
        case 14: {
            char hex[64];
            std::snprintf(hex, sizeof hex, " %a", vlf_get_prop_double(item));
            listing += std::string(hex) + "\n";
            return;
        }
        default:
            listing += std::string(" ") + vlf_get_simple_item_value(item) + "\n";
    }
}

inline std::string item_listing(ItemHandle item) {
    std::string listing;
    append_item_listing(listing, item, 0);
    return listing;
}

inline std::string base_listing(FormBaseHandle base) {
    const char* project = vlf_get_project_name(base);
    std::string listing = "project " + std::string(project ? project : "(none)") + " type " +
                          std::to_string(vlf_get_project_type(base)) + " prefixes " +
                          std::to_string(vlf_has_prefixes(base)) + " flags";
    // Lists the set bits by number: flags 0x5 give " 0 2". Shifting an unsigned 1 keeps bit 31
    // clear of signed overflow.
    for (int bit = 0; bit < 32; ++bit)
        if (vlf_get_custom_flag(base, static_cast<int32_t>(1u << bit))) listing += " " + std::to_string(bit);
    listing += "\n";
    for (ItemPosition c = vlf_get_first_class(base); c; c = vlf_get_next_class(base, c)) {
        ClassEntryHandle entry = vlf_class_item(base, c);
        listing += std::string("class ") + vlf_class_item_name(entry) + "\n";
        for (ItemPosition f = vlf_get_first_class_form(entry); f; f = vlf_get_next_class_form(entry, f)) {
            FormEntryHandle form = vlf_class_form_item(entry, f);
            listing += "  form " + std::to_string(vlf_class_form_item_id(form)) + " sign " +
                       std::to_string(vlf_class_form_item_sign(form)) + " alias \"" +
                       vlf_class_form_item_alias(form) + "\"\n";
        }
    }
    append_item_listing(listing, vlf_get_form_root(base), 0);
    return listing;
}
