#include "desk_fixture.h"

#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"
#include "text/utf.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace user = win32::user;
using Texts = std::vector<std::string>;
using ::testing::ElementsAre;

// Control ids: 100 + position in the form's widget list.
enum ErrorForm { error_list = 103 };

// A project line of the message, its text escaped as the project's writer escapes it.
std::string project_line(const std::string& code, const std::string& name, const std::string& text) {
    MESSAGE_DSC m;
    m.set_editable_text(text);
    return "{" + code + "}<" + name + ">@error:\"" + m.text() + "\"\n";
}

// Keeps each error as "<code>: <parameters>".
class RecordingReporter : public ErrorReporter {
public:
    void error(const std::string& code, Parameters parameters) override {
        reports.push_back(code + ": " + Parameter(std::move(parameters)).out());
    }

    Texts reports;
};

// What catalogc reads of a project: each message's text by name, and the errors of the reading
// and of the check its generation makes.
struct ReadBack {
    std::map<std::string, std::string> texts;
    Texts errors;
};

ReadBack read_back(const std::string& file) {
    std::ostringstream out;
    PROJECT_OUTPUT po(std::nullopt, PROJECT_OUTPUT::nowhere, out);
    RecordingReporter pm;
    MESSAGES_BUILDER mb(po, pm);
    mb.load(file);
    mb.check_texts();
    ReadBack read{{}, pm.reports};
    for (const MESSAGE_DSC& m : mb.messages()) read.texts[m.name()] = m.editable_text();
    return read;
}

// The bytes as the person sees and types them.
std::string shown(const std::string& bytes) {
    return text::latin1_to_utf8(bytes);
}

// Opens the message in the modification form with the caret in its text.
void edit_text_of(const std::string& code) {
    user::pick("#106", code);
    user::click("Edit...");
    user::click("#107");
}

using EditedTexts = DeskTest;

// Each byte but NUL comes back as it was: kept in a text nobody edits, kept next to an edit at
// the start, in the middle and at the end of a text, and typed there (from the blank on; the
// bytes below it cannot be typed).
TEST_F(EditedTexts, EveryByteComesBackAsItWasKeptTypedOrEditedNextTo) {
    std::string every_byte;
    for (int value = 1; value < 256; ++value) every_byte.push_back(static_cast<char>(value));
    std::string project = project_line("ALL", "all", every_byte);
    std::map<std::string, std::string> expected{{"all", every_byte}};
    for (int value = 1; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string typed = value < 0x20 ? "x" : byte;
        char number[4];
        std::snprintf(number, sizeof number, "%03d", value);
        const std::string name = std::string("m") + number;
        project += project_line(std::string("B") + number, name, byte + "." + byte + "." + byte);
        edit_text_of(std::string("B") + number);
        user::key("Ctrl+Home");
        user::type(shown(typed));
        user::key("Right");
        user::key("Right");
        user::type(shown(typed));
        user::key("Ctrl+End");
        user::key("Left");
        user::type(shown(typed));
        user::click("Accept");
        expected[name] = typed + byte + "." + typed + byte + "." + typed + byte;
        if (byte == "%") {
            // A text that ends in a percent sign is refused, and the form stays open.
            user::click("OK");
            user::click("Cancel");
            expected[name] = "%.%.%";
        }
    }
    folder.write("p.mtf", project);
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    run({"p.mtf"});

    const ReadBack read = read_back("p.mtf");
    EXPECT_THAT(read.errors, ElementsAre("MT5: m037")) << "the kept text that ends in a percent sign";
    ASSERT_EQ(read.texts.size(), expected.size());
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read.texts.at(name), text);
    }
}

// The edits take texts as long as a project holds them, past the 30,000 characters an edit
// takes unless told otherwise: in the modification form, and in the Add form after Remove.
TEST_F(EditedTexts, LongTextsTakeWhatIsTyped) {
    std::string long_text;
    while (long_text.size() <= 30000) long_text += "word ";
    folder.write("p.mtf", project_line("X1", "a", long_text) + project_line("X2", "b", long_text));
    edit_text_of("X1");
    user::key("Ctrl+End");
    user::type("Z");
    user::click("Accept");
    user::pick("#106", "X2");
    user::click("Remove");
    user::click("Add...");
    user::click("#107");
    user::key("Ctrl+End");
    user::type("!");
    user::click("Add");
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    run({"p.mtf"});

    // Compared whole, reported by length: the texts are too long to print.
    const ReadBack read = read_back("p.mtf");
    EXPECT_TRUE(read.texts.at("a") == long_text + "Z") << read.texts.at("a").size() << " bytes";
    EXPECT_TRUE(read.texts.at("b") == long_text + "!") << read.texts.at("b").size() << " bytes";
}

