#pragma once

#include <loomrun/string_conversions.h>

#include <loomstore.h>

// One open form base, known by the name a host registered it under.
class CResourceLibraryEntry {
public:
    // Takes ownership of the base; keeps an upper-case copy of the name.
    CResourceLibraryEntry(FormBaseHandle base, const char16_t* name, bool removable);
    // Closes the base.
    virtual ~CResourceLibraryEntry();
    CResourceLibraryEntry(const CResourceLibraryEntry&) = delete;
    CResourceLibraryEntry& operator=(const CResourceLibraryEntry&) = delete;

    FormBaseHandle base() const { return base_; }
    const char16_t* name() const { return name_.get(); }
    bool removable() const { return removable_; }

private:
    FormBaseHandle base_;
    WideText name_;
    bool removable_;
};
