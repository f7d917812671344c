/*
 * Ranks the languages a resource offers against a requested one; a neutral request is first
 * replaced by the language from the environment.
 */
#include "resource_language.h"

#include <cstdlib>
#include <string_view>

namespace win32 {

WORD user_language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        return std::string_view(value).starts_with("de") ? MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT)
                                                          : MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
    }
    return MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
}

LanguagePreference::LanguagePreference(WORD requested)
    : wanted_(PRIMARYLANGID(requested) == LANG_NEUTRAL ? user_language() : requested),
      follows_user_(PRIMARYLANGID(requested) == LANG_NEUTRAL) {}

std::optional<int> LanguagePreference::rank(WORD offered) const {
    // For a German user with a neutral request, Swiss German ranks 1, neutral 2, English 3 and
    // French 4; a request for German itself turns the last two down.
    if (offered == wanted_) return 0;
    if (PRIMARYLANGID(offered) == PRIMARYLANGID(wanted_)) return 1;
    if (PRIMARYLANGID(offered) == LANG_NEUTRAL) return 2;
    if (!follows_user_) return std::nullopt;
    if (PRIMARYLANGID(offered) == LANG_ENGLISH) return 3;
    return 4;
}

}  // namespace win32
