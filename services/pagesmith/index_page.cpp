/*
 * Builds a small HTML page from a name, an index kind and a list of classes, passing each of these
 * texts through the escaping function before it enters the markup.
 */
#include "index_page.h"

namespace pagesmith {

// Works on single bytes, and UTF-8 text passes through unchanged because the five replaced
// characters are ASCII. Text that is already escaped is escaped again: "&lt;" becomes "&amp;lt;".
std::string html_escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string index_page(const std::string& name, const std::string& index_kind, const std::vector<std::string>& classes) {
    const std::string title = html_escaped(name);
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n<p>Index: " + html_escaped(index_kind) +
                       "</p>\n<ul>\n";
    // With no classes the list element stays empty.
    for (const auto& cls : classes) page += "<li>" + html_escaped(cls) + "</li>\n";
    return page + "</ul>\n</body>\n</html>\n";
}

}  // namespace pagesmith
