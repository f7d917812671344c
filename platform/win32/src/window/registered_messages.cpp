#include <windows.h>

#include <string>
#include <vector>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "../lasting_state.h"

namespace win32 {
namespace {

constexpr UINT first_registered_message = 0xC000;
constexpr UINT last_registered_message = 0xFFFF;

// Names in the order registered; a name's message is the first number plus its place.
std::vector<std::u16string>& registered_names() {
    static std::vector<std::u16string>& names = lasting_state<std::vector<std::u16string>>();
    return names;
}

// Every caller that registers the same name, in any letter case, shares one message.
UINT register_message(std::u16string_view name) {
    auto& names = registered_names();
    for (std::size_t each = 0; each < names.size(); ++each) {
        if (equal_ignoring_ascii_case(std::u16string_view(names[each]), name))
            return first_registered_message + static_cast<UINT>(each);
    }
    if (names.size() > last_registered_message - first_registered_message) return 0;
    names.emplace_back(name);
    return first_registered_message + static_cast<UINT>(names.size() - 1);
}

}  // namespace
}  // namespace win32

extern "C" UINT RegisterWindowMessageW(LPCWSTR name) {
    return win32::exported_call("RegisterWindowMessageW", UINT{}, [&] {
        if (!name || !*name) return UINT{};
        return win32::register_message(name);
    });
}
