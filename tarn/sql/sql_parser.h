#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The statement and name texts of the library. Each operation leaves its result in
// `last_string` and `array`, which the caller reads right away. Failures are code 10.
class SQL_PARSER {
public:
    // Turns parameters written by name between open and close into "?" markers, keeping
    // ODBC escapes and quoted literals; the names go to `array`.
    void expose_parameters(std::string_view text, char open, char close);
    // Whether the word after the open character at position (from 0) is an ODBC escape.
    static bool is_odbc_extension(std::string_view text, std::size_t position);
    static const std::vector<std::string>& odbc_extensions();
    static bool valid_parameter_name(std::string_view s);
    static bool valid_identifier(std::string_view s);
    static bool valid_composed_name_part(std::string_view s) { return s == "*" || valid_identifier(s); }

    // Items between commas outside braces; what stands in braces is left out.
    void string_to_item_list(std::string_view text);
    void item_list_to_string(const std::vector<std::string>& items);
    // Parts that are not used are null; the used ones are overwritten.
    void string_to_composed_name(std::string_view text, int count, std::string* qualifier, std::string* owner,
                                 std::string* container, std::string& name, const std::optional<std::string>& separator,
                                 bool qualifier_at_end);
    void composed_name_to_string(const std::optional<std::string>& qualifier, const std::optional<std::string>& owner,
                                 const std::optional<std::string>& container, const std::string& name,
                                 const std::optional<std::string>& separator, bool qualifier_at_end);
    // Aliases are not recognised: the text stays whole and there is no alias.
    std::optional<std::string> expose_alias_name(std::string_view text);
    static std::string without_quotes(std::string_view text);
    // The longest run of c outside quoted literals; a run that ends the text does not count.
    static int max_duplication_of_character(std::string_view text, char c);

    const std::string& last_string() const { return last_string_; }
    const std::vector<std::string>& array() const { return array_; }

private:
    std::string last_string_;
    std::vector<std::string> array_;
};
