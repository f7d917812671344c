/*
 * Reads values from a tree of property items by following a path of signs from item to item. The
 * GetProp and GetPropOr overloads pass their signs to follow and follow_or, which answer null when
 * a step is missing. The value getters then turn the item found into a number, truth value,
 * character or text, with overloads that take a default for a null item.
 */
#include "loomrun/PropertyServer.h"

#include "loomrun/string_conversions.h"

// The null test comes before each step, so a gap early in the path ends the walk and vlf_get_prop
// is not asked about a null item. An empty path returns the item itself.
ItemHandle PropertyServer::follow(ItemHandle item, std::initializer_list<PropertySign> path) {
    for (PropertySign sign : path) {
        if (item == nullptr) return nullptr;
        item = vlf_get_prop(item, sign);
    }
    return item;
}

// The fallback is searched with the whole path from its own root, not from the step that failed.
// If the path {s1, s2} finds s1 but no s2 under item, both are looked up again under fallback.
ItemHandle PropertyServer::follow_or(ItemHandle item, ItemHandle fallback,
                                     std::initializer_list<PropertySign> path) {
    ItemHandle found = follow(item, path);
    return found != nullptr ? found : follow(fallback, path);
}

ItemHandle PropertyServer::GetProp(ItemHandle item, PropertySign s1) const {
    return follow(item, {s1});
}

ItemHandle PropertyServer::GetProp(ItemHandle item, PropertySign s1, PropertySign s2) const {
    return follow(item, {s1, s2});
}

ItemHandle PropertyServer::GetProp(ItemHandle item, PropertySign s1, PropertySign s2,
                                   PropertySign s3) const {
    return follow(item, {s1, s2, s3});
}

ItemHandle PropertyServer::GetProp(ItemHandle item, PropertySign s1, PropertySign s2,
                                   PropertySign s3, PropertySign s4) const {
    return follow(item, {s1, s2, s3, s4});
}

ItemHandle PropertyServer::GetProp(ItemHandle item, PropertySign s1, PropertySign s2,
                                   PropertySign s3, PropertySign s4, PropertySign s5) const {
    return follow(item, {s1, s2, s3, s4, s5});
}

ItemHandle PropertyServer::GetPropOr(ItemHandle item, ItemHandle fallback,
                                     PropertySign s1) const {
    return follow_or(item, fallback, {s1});
}

ItemHandle PropertyServer::GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1,
                                     PropertySign s2) const {
    return follow_or(item, fallback, {s1, s2});
}

ItemHandle PropertyServer::GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1,
                                     PropertySign s2, PropertySign s3) const {
    return follow_or(item, fallback, {s1, s2, s3});
}

ItemHandle PropertyServer::GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1,
                                     PropertySign s2, PropertySign s3, PropertySign s4) const {
    return follow_or(item, fallback, {s1, s2, s3, s4});
}

int32_t PropertyServer::GetPropInt(ItemHandle item) const { return vlf_get_prop_int(item); }

// The default stands for a missing item; an item that holds 0 still gives 0.
int32_t PropertyServer::GetPropInt(ItemHandle item, int32_t default_value) const {
    return item == nullptr ? default_value : GetPropInt(item);
}

bool PropertyServer::GetPropBoo(ItemHandle item) const { return vlf_get_prop_boo(item) != 0; }

bool PropertyServer::GetPropBoo(ItemHandle item, bool default_value) const {
    return item == nullptr ? default_value : GetPropBoo(item);
}

WideText PropertyServer::GetPropStr(ItemHandle item) const {
    return WideText(utf8_to_wide(vlf_get_prop_str(item)));
}

// Both branches must yield one type, so PropertyText is built either from the default pointer or
// from the converted property text. A null default is passed on as it is.
PropertyText PropertyServer::GetPropStr(ItemHandle item, const char16_t* default_text) const {
    return item == nullptr ? PropertyText(default_text) : PropertyText(GetPropStr(item));
}

char PropertyServer::GetPropChar(ItemHandle item) const { return vlf_get_prop_char(item); }

char PropertyServer::GetPropChar(ItemHandle item, char default_value) const {
    return item == nullptr ? default_value : GetPropChar(item);
}
