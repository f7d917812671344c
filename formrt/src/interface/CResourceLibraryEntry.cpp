#include "loomrun/interface/CResourceLibraryEntry.h"

#include "loomrun/drawing.h"
#include "loomrun/string_conversions.h"

#include <cstdlib>

CResourceLibraryEntry::CResourceLibraryEntry(FormBaseHandle base, const char16_t* name, bool removable)
    : base_(base), name_(upper_case(dup_wide_string(name))), removable_(removable) {}

CResourceLibraryEntry::~CResourceLibraryEntry() {
    vlf_close_base(base_);
    std::free(name_);
}
