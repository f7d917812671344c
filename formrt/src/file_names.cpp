/*
 * Answers questions about resources and file names, and converts text to upper case in place. The
 * wildcard search is the larger part: file_exists walks the folder of the path and tests each
 * entry's name with matches. Both path tests answer false for a null or empty text.
 */
#include "loomrun/drawing.h"

#include "letter_case.h"

#include "text/utf.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// '*' stands for any run of characters, '?' for one; nothing else is special.
bool matches(std::u16string_view name, std::u16string_view pattern) {
    if (pattern.empty()) return name.empty();
    // The star tries every length, from nothing to the whole rest of the name. For "a*c" and
    // "abbc" it skips 0 and 1 characters in vain, then 2, which leaves "c" to match.
    if (pattern.front() == u'*') {
        for (std::size_t skipped = 0; skipped <= name.size(); ++skipped)
            if (matches(name.substr(skipped), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty() || (pattern.front() != u'?' && pattern.front() != name.front())) return false;
    return matches(name.substr(1), pattern.substr(1));
}

}  // namespace

bool has_own_resource(const char16_t* type) {
    return FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), type) != nullptr;
}

bool file_exists(const char16_t* path) {
    if (path == nullptr || *path == 0) return false;
    const std::filesystem::path wanted(text::utf16_to_utf8(path));
    const std::u16string pattern = text::utf8_to_utf16(wanted.filename().string());
    std::error_code error;
    // Without a wildcard the path is tested directly, and a folder counts as existing too.
    if (pattern.find_first_of(u"*?") == std::u16string::npos) return std::filesystem::exists(wanted, error);
    // A bare pattern such as "*.txt" has no parent path, so the current folder is searched.
    const std::filesystem::path folder = wanted.has_parent_path() ? wanted.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (matches(text::utf8_to_utf16(entry.path().filename().string()), pattern)) return true;
    return false;
}

bool path_has_folder(const char16_t* name) {
    if (name == nullptr || *name == 0) return false;
    const std::u16string_view text(name);
    // "C:a" counts as having a folder even without a separator; "C:" alone is too short.
    if (text.size() > 2 && text[1] == u':') return true;
    return text.find(u'\\', 1) != std::u16string_view::npos || text.find(u'/') != std::u16string_view::npos;
}

char16_t* upper_case(char16_t* text) {
    if (text == nullptr) return nullptr;
    const LetterCase& letter_case = loomrun_letter_case();
    for (char16_t* unit = text; *unit != 0; ++unit) *unit = letter_case.upper(*unit);
    return text;
}
