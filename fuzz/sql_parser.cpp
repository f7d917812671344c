/*
 * Sends one text through several entry points of the SQL parser. Each guarded call has its own
 * parse(), so a refusal by one does not keep the next from running.
 */
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "odbc/tarn_failure.h"
#include "sql/sql_parser.h"

namespace {

// A refused text is the parser's answer.
template <class Parse>
void parse(Parse action) {
    try {
        action();
    } catch (const TarnFailure&) {
    }
}

}  // namespace

// The first byte picks the parameter brackets and the composed-name shape; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no shape byte to read.
    if (size == 0) return 0;
    const std::uint8_t shape = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The low two bits of the shape pick the pair. For example, shape 45 (32 + 8 + 4 + 1) gives [
    // and ], a qualifier and an owner, and the separator "@".
    static constexpr char brackets[][2] = {{'{', '}'}, {'[', ']'}, {':', ' '}, {'?', '?'}};
    const char open = brackets[shape & 3][0];
    const char close = brackets[shape & 3][1];
    SQL_PARSER parser;
    parse([&] { parser.expose_parameters(text, open, close); });
    parse([&] { parser.string_to_item_list(text); });
    std::string qualifier, owner, container, name;
    const bool with_qualifier = shape & 4, with_owner = shape & 8, with_container = shape & 16;
    // One for the name itself plus one for each part asked for, so the count matches the non-null
    // pointers passed below: shape 45 gives 3.
    const int count = 1 + with_qualifier + with_owner + with_container;
    const auto separator = shape & 32 ? std::optional<std::string>("@") : std::nullopt;
    parse([&] {
        parser.string_to_composed_name(text, count, with_qualifier ? &qualifier : nullptr,
                                       with_owner ? &owner : nullptr, with_container ? &container : nullptr, name,
                                       separator, shape & 64);
    });
    parse([&] { parser.expose_alias_name(text); });
    // Called outside parse(), so an exception here would end the run.
    SQL_PARSER::without_quotes(text);
    return 0;
}
