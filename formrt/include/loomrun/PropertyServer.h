#pragma once

#include <loomrun/string_conversions.h>

#include <loomstore.h>

#include <initializer_list>
#include <utility>

// A string property read with a default: a new UTF-16 copy owned here, or, for an absent item,
// the caller's default itself, which stays the caller's and is never freed here.
class PropertyText {
public:
    explicit PropertyText(WideText copy) : copy_(std::move(copy)), text_(copy_.get()) {}
    explicit PropertyText(const char16_t* default_text) : text_(default_text) {}

    const char16_t* get() const { return text_; }

private:
    WideText copy_;
    const char16_t* text_;
};

// Reads the static part of a form base: paths of signs where any missing step gives null, and
// typed readers with defaults for absent items. Strings come back as new UTF-16 blocks that
// the caller owns.
class PropertyServer {
public:
    ItemHandle GetProp(ItemHandle item, PropertySign s1) const;
    ItemHandle GetProp(ItemHandle item, PropertySign s1, PropertySign s2) const;
    ItemHandle GetProp(ItemHandle item, PropertySign s1, PropertySign s2, PropertySign s3) const;
    ItemHandle GetProp(ItemHandle item, PropertySign s1, PropertySign s2, PropertySign s3,
                       PropertySign s4) const;
    ItemHandle GetProp(ItemHandle item, PropertySign s1, PropertySign s2, PropertySign s3,
                       PropertySign s4, PropertySign s5) const;

    // The fallback is tried only with the whole path, never in its middle.
    ItemHandle GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1) const;
    ItemHandle GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1,
                         PropertySign s2) const;
    ItemHandle GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1, PropertySign s2,
                         PropertySign s3) const;
    ItemHandle GetPropOr(ItemHandle item, ItemHandle fallback, PropertySign s1, PropertySign s2,
                         PropertySign s3, PropertySign s4) const;

    int32_t GetPropInt(ItemHandle item) const;
    int32_t GetPropInt(ItemHandle item, int32_t default_value) const;
    bool GetPropBoo(ItemHandle item) const;
    bool GetPropBoo(ItemHandle item, bool default_value) const;
    WideText GetPropStr(ItemHandle item) const;
    PropertyText GetPropStr(ItemHandle item, const char16_t* default_text) const;
    char GetPropChar(ItemHandle item) const;
    char GetPropChar(ItemHandle item, char default_value) const;

private:
    static ItemHandle follow(ItemHandle item, std::initializer_list<PropertySign> path);
    static ItemHandle follow_or(ItemHandle item, ItemHandle fallback,
                                std::initializer_list<PropertySign> path);
};
