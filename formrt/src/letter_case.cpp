/*
 * Capitalizes UTF-16 units by a private C.UTF-8 locale, with an ASCII fallback when newlocale
 * returns null.
 */
#include "letter_case.h"

#include "loomrun/runtime_state.h"

#include <wctype.h>

#include <memory>

LetterCase::LetterCase() : unicode_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}

LetterCase::~LetterCase() {
    if (unicode_ != nullptr) freelocale(unicode_);
}

char16_t LetterCase::upper(char16_t unit) const {
    // Half of a surrogate pair is no character by itself, so it has no capital of its own.
    if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
    if (unicode_ != nullptr) return static_cast<char16_t>(towupper_l(unit, unicode_));
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

const LetterCase& loomrun_letter_case() {
    std::unique_ptr<LetterCase>& letter_case = loomrun_state().letter_case;
    // Made on first use and kept in the runtime state, so the returned reference lasts only as
    // long as that object.
    if (!letter_case) letter_case = std::make_unique<LetterCase>();
    return *letter_case;
}
