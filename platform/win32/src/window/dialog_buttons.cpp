/*
 * Implements the exported functions that check buttons and carry whole numbers in and out of
 * control text. Each body runs inside exported_call, which is given the function's name and a
 * fallback value of FALSE or zero. Nothing is kept between calls: check states and digits live in
 * the controls themselves. number_in holds the parsing rules that GetDlgItemInt relies on.
 */
#include <windows.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "../exported_call.h"
#include "text/utf.h"

// The dialog's calls on its buttons and on controls that hold a number. They work through the
// controls' own messages, so a programmatic check sends no notification, as BM_SETCHECK does not.
namespace win32 {
namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }

// The text's decimal number: blanks around it, a minus sign only when signed. Empty when the
// text holds anything else or the number does not fit.
std::optional<long long> number_in(const std::u16string& text, bool is_signed) {
    // Both ends move inwards until they meet, so text made of blanks alone leaves an empty range
    // and is refused below.
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && is_blank(text[start])) ++start;
    while (end > start && is_blank(text[end - 1])) --end;
    const std::string digits = text::utf16_to_utf8(std::u16string_view(text).substr(start, end - start));
    // from_chars would accept a minus sign here because value is signed, so the unsigned case
    // refuses it first. That refuses "-0" as well.
    if (digits.empty() || (!is_signed && digits.front() == '-') || digits.front() == '+') return std::nullopt;
    long long value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For "12a" from_chars yields 12 and stops at the "a", so stop must reach the end for the
    // whole text to count.
    if (error != std::errc{} || stop != digits.data() + digits.size()) return std::nullopt;
    // long long holds both ranges, so one comparison serves both: 4294967295 passes as unsigned
    // and is refused as signed.
    const long long low = is_signed ? std::numeric_limits<int>::min() : 0;
    const long long high = is_signed ? std::numeric_limits<int>::max() : std::numeric_limits<UINT>::max();
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    return exported_call("CheckDlgButton", FALSE, [&] {
        const HWND button = GetDlgItem(dialog, id);
        if (!button) return FALSE;
        SendMessageW(button, BM_SETCHECK, check, 0);
        return TRUE;
    });
}

extern "C" UINT IsDlgButtonChecked(HWND dialog, int id) {
    return exported_call("IsDlgButtonChecked", UINT{}, [&] {
        return static_cast<UINT>(SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
    });
}

extern "C" BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int checked_id) {
    return exported_call("CheckRadioButton", FALSE, [&] {
        if (!IsWindow(dialog)) return FALSE;
        // Ids without a control are skipped. A checked_id outside the range leaves the whole range
        // unchecked.
        for (int id = first_id; id <= last_id; ++id) {
            if (const HWND button = GetDlgItem(dialog, id))
                SendMessageW(button, BM_SETCHECK, id == checked_id ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        return TRUE;
    });
}

extern "C" BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    return exported_call("SetDlgItemInt", FALSE, [&] {
        // The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295"
        // otherwise.
        const std::string text = is_signed ? std::to_string(static_cast<int>(value)) : std::to_string(value);
        return SetDlgItemTextW(dialog, id, text::utf8_to_utf16(text).c_str());
    });
}

extern "C" UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    return exported_call("GetDlgItemInt", UINT{}, [&] {
        // Cleared first so that the early returns report failure. A returned zero is a real number
        // only when this flag ends up TRUE.
        if (translated) *translated = FALSE;
        const HWND control = GetDlgItem(dialog, id);
        if (!control) return UINT{};
        // The extra character is room for the terminator GetWindowTextW writes; the resize to the
        // copied length drops it again.
        std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
        const auto number = win32::number_in(text, is_signed != FALSE);
        if (!number) return UINT{};
        if (translated) *translated = TRUE;
        // A negative number keeps its bit pattern, so -1 comes back as 0xFFFFFFFF and the caller
        // casts it to int.
        return static_cast<UINT>(*number);
    });
}
