/*
 * Pins down which prototype a widget server gives for a sign, and which type number a picture
 * file's name gives. The fixture's server gets its form prototype at construction and the test
 * widgets right after; the last test asks the server behind loomrun_widget_server instead.
 * Addresses are compared where identity matters, and prototypes are cloned where the class of the
 * resulting widget matters.
 */
#include "test_widgets.h"

#include "loomrun/forms/Form.h"
#include "loomrun/widgets/WidgetServer.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

class WidgetServer : public ::testing::Test {
protected:
    WidgetServer() { register_test_widgets(server); }

    std::unique_ptr<CLOOMRUN_AbstractWidget> owned_form_prototype = std::make_unique<TestStaticWidget>(nullptr);
    // Members are initialised in the order they are declared, so this pointer is taken while
    // owned_form_prototype still holds the object; the move into server leaves that one null.
    CLOOMRUN_AbstractWidget* form_prototype = owned_form_prototype.get();
    CWidgetServer server{std::move(owned_form_prototype)};
};

}  // namespace

TEST_F(WidgetServer, SignsAboveTenThousandGiveTheFormPrototype) {
    for (int32_t sign : {10001, 20000, INT_MAX}) EXPECT_EQ(server.GetPrototype(sign), form_prototype) << sign;
    // The form range starts just above this sign: 10000 is looked up like a low sign and has no
    // prototype here, while 10001 already gives the form.
    EXPECT_EQ(server.GetPrototype(10000), nullptr);
}

TEST_F(WidgetServer, SignsWithoutPrototypeGiveNull) {
    // 1, 8 and 28 do have prototypes in the runtime's server; here they give null because this
    // server holds only what the fixture registered.
    for (int32_t sign : {0, 1, 8, 28, 29, -1, INT_MIN, 9000, 9004}) EXPECT_EQ(server.GetPrototype(sign), nullptr) << sign;
}

TEST_F(WidgetServer, RegisteredPrototypesCloneTheirOwnClass) {
    struct Case {
        int32_t sign;
        const char16_t* window_class;
        const char16_t* type_name;
    };
    const Case cases[] = {{test_edit_sign, u"Edit", u"Test edit"},
                          {test_static_sign, u"Static", u"Test static"},
                          {test_dynamic_sign, u"Static", u"Test dynamic"}};
    for (const Case& c : cases) {
        CLOOMRUN_AbstractWidget* prototype = server.GetPrototype(c.sign);
        ASSERT_NE(prototype, nullptr) << c.sign;
        std::unique_ptr<CLOOMRUN_AbstractWidget> clone(prototype->Clone(nullptr));
        EXPECT_NE(clone.get(), prototype);
        // Wrapped in a string so that the characters are compared, not the two pointers.
        EXPECT_EQ(std::u16string(clone->window_class()), c.window_class) << c.sign;
        EXPECT_EQ(std::u16string(clone->GetTypeName()), c.type_name) << c.sign;
    }
}

TEST_F(WidgetServer, SecondPrototypeForASignIsRefused) {
    CLOOMRUN_AbstractWidget* first = server.GetPrototype(test_edit_sign);
    EXPECT_FALSE(server.Register(test_edit_sign, std::make_unique<TestEditWidget>(nullptr)));
    EXPECT_EQ(server.GetPrototype(test_edit_sign), first);
    // The same class goes in under a free sign, so the refusal above depends on the sign and not
    // on the class.
    EXPECT_TRUE(server.Register(9100, std::make_unique<TestEditWidget>(nullptr)));
    EXPECT_NE(server.GetPrototype(9100), nullptr);
}

TEST(PictureType, LastExtensionDecidesWhateverItsCase) {
    struct Case {
        const char* name;
        int type;
    };
    // Only the last extension counts: archive.gif.jpg gives 2 for its jpg, and archive.jpg.txt
    // gives 0. In pictures.gif/logo the dot belongs to the directory, so that name gives 0 too, as
    // does a null name.
    const Case cases[] = {{"logo.gif", 1},        {"photo.JPEG", 2},     {"photo.jpg", 2},
                          {"app.Ico", 3},         {"plain.bmp", 0},      {"archive.gif.jpg", 2},
                          {"archive.jpg.txt", 0}, {"noextension", 0},    {"pictures.gif/logo", 0},
                          {"trailing.", 0},       {nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(picture_type_of_file(c.name), c.type) << (c.name ? c.name : "<null>");
}

TEST(RuntimeWidgetServer, HoldsOnePrototypePerControlSign) {
    struct Case {
        int32_t sign;
        const char16_t* window_class;
        const char16_t* type_name;
    };
    // Signs 22 and 25 are not in the table, so this test says nothing about them.
    const Case cases[] = {
        {1, u"Button", u"Button"},
        {2, u"Static", u"Label"},
        {3, u"Button", u"Group Box"},
        {4, u"Static", u"Panel"},
        {5, u"Edit", u"Edit integer"},
        {6, u"msctls_trackbar32", u"Track bar"},
        {7, u"msctls_updown32", u"UpDown"},
        {8, u"Edit", u"Edit string"},
        {9, u"Edit", u"Edit string"},
        {10, u"Button", u"Check box"},
        {11, u"Button", u"Radio button"},
        {12, u"SysTreeView32", u"TreeView"},
        {13, u"ListBox", u"ListBox"},
        {14, u"ComboBox", u"ComboBox"},
        {15, u"SysListView32", u"ListView"},
        {16, u"Edit", u"Edit double"},
        {17, u"Edit", u"Edit double"},
        {18, u"ListBox", u"Integer ListBox"},
        {19, u"ComboBox", u"Integer ComboBox"},
        {20, u"SysTabControl32", u"Tab"},
        {21, u"msctls_progress32", u"Progress bar"},
        {23, u"SysDateTimePick32", u""},
        {24, u"Static", u"Subwindow"},
        {26, u"Button", u"Integer Check box"},
        {27, u"ComboBox", u"Integer Enum Combobox"},
        {28, u"Static", u"Page"},
    };
    CWidgetServer& server = loomrun_widget_server();
    for (const Case& c : cases) {
        CLOOMRUN_AbstractWidget* prototype = server.GetPrototype(c.sign);
        ASSERT_NE(prototype, nullptr) << c.sign;
        const std::unique_ptr<CLOOMRUN_AbstractWidget> clone(prototype->Clone(nullptr));
        EXPECT_EQ(std::u16string(clone->window_class()), c.window_class) << c.sign;
        EXPECT_EQ(std::u16string(clone->GetTypeName()), c.type_name) << c.sign;
    }
    // Signs 8 and 9 share both window class and type name, so the loop would pass even if they
    // shared one prototype; only the addresses tell them apart. The same holds for 16 and 17.
    EXPECT_NE(server.GetPrototype(8), server.GetPrototype(9));
    EXPECT_NE(server.GetPrototype(16), server.GetPrototype(17));
    // The cast gives null for a missing prototype as well as for one of another class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<CLOOMRUN_Form*>(server.GetPrototype(10001)), nullptr);
}
