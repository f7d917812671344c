#pragma once

#include <windows.h>

#include <optional>

namespace win32 {

// The language the user reads: German when the first non-empty of LC_ALL, LC_MESSAGES and
// LANG starts with "de", else US English.
WORD user_language();

// Which languages of a resource answer a request for one, and how well. A request whose
// primary language is neutral follows the user: the user's language, then the same primary
// language, then neutral, then English, then any. A specific request takes that language, then
// the same primary language, then neutral, and nothing else.
class LanguagePreference {
public:
    explicit LanguagePreference(WORD requested);

    // Lower is better; nullopt when the offered language does not answer at all.
    std::optional<int> rank(WORD offered) const;

private:
    WORD wanted_;
    bool follows_user_;
};

}  // namespace win32
