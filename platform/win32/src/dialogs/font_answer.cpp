/*
 * Turns the arguments of a font choice into a FontAnswer, or into a fault text that names what was
 * refused. A lone argument is first split into a face and single words, so both ways of writing a
 * font go through the same checks. Face and points are taken by position; the words after them may
 * come in any order, and reading stops at the first that is neither a style nor a colour.
 */
#include "font_answer.h"

#include <text/utf.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace win32 {
namespace {

// The whole text must be a number, so "10pt" is refused. Adding 0.5 before the cut rounds to the
// nearest tenth: 10.5 gives 105 and 8.25 gives 83.
std::optional<int> tenths(const std::string& text) {
    double points = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
    if (error != std::errc() || end != text.data() + text.size() || points <= 0 || points > 1638) return std::nullopt;
    return static_cast<int>(points * 10 + 0.5);
}

std::optional<COLORREF> colour(const std::string& text) {
    unsigned value = 0;
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // COLORREF keeps red in its low byte, the reverse of the text: "#FF0000" becomes 0x0000FF.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// One argument may hold the whole font, the face being the words before the points.
std::vector<StepArgument> words_of(const std::vector<StepArgument>& arguments) {
    if (arguments.size() != 1) return arguments;
    std::vector<std::string> words;
    std::istringstream stream(arguments.front().text);
    for (std::string word; stream >> word;) words.push_back(word);
    // The search skips the first word so that the face cannot be empty. "MS Sans Serif 8 bold"
    // splits into "MS Sans Serif", "8" and "bold".
    const auto points = std::ranges::find_if(words.begin() + (words.empty() ? 0 : 1), words.end(),
                                             [](const std::string& word) { return tenths(word).has_value(); });
    if (points == words.end()) return arguments;
    std::string face;
    for (auto word = words.begin(); word != points; ++word) face += (face.empty() ? "" : " ") + *word;
    std::vector<StepArgument> split{{face, true}};
    for (auto word = points; word != words.end(); ++word) split.push_back({*word, true});
    return split;
}

}  // namespace

FontReading read_font_answer(const std::vector<StepArgument>& given) {
    const std::vector<StepArgument> arguments = words_of(given);
    if (arguments.size() < 2) return {std::nullopt, "a font needs a face and its points"};
    FontAnswer font;
    font.face = text::utf8_to_utf16(arguments[0].text);
    // The limit counts UTF-16 units and leaves room for the NUL in LOGFONTW's lfFaceName.
    if (font.face.empty() || font.face.size() >= LF_FACESIZE) return {std::nullopt, "bad face: " + arguments[0].text};
    const auto points = tenths(arguments[1].text);
    if (!points) return {std::nullopt, "bad points: " + arguments[1].text};
    font.tenths_of_points = *points;
    for (std::size_t index = 2; index < arguments.size(); ++index) {
        const std::string& word = arguments[index].text;
        if (word == "bold") {
            font.bold = true;
        } else if (word == "italic") {
            font.italic = true;
        } else if (word == "underline") {
            font.underline = true;
        } else if (word == "strikeout") {
            font.strike_out = true;
        } else if (const auto value = colour(word)) {
            font.colour = value;
        } else {
            return {std::nullopt, "no font style or colour: " + word};
        }
    }
    return {font, {}};
}

}  // namespace win32
