/*
 * Reads a list box row by row through window messages into UTF-8.
 */
#include "list_lines.h"

#include "text/utf.h"

std::vector<std::string> list_lines(HWND list) {
    std::vector<std::string> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        std::u16string line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)), u'\0');
        // LB_GETTEXT also writes a terminating null, which lands on the string's own terminator.
        SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(text::utf16_to_utf8(line));
    }
    return lines;
}
