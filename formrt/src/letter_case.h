#pragma once

#include <locale.h>

// The letter case rules of Unicode, whatever locale the host chose. Its locale is the runtime's
// own, freed with the runtime's state, so that a library loaded and unloaded again and again
// keeps no memory behind.
class LetterCase {
public:
    LetterCase();
    ~LetterCase();
    LetterCase(const LetterCase&) = delete;
    LetterCase& operator=(const LetterCase&) = delete;

    // The capital of a UTF-16 unit; a surrogate stays as it is, and without the system's UTF-8
    // locale only the ASCII letters change.
    char16_t upper(char16_t unit) const;

private:
    locale_t unicode_;
};

// The runtime state's one, made at the first call.
const LetterCase& loomrun_letter_case();
