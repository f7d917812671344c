/*
 * Checks how PropertyServer follows paths of signs through a form's item tree and reads the items
 * found as integers, booleans, characters and UTF-16 text. The fixture builds two forms, saves
 * them, closes that base and opens the written file, so the tests read data that has been through
 * the disk. The handles in form_ and other_ come from the reopened base and are used only while
 * the fixture keeps it open.
 */
#include "loomrun/PropertyServer.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

enum StoreKind : ValueKind { Ordered = 1, Sorted = 2, Integer = 10, String = 11, Boolean = 12, Character = 13 };

// A form holding a five-step path 1/2/3/4/5 to an integer, and typed items at 10-14; a second
// form holds the path 1/2 to another integer. Written to disk and opened again.
class PropertyServerTest : public ::testing::Test {
protected:
    PropertyServerTest() {
        FormBaseHandle made = vlf_new_base("props", 0);
        ItemHandle form = vlf_add_form(made, "CUSTOMER", 1, "Main");
        ItemHandle step = form;
        // Each pass adds the next step below the one just made, so step ends at 1/2/3/4 and the
        // integer added after the loop completes 1/2/3/4/5.
        for (PropertySign sign : {1, 2, 3, 4}) step = vlf_add_property(step, Sorted, sign, nullptr);
        vlf_add_property(step, Integer, 5, "55");
        vlf_add_property(form, Integer, 10, "-7");
        vlf_add_property(form, Boolean, 11, "1");
        vlf_add_property(form, String, 12, "Grüße");
        vlf_add_property(form, String, 13, "");
        vlf_add_property(form, Character, 14, "q");
        ItemHandle other = vlf_add_form(made, "CUSTOMER", 2, "Other");
        vlf_add_property(vlf_add_property(other, Sorted, 1, nullptr), Integer, 2, "22");
        EXPECT_EQ(vlf_saveas_base(made, folder.path("props.vlf").c_str()), 1);
        vlf_close_base(made);
        base = vlf_open_base(folder.path("props.vlf").c_str());
        form_ = vlf_get_form(base, "CUSTOMER", 1);
        other_ = vlf_get_form(base, "CUSTOMER", 2);
    }
    // The body runs before the members are destroyed, so the base is closed while folder still
    // exists.
    ~PropertyServerTest() override { vlf_close_base(base); }

    TempFolder folder;
    FormBaseHandle base;
    ItemHandle form_;
    ItemHandle other_;
    PropertyServer server;
};

TEST_F(PropertyServerTest, PathsOfEveryLengthReachTheirItem) {
    EXPECT_EQ(server.GetPropInt(server.GetProp(form_, 1, 2, 3, 4, 5)), 55);
    // Handles are compared, not values: reaching the item in two calls, as 3+1, 2+2 or 1+3 steps,
    // must give the identical item that one call with four signs gives.
    ItemHandle four = server.GetProp(form_, 1, 2, 3, 4);
    EXPECT_EQ(server.GetProp(four, 5), server.GetProp(form_, 1, 2, 3, 4, 5));
    EXPECT_EQ(server.GetProp(server.GetProp(form_, 1, 2, 3), 4), four);
    EXPECT_EQ(server.GetProp(server.GetProp(form_, 1, 2), 3, 4), four);
    EXPECT_EQ(server.GetProp(server.GetProp(form_, 1), 2, 3, 4), four);
}

TEST_F(PropertyServerTest, MissingStepGivesNull) {
    EXPECT_EQ(server.GetProp(nullptr, 1), nullptr);
    EXPECT_EQ(server.GetProp(nullptr, 1, 2, 3, 4, 5), nullptr);
    // Sign 9 breaks the path after 1/2. Signs 4 and 5 do exist deeper in the tree, but the search
    // must not pick them up once a step has failed.
    EXPECT_EQ(server.GetProp(form_, 1, 2, 9, 4, 5), nullptr);
    EXPECT_EQ(server.GetPropOr(form_, nullptr, 1, 2, 9, 4), nullptr);
}

