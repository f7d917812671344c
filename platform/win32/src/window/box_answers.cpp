/*
 * Translates message box buttons between script names and ids through one table, and lists the
 * buttons that belong to each box type.
 */
#include "box_answers.h"

#include <algorithm>

namespace win32 {
namespace {

struct Answer {
    std::string_view name;
    int id;
};

constexpr Answer answers[] = {
    {"OK", IDOK},         {"CANCEL", IDCANCEL}, {"ABORT", IDABORT},       {"RETRY", IDRETRY},
    {"IGNORE", IDIGNORE}, {"YES", IDYES},       {"NO", IDNO},             {"CLOSE", IDCLOSE},
    {"HELP", IDHELP},     {"TRYAGAIN", IDTRYAGAIN}, {"CONTINUE", IDCONTINUE},
};

}  // namespace

// Names must match in case, so "ok" gives 0, which is no button's id.
int box_answer_id(std::string_view name) {
    const auto found = std::ranges::find(answers, name, &Answer::name);
    return found == std::end(answers) ? 0 : found->id;
}

std::string box_answer_name(int id) {
    const auto found = std::ranges::find(answers, id, &Answer::id);
    // An id outside the table becomes its digits, which box_answer_id does not turn back into an
    // id.
    return found == std::end(answers) ? std::to_string(id) : std::string(found->name);
}

std::vector<int> box_buttons(UINT type) {
    // The mask drops the bits for icon and default button; MB_OK and unlisted types get the single
    // OK.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        default: return {IDOK};
    }
}

}  // namespace win32
