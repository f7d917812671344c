#pragma once

#include <cstdint>
#include <string_view>

namespace loomstore::text_form {

// Words that start the lines of a text form file; a line matches when it starts with one.
inline constexpr std::string_view header_text = "Viewloom text resource file";
inline constexpr std::string_view version_keyword = "Text Form Version";
inline constexpr std::string_view first_form_keyword = "First Form Id";
inline constexpr std::string_view project_type_keyword = "Project type";
inline constexpr std::string_view project_name_keyword = "Project name";
inline constexpr std::string_view custom_data_keyword = "Custom data";
inline constexpr std::string_view form_keyword = "Form";
inline constexpr std::string_view alias_keyword = "Alias";
inline constexpr std::string_view class_keyword = "Class";
inline constexpr std::string_view unknown_signature_keyword = "Unknown signature";
inline constexpr std::string_view unknown_widget_keyword = "Unknown widget";
inline constexpr std::string_view end_keyword = "end";

inline constexpr int32_t text_form_version = 1;
// Children of a container with this sign are named by the widget names.
inline constexpr int32_t widget_list_sign = 51;

bool is_blank(char c);
std::string_view skip_blanks(std::string_view text);

// "integer" for kind 10 and so on; "bad_type" for a kind without a word.
std::string_view kind_word(int32_t kind);
// The kind whose word the text starts with; 0 when none does.
int32_t kind_of_word(std::string_view text);

// A line, without its leading white space, that closes a container: "end" alone or "end --"
// and a comment. A name that merely starts with "end" closes nothing.
bool is_end_line(std::string_view line);

}  // namespace loomstore::text_form
