/*
 * Turns message numbers and parameters into message objects, then either hands them to the
 * inherited add or, for info, prints them at once. Composed text leaves through print, which
 * passes it to the PROJECT_OUTPUT given at construction. display_message breaks the text into
 * lines first, but only when width_ is above 40. set_output_mode redirects that same output
 * object, so whatever is printed afterwards follows it.
 */
#include "messages/standard_messages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

STANDARD_MESSAGES::STANDARD_MESSAGES(std::string file_name, const GENERATED_MESSAGE_CODES& code, PROJECT_OUTPUT& po)
    : OUTPUT_SERVER(po), PROJECT_MESSAGE(std::move(file_name), code) {}

void STANDARD_MESSAGES::error(int id, Parameters parameters) {
    add(std::make_unique<ERROR>(id, std::move(parameters), handler()));
}

void STANDARD_MESSAGES::warning(int id, Parameters parameters) {
    add(std::make_unique<WARNING>(id, std::move(parameters), handler()));
}

void STANDARD_MESSAGES::info(int id, Parameters parameters) {
    print(INFORMATION(id, std::move(parameters), handler()).out());
}

void STANDARD_MESSAGES::display_message(const MESSAGE& m) {
    std::string text = m.out();
    if (width_ > 40) prepare_message(text, 0, width_);
    print(text);
}

void STANDARD_MESSAGES::prepare_message(std::string& text, int indent, int width) {
    // Positions count from 1, as the limits below are reckoned. A line keeps at least one
    // character, or a cut would make no progress.
    auto at = [&text](std::size_t position) { return text[position - 1]; };
    width = std::max(width, 2);
    std::size_t start = 1;
    auto limit = static_cast<std::size_t>(std::max(width - indent, 1));
    for (;;) {
        for (auto i = start; i <= text.size() && i <= limit; ++i) {
            if (at(i) == '\n') {
                start = i + 1;
                limit = start + width - 1;
            }
        }
        if (limit >= text.size()) return;
        auto blank = limit;
        while (blank > start && at(blank) != ' ') --blank;
        // Without a blank after start the line is cut hard. The line feed goes in front of the
        // character at cut, so a blank moves to the head of the next line; the search excludes
        // start, or that blank would be picked again. 76 letters at width 75 give lines of 74 and
        // 2.
        auto cut = blank > start ? blank : limit;
        text.insert(cut - 1, 1, '\n');
        start = cut + 1;
        limit = start + width - 1;
    }
}

int STANDARD_MESSAGES::width() const {
    return width_;
}

void STANDARD_MESSAGES::set_width(int n) {
    width_ = n;
}

void STANDARD_MESSAGES::set_output_mode(const std::optional<std::string>& file_name, char target) {
    po().make(file_name, target);
}

void STANDARD_MESSAGES::print(const std::string& text) {
    po().put(text);
}
