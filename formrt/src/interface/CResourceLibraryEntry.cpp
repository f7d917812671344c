/*
 * Owns one open form base, which it closes when destroyed, and keeps the base's name in upper case
 * for comparison.
 */
#include "loomrun/interface/CResourceLibraryEntry.h"

#include "loomrun/drawing.h"

CResourceLibraryEntry::CResourceLibraryEntry(FormBaseHandle base, const char16_t* name, bool removable)
    : base_(base), name_(upper_case(dup_wide_string(name))), removable_(removable) {}

CResourceLibraryEntry::~CResourceLibraryEntry() { vlf_close_base(base_); }
