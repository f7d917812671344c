/*
 * Exercises edits on a loaded or new project: removing, changing and adding messages. Most tests
 * write a small project file, load it into the builder, make one edit and compare the held
 * messages, the codes or the saved file with what is expected. The builder keeps names and codes
 * as separate views of the same messages, so an edit has to update both. A refused edit must leave
 * the held messages as they were.
 */
#include "project_fixture.h"

#include <string>
#include <vector>

namespace {

using ProjectEditing = ProjectTest;
using Held = std::vector<std::string>;

TEST_F(ProjectEditing, RemovesAMessageWithItsCode) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n{X2}<b>@warning:\"B\"\n{X3}<c>@error:\"C\"\n");
    mb.load("p.mtf");

    EXPECT_TRUE(mb.remove_message("b"));
    EXPECT_EQ(held(), (Held{"a|X1|error|A", "c|X3|error|C"}));
    EXPECT_EQ(mb.message_codes(), (Held{"X1", "X3"}));

    // Reuses the code of the removed message under a new name. If removal left X2 among the codes,
    // this would be refused as a duplicate.
    MESSAGE_DSC again;
    again.set_name("d");
    again.set_code("X2");
    again.set_type(mb.find_type("error"));
    EXPECT_TRUE(mb.add_message(again)) << "the code is free again";
    EXPECT_EQ(pm.reports, Held{});
}

TEST_F(ProjectEditing, RemovingAnUnknownNameChangesNothing) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n");
    mb.load("p.mtf");
    // Names match exactly: neither another case nor a trailing blank finds "a".
    for (const char* name : {"", "b", "A", "a "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mb.remove_message(name));
    }
    EXPECT_EQ(held(), (Held{"a|X1|error|A"}));
    EXPECT_EQ(mb.message_codes(), Held{"X1"});
}

TEST_F(ProjectEditing, ChangesTypeAndTextAsTypedAndSavesThem) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n{X2}<b>@warning:\"B\"\n");
    mb.load("p.mtf");

    // The text is taken as typed, not as escapes: "50%%N" means two percent signs and an N. Saving
    // therefore doubles both signs to "%%%%N"; otherwise the reader would not get the same text
    // back.
    EXPECT_TRUE(mb.change_message("b", mb.find_type("information"), "50%%N done"));
    EXPECT_EQ(held(), (Held{"a|X1|error|A", "b|X2|information|50%%N done"}));
    mb.save("p.mtf");
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @error      : \"A\"\n"
                                    "{X2} <b> @information: \"50%%%%N done\"\n");
}

TEST_F(ProjectEditing, RefusesAnUnknownMessageOrAForeignType) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n");
    mb.load("p.mtf");
    // Types are told apart by object, not by name, so a type called "error" outside the builder is
    // refused like a null one.
    MESSAGE_TYPE_DSC foreign;
    foreign.set_name("error");

    EXPECT_FALSE(mb.change_message("z", mb.find_type("warning"), "Z"));
    EXPECT_FALSE(mb.change_message("a", nullptr, "Z"));
    EXPECT_FALSE(mb.change_message("a", &foreign, "Z")) << "a type of the same name that the builder does not hold";
    EXPECT_EQ(held(), (Held{"a|X1|error|A"}));
}

}  // namespace

namespace {

// A message is refused when it is added or changed unless a saved project reads it back as it
// stands, so an edit never leaves a project that cannot be opened again.
TEST_F(ProjectEditing, TakesOnlyWhatASavedProjectReadsBack) {
    MESSAGE_TYPE_DSC odd_type;
    odd_type.set_name("odd:type)");
    const struct {
        const char* label;
        std::string code;
        std::string name;
        // A type the builder holds, by name; "" for none, "odd" for one it does not hold.
        std::string type;
        std::string text;
        std::vector<std::string> refusal;
    } cases[] = {
        {"a plain message", "X1", "a", "error", "Text %1", {}},
        {"an inner blank in the code", "X 1", "a", "error", "", {}},
        {"a text with line breaks, quotes and braces", "X1", "a", "error", "a\r\nb \"{c}\" %", {}},
        {"a closing brace in the code", "X}1", "a", "error", "T", {"MT19: X}1, a"}},
        {"a line feed in the code", "X\n1", "a", "error", "T", {"MT19: X\n1, a"}},
        {"a carriage return in the code", "X1\r", "a", "error", "T", {"MT19: X1\r, a"}},
        {"an empty code", "", "a", "error", "T", {"MT19: , a"}},
        {"a code of blanks", " \t", "a", "error", "T", {"MT19:  \t, a"}},
        {"a greater-than sign in the name", "X1", "a>b", "error", "T", {"MT12: a>b"}},
        {"no type", "X1", "a", "", "T", {"MT11: , a"}},
        {"a type the project does not hold", "X1", "a", "odd", "T", {"MT11: odd:type), a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts from no messages, so a refused row must leave held() empty and an accepted one
        // cannot clash with the row before.
        mb.make();
        pm.reports.clear();
        MESSAGE_DSC m;
        m.set_code(c.code);
        m.set_name(c.name);
        m.set_type(c.type == "odd" ? &odd_type : mb.find_type(c.type));
        // Sets the unescaped form, so line breaks and quotes are plain characters here and become
        // escapes when saved.
        m.set_editable_text(c.text);
        const bool added = mb.add_message(m);
        EXPECT_EQ(added, c.refusal.empty());
        EXPECT_EQ(pm.reports, c.refusal);
        if (!added) {
            EXPECT_EQ(held(), Held{});
            continue;
        }
        const Held as_added = held();
        mb.save("p.mtf");
        // Drops the messages from memory, so that the comparison below sees what the file gave.
        // Without it the load would report the name as used twice.
        mb.make();
        mb.load("p.mtf");
        EXPECT_EQ(pm.reports, Held{});
        EXPECT_EQ(held(), as_added);
    }
}

}  // namespace
