/*
 * Checks how a stored text and its parameters become the final message, and how a Parameter prints
 * on its own. prepare_message_string expands escapes and references in one text; message_text
 * first looks the text up by number and falls back to the parameters alone. A void parameter
 * vanishes inside a message but prints as "Void" by itself.
 */
#include "messages/message_handler.h"
#include "messages/parameter.h"

#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

Parameters twelve_parameters() {
    Parameters parameters;
    for (int i = 1; i <= 12; ++i) parameters.emplace_back("p" + std::to_string(i));
    return parameters;
}

TEST(MessageText, ExpandsEscapesAndParameterReferences) {
    // Escapes depend on case: %N is a line feed, %n just n. %U gives a NUL character, so the
    // expected string needs the s suffix, or it would end there. A reference takes all digits that
    // follow, so %10 with one parameter is the absent tenth and not the first followed by 0; %0 is
    // no reference and leaves 0.
    const struct {
        const char* label;
        std::string stored;
        Parameters parameters;
        bool append;
        std::string expected;
    } cases[] = {
        {"every escape", "%A%B%C%D%F%H%L%N%Q%R%S%T%U%V%(%)%<%>", {}, false, "@\b^$\f\\~\n`\r#\t\0|[]{}"s},
        {"two percent signs give one", "100%%", {}, false, "100%"},
        {"an unmapped character stays", "%Z%n%\"%0", {}, false, "Zn\"0"},
        {"a trailing percent sign is removed", "end%", {}, false, "end"},
        {"no parameter", "[%1]", {}, false, "[]"},
        {"a void parameter", "[%1]", {Parameter()}, false, "[]"},
        {"parameters in any order", "%2-%1", {"a", "b"}, false, "b-a"},
        {"all digits belong to the reference", "%10", {"a"}, false, ""},
        {"twelfth parameter", "%12", twelve_parameters(), false, "p12"},
        {"a reference beyond any number", "[%99999999999999999999]", {"a"}, false, "[]"},
        {"a parameter is not expanded", "%1", {"50%N"}, false, "50%N"},
        {"printed forms", "%1 %2 %3 %4 %5", {7, 'c', true, 0.1, Parameters{"a", 2}}, false, "7 c True 0.1 a, 2"},
        {"append adds the non-void parameters", "Sum:%1", {1, Parameter(), "b"}, true, "Sum:11b"},
        {"append without parameters", "Sum", {}, true, "Sum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MESSAGE_HANDLER::prepare_message_string(c.stored, c.parameters, c.append), c.expected);
    }
}

TEST(MessageText, WithoutStoredTextShowsTheParametersAlone) {
    TempFolder folder;
    const TestCodes codes({"A", "B"}, {1, 1});
    // Two lines for two codes: the wrong code costs only the second line its text, and the first
    // stays usable.
    folder.write("m.qnm", "{A}\t\"Text %1\"\n{X}\t\"lost\"\n");
    MESSAGE_HANDLER handler(folder.path("m.qnm"), codes);
    const struct {
        const char* label;
        int id;
        bool append;
        std::string expected;
    } cases[] = {
        {"stored text", 1, false, "Text a"},
        {"stored text with append", 1, true, "Text aab"},
        {"rejected line", 2, false, "ab"},
        {"number 0", 0, false, "ab"},
        {"number beyond the file", 3, false, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(handler.message_text(c.id, {"a", Parameter(), "b"}, c.append), c.expected);
    }
}

TEST(Parameter, PrintsEachKindInItsStandardForm) {
    // The separator passed to out reaches into nested arrays, so the inner array joins the outer
    // list without brackets. An unsigned char prints as a number, a char as a character, and a
    // null character pointer becomes a void. The string holding a NUL gets its length explicitly,
    // as a plain literal would stop after "with".
    const struct {
        Parameter parameter;
        std::string printed;
    } cases[] = {
        {7, "7"},
        {-12345678901LL, "-12345678901"},
        {static_cast<unsigned char>(200), "200"},
        {'c', "c"},
        {true, "True"},
        {false, "False"},
        {0.1, "0.1"},
        {2.0, "2"},
        {1e100, "1e+100"},
        {"text", "text"},
        {std::string("with\0nul", 8), std::string("with\0nul", 8)},
        {Parameter(), "Void"},
        {static_cast<const char*>(nullptr), "Void"},
        {Parameters{1, Parameters{"a", Parameter()}, 'z'}, "1; a; Void; z"},
        {Parameters{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(c.parameter.out("; "), c.printed);
    }
    EXPECT_TRUE(Parameter().is_void());
    // An empty array prints nothing, yet it is a value and not a void.
    EXPECT_FALSE(Parameter(Parameters{}).is_void());
}

}  // namespace
