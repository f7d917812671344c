/*
 * Checks how a base keeps its forms in two ways: by class name and form id in class entries, and
 * as items under one form root, found by their sign. The fixture tests add forms, change ids,
 * names or aliases, or remove entries, and then compare both views. Class and form entries are
 * walked by positions that start at 1, with 0 as the end. The death tests at the end cover calls
 * that break a precondition, which stop the process instead of returning an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loomstore.h"

namespace {

// A new base of its own for every test, closed afterwards.
class ClassServerTest : public ::testing::Test {
protected:
    ~ClassServerTest() override { vlf_close_base(base); }

    // A failed ASSERT_NE leaves only this helper, so the calling test still runs on. The ids may
    // come in any order but must be unused in the class.
    void add_forms(const char* class_name, const std::vector<int32_t>& ids) {
        for (int32_t id : ids)
            ASSERT_NE(vlf_add_form(base, class_name, id, "alias"), nullptr) << class_name << " " << id;
    }

    // Collects the ids in the order of the positions, so comparing the result checks the sorting
    // as well as the contents.
    std::vector<int32_t> ids_of(const char* class_name) const {
        std::vector<int32_t> ids;
        ClassEntryHandle entry = vlf_get_class_handle(base, class_name);
        for (ItemPosition position = vlf_get_first_class_form(entry); position;
             position = vlf_get_next_class_form(entry, position))
            ids.push_back(vlf_class_form_item_id(vlf_class_form_item(entry, position)));
        return ids;
    }

    std::vector<std::string> class_names() const {
        std::vector<std::string> names;
        for (ItemPosition position = vlf_get_first_class(base); position; position = vlf_get_next_class(base, position))
            names.emplace_back(vlf_class_item_name(vlf_class_item(base, position)));
        return names;
    }

    // Created with the fixture object, before the test body runs, so a test can use it at once and
    // the destructor has a base to close.
    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
};

TEST_F(ClassServerTest, FormSignsCountUpFrom10001AndAreNeverReused) {
    ItemHandle first = vlf_add_form(base, "A", 1, "One");
    ItemHandle second = vlf_add_form(base, "A", 2, "Two");
    EXPECT_EQ(vlf_get_item_sign(first), 10001);
    EXPECT_EQ(vlf_get_item_sign(second), 10002);

    // The form with sign 10001 goes, not the newest one, so the next sign shows whether a gap
    // would be filled. It is 10003, and the counter belongs to the base, since the new form is in
    // another class.
    vlf_remove_form(base, first);
    ItemHandle third = vlf_add_form(base, "B", 1, "Three");

    EXPECT_EQ(vlf_get_item_sign(third), 10003);
    EXPECT_EQ(vlf_get_form(base, "A", 1), nullptr);
    EXPECT_EQ(vlf_get_form(base, "A", 2), second);
    EXPECT_EQ(vlf_get_form(base, "B", 1), third);
    // Three forms were added and one was removed, so the second and third remain under the root.
    EXPECT_EQ(vlf_get_children_count(vlf_get_form_root(base)), 2);
    EXPECT_EQ(vlf_get_item_tag(third), 2);
    EXPECT_EQ(vlf_get_parent_prop(third), vlf_get_form_root(base));
}

TEST_F(ClassServerTest, GetFormOfAnUnknownClassOrIdIsNull) {
    add_forms("A", {1});
    struct Case {
        const char* class_name;
        int32_t id;
    };
    // Class names must match exactly: "a" and "A " don't find "A", and neither does the empty
    // name. The other cases miss on the id. A missing form gives a null item, sign 0 and a null
    // alias rather than an assertion.
    const Case cases[] = {{"Unknown", 1}, {"A", 2}, {"a", 1}, {"A ", 1}, {"", 1}, {"A", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.class_name) + " " + std::to_string(c.id));
        EXPECT_EQ(vlf_get_form(base, c.class_name, c.id), nullptr);
        EXPECT_EQ(vlf_get_form_sign(base, c.class_name, c.id), 0);
        EXPECT_EQ(vlf_get_form_alias(base, c.class_name, c.id), nullptr);
    }
    EXPECT_NE(vlf_get_form(base, "A", 1), nullptr);
}

TEST_F(ClassServerTest, FreeFormIdIsTheIdWhenFreeElseTheHighestPlusOne) {
    add_forms("A", {1, 2, 5});
    struct Case {
        const char* class_name;
        int32_t id;
        int32_t free_id;
    };
    // The call answers with an id, not a yes or no. With 1, 2 and 5 in use, 3 is free and comes
    // back as is, while 2 is taken and gives 5 + 1 = 6, not the gap at 3. An unknown class has no
    // used ids, so 7 stays 7.
    const Case cases[] = {{"A", 3, 3}, {"A", 2, 6}, {"A", 1, 6}, {"A", 5, 6}, {"A", 9, 9}, {"Unknown", 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.class_name) + " " + std::to_string(c.id));
        EXPECT_EQ(vlf_is_form_id_used(base, c.class_name, c.id), c.free_id);
    }
}

TEST_F(ClassServerTest, ChangeFormIdReordersTheEntriesAndKeepsTheSign) {
    struct Case {
        std::vector<int32_t> ids;
        int32_t from;
        int32_t to;
        std::vector<int32_t> order;
    };
    // The cases move an entry a little to the right, to the end, to the front and to the left, and
    // one keeps its id. For example, changing 1 to 3 in {1, 2, 5, 6} puts the entry between 2 and
    // 5.
    const Case cases[] = {
        {{1, 2, 5, 6}, 1, 3, {2, 3, 5, 6}}, {{1, 2, 3, 4}, 1, 7, {2, 3, 4, 7}}, {{2, 4, 6}, 6, 1, {1, 2, 4}},
        {{1, 5, 9}, 9, 4, {1, 4, 5}},       {{1, 5, 9}, 5, 5, {1, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // All cases share one base, so each needs a class of its own, such as "C1_3_4" for the
        // first. A new case with the same from, to and number of ids would add to an existing
        // class.
        const std::string class_name =
            "C" + std::to_string(c.from) + "_" + std::to_string(c.to) + "_" + std::to_string(c.ids.size());
        add_forms(class_name.c_str(), c.ids);
        // Form and sign are fetched under the old id, so the checks below can tell that the same
        // item moved and wasn't made anew.
        ItemHandle form = vlf_get_form(base, class_name.c_str(), c.from);
        const FormSignature sign = vlf_get_form_sign(base, class_name.c_str(), c.from);

        vlf_set_new_id(base, class_name.c_str(), c.from, c.to);

        EXPECT_EQ(ids_of(class_name.c_str()), c.order);
        EXPECT_EQ(vlf_get_form_sign(base, class_name.c_str(), c.to), sign);
        EXPECT_EQ(vlf_get_form(base, class_name.c_str(), c.to), form);
        EXPECT_EQ(vlf_get_form_id(base, class_name.c_str(), sign), c.to);
        // When 5 changes to 5 the old id is also the new one, so the form must still be found
        // there.
        if (c.from != c.to) {
            EXPECT_EQ(vlf_get_form(base, class_name.c_str(), c.from), nullptr);
        }
    }
}

TEST_F(ClassServerTest, RenameClassMovesTheEntryToItsNewPlaceWithItsForms) {
    add_forms("Beta", {1});
    add_forms("Zeta", {4, 2});
    ItemHandle zeta_form = vlf_get_form(base, "Zeta", 4);

    // Classes are kept in name order, so the entry that stood after "Beta" has to move in front of
    // it. A change of the name alone would leave the order wrong.
    vlf_set_new_class_name(base, "Zeta", "Alpha");

    EXPECT_EQ(class_names(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_NE(vlf_get_class_handle(base, "Alpha"), nullptr);
    EXPECT_NE(vlf_get_class_handle(base, "Beta"), nullptr);
    EXPECT_EQ(vlf_get_class_handle(base, "Zeta"), nullptr);
    EXPECT_EQ(vlf_get_form(base, "Alpha", 4), zeta_form);
    // The ids were added as 4 and 2, and they come back sorted under the new name.
    EXPECT_EQ(ids_of("Alpha"), (std::vector<int32_t>{2, 4}));
    EXPECT_STREQ(vlf_get_class_by_sign(base, vlf_get_item_sign(zeta_form)), "Alpha");
}

TEST_F(ClassServerTest, RemoveClassLeavesItsFormsInTheFormRoot) {
    add_forms("Gone", {1, 2});
    add_forms("Kept", {1});
    ItemHandle orphan = vlf_get_form(base, "Gone", 2);
    const FormSignature sign = vlf_get_item_sign(orphan);

    // Only the class entry and its form entries go. The two forms of "Gone" stay under the root
    // beside the one of "Kept", which makes 3 children, and the orphan can be reached by its sign
    // but no longer through a class.
    vlf_remove_class(base, "Gone");

    EXPECT_EQ(class_names(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(vlf_get_form(base, "Gone", 2), nullptr);
    EXPECT_EQ(vlf_get_class_by_sign(base, sign), nullptr);
    EXPECT_EQ(vlf_get_children_count(vlf_get_form_root(base)), 3);
    EXPECT_EQ(vlf_get_prop(vlf_get_form_root(base), sign), orphan);
    EXPECT_NE(vlf_get_form(base, "Kept", 1), nullptr);
}

// The value at position 1 is the form id 3. The sign comes from vlf_class_form_item_sign and is a
// different number, as signs start at 10001.
TEST_F(ClassServerTest, ClassFormsSignGivesTheFormIdNotTheSign) {
    add_forms("A", {3, 8});
    ClassEntryHandle entry = vlf_get_class_forms(base, "A");
    FormEntryHandle first = vlf_class_form_item(entry, 1);

    EXPECT_EQ(vlf_get_class_forms_sign(entry, 1), 3);
    EXPECT_EQ(vlf_get_class_forms_sign(entry, 1), vlf_class_form_item_id(first));
    EXPECT_NE(vlf_get_class_forms_sign(entry, 1), vlf_class_form_item_sign(first));
    EXPECT_EQ(vlf_class_form_item_sign(first), vlf_get_form_sign(base, "A", 3));
}

TEST_F(ClassServerTest, ClassesAreVisitedByPositionInByteOrderOfTheirNames) {
    EXPECT_EQ(vlf_get_class_count(base), 0);
    EXPECT_EQ(vlf_get_first_class(base), 0);

    // Added out of order, with capitals, small letters and a name that starts with byte 0xC3.
    // Bytes compare as unsigned and without regard to language or case: 'B' is 0x42, 'G' 0x47, 'z'
    // 0x7A, and 0xC3 comes last.
    for (const char* name : {"zeta", "Gamma", "\xC3\xA9t\xC3\xA9", "Beta"}) add_forms(name, {1});

    EXPECT_EQ(vlf_get_class_count(base), 4);
    EXPECT_EQ(vlf_get_first_class(base), 1);
    EXPECT_EQ(vlf_get_next_class(base, 4), 0);
    EXPECT_EQ(class_names(), (std::vector<std::string>{"Beta", "Gamma", "zeta", "\xC3\xA9t\xC3\xA9"}));
    EXPECT_EQ(vlf_get_class_handle(base, "Gamma"), vlf_class_item(base, 2));
}

TEST_F(ClassServerTest, FormEntriesAreVisitedInIdOrderWithTheirAliases) {
    vlf_add_form(base, "A", 5, "Five");
    // A null alias is accepted and reads back as an empty string, so the loop below can build a
    // std::string from it.
    vlf_add_form(base, "A", 2, nullptr);
    vlf_add_form(base, "A", 9, "Nine");
    ClassEntryHandle entry = vlf_get_class_handle(base, "A");

    EXPECT_EQ(vlf_get_class_forms_count(entry), 3);
    EXPECT_EQ(vlf_get_next_class_form(entry, 3), 0);
    // Position 4 is one past the last of three entries and gives null, so a bad position here
    // isn't an assertion.
    EXPECT_EQ(vlf_class_form_item(entry, 4), nullptr);
    std::vector<std::string> aliases;
    for (ItemPosition position = vlf_get_first_class_form(entry); position;
         position = vlf_get_next_class_form(entry, position))
        aliases.emplace_back(vlf_class_form_item_alias(vlf_class_form_item(entry, position)));
    EXPECT_EQ(aliases, (std::vector<std::string>{"", "Five", "Nine"}));

    vlf_set_form_alias(base, "A", 2, "Two");
    EXPECT_STREQ(vlf_get_form_alias(base, "A", 2), "Two");
}

// The suite name ends in DeathTest, which makes GoogleTest run it before the other suites. A plain
// TEST is enough, since each case builds its own base.
TEST(ClassServerDeathTest, CallsWithoutABaseOrOnMissingEntriesStopWithAnAssertion) {
    struct Case {
        const char* name;
        std::function<void(FormBaseHandle)> call;
        // A pattern searched for in the error output of the dying process. It starts with the name
        // of the argument that was refused, so a stop over another argument fails the case.
        const char* message;
    };
    const Case cases[] = {
        {"class count of no base", [](FormBaseHandle) { vlf_get_class_count(nullptr); }, "vlb, unit loomstore"},
        {"first class of no base", [](FormBaseHandle) { vlf_get_first_class(nullptr); }, "vlb, unit loomstore"},
        {"form of no base", [](FormBaseHandle) { vlf_get_form(nullptr, "A", 1); }, "vlb, unit loomstore"},
        {"new form in no base", [](FormBaseHandle) { vlf_add_form(nullptr, "A", 1, "x"); }, "vlb, unit loomstore"},
        {"closing no base", [](FormBaseHandle) { vlf_close_base(nullptr); }, "vlb, unit loomstore"},
        {"form of no class", [](FormBaseHandle base) { vlf_get_form(base, nullptr, 1); }, "class_name, unit loomstore"},
        {"renaming no class", [](FormBaseHandle base) { vlf_set_new_class_name(base, nullptr, "B"); },
         "old_class_name, unit loomstore"},
        {"removing a missing class", [](FormBaseHandle base) { vlf_remove_class(base, "Missing"); },
         "class_name, unit loomstore"},
        {"renaming a missing class", [](FormBaseHandle base) { vlf_set_new_class_name(base, "Missing", "B"); },
         "class_name, unit loomstore"},
        {"a form id used twice", [](FormBaseHandle base) { vlf_add_form(base, "A", 1, "again"); },
         "form_id, unit loomstore"},
        {"changing a missing form id", [](FormBaseHandle base) { vlf_set_new_id(base, "A", 9, 10); },
         "form_id, unit loomstore"},
        {"changing to a used form id", [](FormBaseHandle base) { vlf_set_new_id(base, "A", 1, 2); },
         "new_id, unit loomstore"},
        {"alias of a missing form id", [](FormBaseHandle base) { vlf_set_form_alias(base, "A", 9, "x"); },
         "form_id, unit loomstore"},
        {"renaming onto another class's name",
         [](FormBaseHandle base) {
             // The shared setup has only class "A", so the name to collide with must be created
             // first.
             vlf_add_form(base, "B", 1, "x");
             vlf_set_new_class_name(base, "A", "B");
         },
         "new_name, unit loomstore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block runs in a child process that ends inside c.call, so no case affects the next
        // and the base isn't closed here. The setup gives class "A" ids 1 and 2, which the cases
        // rely on: 9 is missing, 1 is taken for a new form, and 2 is taken as a new id.
        EXPECT_DEATH(
            {
                FormBaseHandle base = vlf_new_base("P", 0xEFFE);
                vlf_add_form(base, "A", 1, "One");
                vlf_add_form(base, "A", 2, "Two");
                c.call(base);
            },
            c.message);
    }
}

}  // namespace
