/*
 * Checks how message objects compose their output, what the C++ class decides and what the
 * program's code table decides, and how two messages compare. Kind name, code and text are looked
 * up through the handler by number, while being kept or counted as an error follows the class. The
 * fixture supplies a handler with a readable file; the kind test uses one without, since kinds and
 * codes do not need it.
 */
#include "messages/message.h"

#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <compare>
#include <memory>
#include <string>

namespace {

// A table whose program declares a kind of its own.
class AlertCodes : public TestCodes {
public:
    // The second list gives the kinds of numbers 1 to 6. Kind 9 is the one named here; the others
    // go to the base class.
    AlertCodes() : TestCodes({"K1", "K2", "K3", "K4", "K5", "K6"}, {1, 2, 3, 4, 0, 9}) {}

    std::string message_name(int id) const override {
        return message_type(id) == 9 ? "Alert" : TestCodes::message_name(id);
    }
};

class Message : public testing::Test {
protected:
    TempFolder folder;
    const TestCodes codes = tst_codes();
    // Members are initialized in the order of declaration, so folder and codes must stay above the
    // handler that is built from them.
    const MESSAGE_HANDLER handler{write_tst_file(folder), codes};
};

TEST_F(Message, PrintsKindNameCodeAndText) {
    // The head of kind and code needs a number found in the table: 0 and 4 give just the joined
    // parameters. INFORMATION leaves the head out even for a known number.
    const struct {
        const char* label;
        std::shared_ptr<MESSAGE> message;
        std::string out;
    } cases[] = {
        {"error", std::make_shared<ERROR>(1, Parameters{"a.txt", 7}, handler),
         "Error TST 0001: Cannot open a.txt\n(code 7)"},
        {"warning", std::make_shared<WARNING>(2, Parameters{}, handler), "Warning TST 0002: Say \"hi\""},
        {"kind from the table, not the class", std::make_shared<ERROR>(2, Parameters{}, handler),
         "Warning TST 0002: Say \"hi\""},
        {"plain message", std::make_shared<MESSAGE>(3, Parameters{}, handler), "Information TST 0003: Done.\n"},
        {"information: the text alone", std::make_shared<INFORMATION>(3, Parameters{}, handler), "Done.\n"},
        {"number 0: the parameters alone", std::make_shared<WARNING>(0, Parameters{"x", 1}, handler), "x1"},
        {"unknown number", std::make_shared<ERROR>(4, Parameters{"y"}, handler), "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.message->out(), c.out);
    }
}

TEST_F(Message, AppendsItsParametersWhenAsked) {
    ERROR error(1, {"a.txt", 7}, handler);
    // Both parameters already appear in the text through their references; appending repeats them
    // without a separator, hence the closing a.txt7.
    error.set_append_param(true);
    EXPECT_EQ(error.msg(), "Cannot open a.txt\n(code 7)a.txt7");
}

// Of these classes, ERROR alone counts as an error and INFORMATION alone is not to be kept.
TEST_F(Message, ClassDecidesWhetherItIsKeptAndCounted) {
    EXPECT_TRUE(ERROR(1, {}, handler).is_error());
    EXPECT_TRUE(ERROR(1, {}, handler).to_add());
    EXPECT_FALSE(WARNING(2, {}, handler).is_error());
    EXPECT_TRUE(WARNING(2, {}, handler).to_add());
    EXPECT_FALSE(MESSAGE(3, {}, handler).is_error());
    EXPECT_TRUE(MESSAGE(3, {}, handler).to_add());
    EXPECT_FALSE(INFORMATION(3, {}, handler).is_error());
    EXPECT_FALSE(INFORMATION(3, {}, handler).to_add());
}

TEST(MessageKind, NamesComeFromTheProgramsTable) {
    const AlertCodes codes;
    const MESSAGE_HANDLER handler("/nonexistent/alert.qnm", codes);
    // Numbers 0 and 7 lie outside the table and fall back to type 0, "Message" and an empty code.
    // Number 5 also has type 0 but is valid, so the type alone does not reveal an unknown number.
    const struct {
        int id;
        std::uint8_t type;
        std::string name;
        std::string code;
    } cases[] = {
        {1, 1, "Error", "K1"}, {2, 2, "Fatal error", "K2"}, {3, 3, "Information", "K3"}, {4, 4, "Warning", "K4"},
        {5, 0, "Message", "K5"}, {6, 9, "Alert", "K6"}, {0, 0, "Message", ""}, {7, 0, "Message", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MESSAGE m(c.id, {}, handler);
        EXPECT_EQ(m.type(), c.type);
        EXPECT_EQ(m.message_name(), c.name);
        EXPECT_EQ(m.message_code(), c.code);
        EXPECT_EQ(handler.is_valid_message_id(c.id), !c.code.empty());
    }
}

TEST_F(Message, OrdersByNumberThenByParameters) {
    // The number decides first, so 1 with "z" precedes 2 with "a". Parameters then compare as
    // printed text: 2 ranks after 10 because "2" follows "1", and 1 is equivalent to "1". A void
    // precedes even the empty string, so it does not take part as the word "Void".
    const struct {
        const char* label;
        int left_id;
        Parameters left;
        int right_id;
        Parameters right;
        std::weak_ordering expected;
    } cases[] = {
        {"lower number first", 1, {"z"}, 2, {"a"}, std::weak_ordering::less},
        {"by printed form", 1, {"a", 2}, 1, {"a", 10}, std::weak_ordering::greater},
        {"void first", 1, {Parameter()}, 1, {""}, std::weak_ordering::less},
        {"both void", 1, {Parameter(), "b"}, 1, {Parameter(), "a"}, std::weak_ordering::greater},
        {"fewer parameters first", 1, {"a"}, 1, {"a", Parameter()}, std::weak_ordering::less},
        {"the same", 1, {"a", 1}, 1, {"a", "1"}, std::weak_ordering::equivalent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The two sides differ in class on purpose; the last case is still equivalent.
        EXPECT_EQ(MESSAGE(c.left_id, c.left, handler) <=> ERROR(c.right_id, c.right, handler), c.expected);
    }
}

}  // namespace