TEST_F(PropertyServerTest, FallbackAnswersOnlyForTheWholePath) {
    EXPECT_EQ(server.GetPropOr(form_, other_, 1, 2), server.GetProp(form_, 1, 2))
        << "a present first path wins over the fallback's";
    EXPECT_EQ(server.GetPropOr(form_, other_, 9), nullptr);
    ItemHandle only_fallback = server.GetPropOr(nullptr, other_, 1, 2);
    EXPECT_EQ(server.GetPropInt(only_fallback), 22);
    EXPECT_EQ(server.GetPropOr(form_, other_, 1, 2, 3), server.GetProp(form_, 1, 2, 3));
    // other_ has 1/2 but nothing at 3 below it, so its partial match counts for nothing and the
    // answer is the item form_ has for the whole path.
    EXPECT_EQ(server.GetPropOr(other_, form_, 1, 2, 3, 4), server.GetProp(form_, 1, 2, 3, 4))
        << "the fallback is never mixed into the middle of a path";
}

TEST_F(PropertyServerTest, TypedReadersGiveStoredValuesOrDefaults) {
    EXPECT_EQ(server.GetPropInt(server.GetProp(form_, 10)), -7);
    // The stored -7 wins over the default 3; the line after it gets 3 because no item has sign 99.
    EXPECT_EQ(server.GetPropInt(server.GetProp(form_, 10), 3), -7);
    EXPECT_EQ(server.GetPropInt(server.GetProp(form_, 99), 3), 3);
    EXPECT_TRUE(server.GetPropBoo(server.GetProp(form_, 11)));
    EXPECT_TRUE(server.GetPropBoo(server.GetProp(form_, 99), true));
    EXPECT_FALSE(server.GetPropBoo(server.GetProp(form_, 99), false));
    EXPECT_EQ(server.GetPropChar(server.GetProp(form_, 14)), 'q');
    EXPECT_EQ(server.GetPropChar(server.GetProp(form_, 99), 'd'), 'd');
    // Item 14 holds the character q, so reading it as an integer gives its code, 113, and not the
    // default 0.
    EXPECT_EQ(server.GetPropInt(server.GetProp(form_, 14), 0), 'q')
        << "an item of another kind is read as the store reads it";
}

TEST_F(PropertyServerTest, StringsAreNewUtf16Copies) {
    const WideText text = server.GetPropStr(server.GetProp(form_, 12));
    EXPECT_EQ(std::u16string(text.get()), u"Grüße");

    // An empty text is still a present item, so the result is a string of just its terminator. The
    // ASSERT ends the test before empty[0] could be read through null.
    const WideText empty = server.GetPropStr(server.GetProp(form_, 13));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], 0);
}

// The default comes back as the very pointer given, so the caller keeps owning it; a present
// item, even an empty one, gives a new copy whatever the default.
TEST_F(PropertyServerTest, DefaultedStringGivesTheDefaultItselfOnlyForAnAbsentItem) {
    static const char16_t fallback[] = u"none";
    const struct {
        const char* why;
        ItemHandle item;
        const char16_t* default_text;
        const char16_t* expected;
    } cases[] = {
        {"absent item", server.GetProp(form_, 99), fallback, fallback},
        {"absent item, null default", server.GetProp(form_, 99), nullptr, nullptr},
        {"present item", server.GetProp(form_, 12), fallback, u"Grüße"},
        {"empty item", server.GetProp(form_, 13), fallback, u""},
        {"present item, null default", server.GetProp(form_, 12), nullptr, u"Grüße"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PropertyText text = server.GetPropStr(c.item, c.default_text);
        // Rows without an item stop here: their result must be the default pointer itself, which
        // may be null, and a std::u16string cannot be made from null.
        if (c.item == nullptr) {
            EXPECT_EQ(text.get(), c.default_text);
            continue;
        }
        ASSERT_NE(text.get(), nullptr);
        EXPECT_NE(text.get(), c.default_text) << "a copy, not the default";
        EXPECT_EQ(std::u16string(text.get()), c.expected);
    }
}

}  // namespace