// What the desk saves, catalogc reads as the same text: percent signs, quotes and digits at
// every place of a text, typed in the modification form. A text that ends in a percent sign
// would escape its closing quote in the message file, so the form refuses it and says why.
TEST_F(EditedTexts, SavedTextsReadBackAsTypedAndATrailingPercentSignIsRefused) {
    const std::string letters[] = {"%", "\"", "1", "a"};
    std::vector<std::string> texts;
    for (const std::string& first : letters) {
        texts.push_back(first);
        for (const std::string& second : letters) {
            texts.push_back(first + second);
            for (const std::string& third : letters) texts.push_back(first + second + third);
        }
    }
    std::string project;
    std::map<std::string, std::string> expected;
    Texts refusals;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::string name = "t" + std::to_string(index);
        const std::string code = "T" + std::to_string(index);
        project += project_line(code, name, "old");
        edit_text_of(code);
        user::key("Ctrl+Home");
        user::key("Shift+Ctrl+End");
        user::type(texts[index]);
        user::click("Accept");
        expected[name] = texts[index];
        if (texts[index].back() == '%') {
            look();
            user::click("OK");
            user::click("Cancel");
            expected[name] = "old";
            refusals.push_back("Error [Error MT5: The text of message '" + name +
                               "' ends in a percent sign, which would escape its closing quote in a message file.]");
        }
    }
    folder.write("p.mtf", project);
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    observe = [] { return title() + " [" + joined(rows(error_list)) + "]"; };
    run({"p.mtf"});

    EXPECT_EQ(seen, refusals);
    const ReadBack read = read_back("p.mtf");
    EXPECT_THAT(read.errors, ::testing::IsEmpty());
    EXPECT_EQ(read.texts, expected);
}

// The Add form refuses a text that ends in a percent sign as well, typed in escaped form, and
// stays open.
TEST_F(EditedTexts, TheAddFormRefusesATextEndingInAPercentSign) {
    folder.write("p.mtf", project_line("X1", "a", "A"));
    observe = [] { return title() + " [" + joined(rows(error_list)) + "]"; };
    user::click("Add...");
    user::click("#104");
    user::type("X2");
    user::click("#106");
    user::type("b");
    user::click("#107");
    user::type("100%%");
    user::click("Add");
    look();
    user::click("OK");
    look();
    user::click("Cancel");
    user::pick_menu("File/Exit");
    run({"p.mtf"});

    EXPECT_THAT(seen, ElementsAre("Error [Error MT5: The text of message 'b' ends in a percent sign, which would escape "
                                  "its closing quote in a message file.]",
                                  "Add new message []"));
    EXPECT_EQ(read_back("p.mtf").texts, (std::map<std::string, std::string>{{"a", "A"}}));
}

// A character that no byte stands for cannot be saved: a box names it, and the form stays open.
TEST_F(EditedTexts, ACharacterWithoutAByteIsRefusedInABox) {
    folder.write("p.mtf", project_line("X1", "a", "Caf\xE9"));
    edit_text_of("X1");
    user::key("Ctrl+End");
    user::type("\xE2\x82\xAC");
    user::click("Accept");
    user::answer_box("OK");
    user::click("Cancel");
    user::click("Add...");
    user::click("#104");
    user::type("X\xC4\x80");
    user::click("#106");
    user::type("b");
    user::click("Add");
    user::answer_box("OK");
    user::click("Cancel");
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    run({"p.mtf"});

    const std::string why = "' cannot be saved: a message project holds one byte a character, from U+0001 to U+00FF.";
    EXPECT_THAT(shown_boxes(), ElementsAre("catalogdesk|0x12010|The character '\xE2\x82\xAC" + why,
                                           "catalogdesk|0x12010|The character '\xC4\x80" + why));
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @error: \"Caf\xE9\"\n");
}

}  // namespace
