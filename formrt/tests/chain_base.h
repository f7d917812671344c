#pragma once

#include "base_writing.h"
#include "testing/temp_folder.h"

#include <loomstore.h>

#include <string>

// Binding chains written into one form of a new base, which is saved and opened again, so the
// walks read the items as a program's base holds them.
class ChainBase {
public:
    explicit ChainBase(const TempFolder& folder);
    ~ChainBase();
    ChainBase(const ChainBase&) = delete;
    ChainBase& operator=(const ChainBase&) = delete;

    // The first link of the chain kept under the slot sign. A null feature or class name
    // leaves that property out.
    ItemHandle start(PropertySign slot, char kind, const char* feature = nullptr,
                     const char* class_name = "CUSTOMER");
    // The link's next link.
    static ItemHandle next(ItemHandle link, char kind, const char* feature = nullptr,
                           const char* class_name = "CUSTOMER");
    // A parameter item of a routine link; its chain, if any, is added with next.
    static ItemHandle parameter(ItemHandle link);

    // Saves, closes and opens the base again; chain() then reads the reopened items.
    void reopen();
    ItemHandle chain(PropertySign slot) const;

private:
    std::string file_;
    FormBaseHandle base_;
};

// A chain of one link with the given property left out.
ItemHandle start_without(ChainBase& base, PropertySign slot, char kind, PropertySign missing);
