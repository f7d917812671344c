/*
 * Checks the two forms of a message's text, escaped as a project file stores it and unescaped as a
 * user edits it, and that messages compare by name.
 */
#include "msgproject/message_dsc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MessageDsc, UnescapesStoredTextsAndEscapesThemBack) {
    using namespace std::string_literals;
    // The written form may differ from the stored one: "%%1" is edited as "%1" and goes back as
    // "%1", since a percent sign before a digit stays single.
    const struct {
        std::string stored;
        std::string editable;
        std::string written;
    } cases[] = {
        {"", "", ""},
        {"plain", "plain", "plain"},
        {"%A%B%C%D%F%H%L%N%Q%R%S%T%U%V%%%'%\"%(%)%<%>", "@\b^$\f\\~\n`\r#\t\0|%'\"[]{}"s,
         "%A%B%C%D%F%H%L%N%Q%R%S%T%U%V%%%'%\"%(%)%<%>"},
        {"%1 and %12", "%1 and %12", "%1 and %12"},
        {"%%1", "%1", "%1"},
        {"100%% done", "100% done", "100%% done"},
        {"%%N", "%N", "%%N"},
        {"%Z", "%Z", "%%Z"},
        {"a%", "a%", "a%%"},
        {"say \"hi\"", "say \"hi\"", "say %\"hi%\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MESSAGE_DSC m;
        m.set_text(c.stored);
        EXPECT_EQ(m.editable_text(), c.editable);
        EXPECT_EQ(m.text(), c.written);
        // Where the two differ, the written form must still unescape to the same editable text.
        MESSAGE_DSC again;
        again.set_text(m.text());
        EXPECT_EQ(again.editable_text(), m.editable_text());
    }
}

TEST(MessageDsc, ComparesByNameAlone) {
    MESSAGE_DSC a;
    a.set_name("a");
    a.set_code("X2");
    MESSAGE_DSC b;
    b.set_name("a");
    b.set_code("X1");
    MESSAGE_DSC upper;
    upper.set_name("B");
    EXPECT_TRUE(a.is_equal(b));
    EXPECT_FALSE(a < b);
    // Upper case sorts first: 'B' is 66, 'a' is 97.
    EXPECT_TRUE(upper < a);
}

}  // namespace
