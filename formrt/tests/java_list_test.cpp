/*
 * Shows list, tree and list view controls bound to a demo.Basket object in the JVM, and compares
 * the object's fields with what the controls hold. A test describes a form as items in a base,
 * show() builds and opens it, scripted clicks and keys change it, and close() takes it down. The
 * Java side is read back through field(), marks() and row_name(). As the teardown requires a quiet
 * JVM, a wrong table call fails a test even when the values are right.
 */
#include "base_writing.h"
#include "java_host.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "testing/scripted_user.h"
#include "testing/temp_folder.h"
#include "text/utf.h"

#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr PropertySign tree_view_sign = 12;
constexpr PropertySign list_box_sign = 13;
constexpr PropertySign list_view_sign = 15;
constexpr const char* basket_class = "demo/Basket";

// Forms of demo.Basket shown for a basket of the JVM, whose checks of every call must stay quiet.
class JavaLists : public ScriptedUser, public BaseWriting {
protected:
    void SetUp() override {
        InitCommonControls();
        // Helpers such as field() and row() return a new local reference at each call and never
        // delete it; the frame collects them until TearDown.
        ASSERT_EQ(env->PushLocalFrame(256), 0);
        basket_type = env->FindClass(basket_class);
        ASSERT_NE(basket_type, nullptr);
        basket = env->NewObject(basket_type, env->GetMethodID(basket_type, "<init>", "()V"));
        base = vlf_new_base("baskets", 0);
        loomrun_clear_exception();
    }

    void TearDown() override {
        vlf_close_base(base);
        loomrun_clear_exception();
        env->PopLocalFrame(nullptr);
        // The output is judged last, so that complaints from the clearing and the pop count as
        // well.
        EXPECT_THAT(jvm_complaints(capture.finish()), IsEmpty());
    }

    ItemHandle form() {
        // A test may put several forms into the same base, so each gets a number of its own,
        // starting at 1.
        ItemHandle item = vlf_add_form(base, basket_class, ++form_number_, "Basket");
        set_geometry(item, {10, 10, 400, 300});
        set_common(item, WS_CAPTION | WS_SYSMENU);
        set_int(ensure(ensure(item, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND,
                static_cast<int32_t>(FormKind::popup));
        return item;
    }

    // A Java link with its signature.
    static ItemHandle java_link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                                const char* signature, const char* class_name = basket_class) {
        ItemHandle made = link(holder, sign, kind, feature, class_name);
        vlf_add_property(made, String, VL_SIGNATURE, signature);
        return made;
    }

    static ItemHandle widget(ItemHandle form_item, PropertySign sign, int32_t style, const char* feature,
                             const char* signature) {
        ItemHandle item = add_widget_item(form_item, sign, {10, 10, 200, 150}, WS_TABSTOP | WS_BORDER | style);
        java_link(ensure(item, VL_VALUE), VL_NEXT, 'V', feature, signature);
        return item;
    }

    CLOOMRUN_Form* show(ItemHandle form_item) const {
        auto made = std::make_unique<CLOOMRUN_Form>(env, form_item, basket, basket_class, 1);
        // DisplayModeless takes over ownership, so the plain pointer is fetched before the move;
        // it serves the test until close().
        CLOOMRUN_Form* shown = made.get();
        CLOOMRUN_Form::DisplayModeless(std::move(made));
        return shown;
    }

    static void close(CLOOMRUN_Form* form) {
        // The window goes first, so that the form is already closed when DeleteClosedForms runs;
        // the pointer must not be used afterwards.
        DestroyWindow(form->window());
        CLOOMRUN_Form::DeleteClosedForms();
    }

    jobject field(const char* name, const char* signature) const {
        return env->GetObjectField(basket, env->GetFieldID(basket_type, name, signature));
    }

    void set_marks(const std::vector<jint>& values) const {
        // An empty list gives an int array of length 0 and not null, so marks() can ask for its
        // length.
        const jintArray marks = env->NewIntArray(static_cast<jsize>(values.size()));
        env->SetIntArrayRegion(marks, 0, static_cast<jsize>(values.size()), values.data());
        env->SetObjectField(basket, env->GetFieldID(basket_type, "marks", "[I"), marks);
    }

    // The field is fetched anew at each call, because the runtime may have put another array into
    // it.
    std::vector<jint> marks() const {
        const auto array = static_cast<jintArray>(field("marks", "[I"));
        std::vector<jint> values(static_cast<std::size_t>(env->GetArrayLength(array)));
        env->GetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        return values;
    }

    jobject row(int index) const {
        return env->GetObjectArrayElement(static_cast<jobjectArray>(field("rows", "[Ldemo/Basket$Row;")), index);
    }

    std::string row_name(int index) const {
        const jobject item = row(index);
        const auto name = static_cast<jstring>(
            env->GetObjectField(item, env->GetFieldID(env->GetObjectClass(item), "name", "Ljava/lang/String;")));
        // A marker keeps a null name apart from an empty one, a difference the cell test depends
        // on.
        if (name == nullptr) return "<null>";
        const char* text = env->GetStringUTFChars(name, nullptr);
        // The characters are lent by the JVM until the release below, so they are copied first.
        std::string copy = text;
        env->ReleaseStringUTFChars(name, text);
        return copy;
    }

    TempFolder folder;
    OutputCapture capture{folder.path("jvm.out")};
    JNIEnv* env = JavaHost::env();
    FormBaseHandle base = nullptr;
    jclass basket_type = nullptr;
    jobject basket = nullptr;

private:
    int32_t form_number_ = 0;
};

// A Java host's indices count from 0; its array of selected indices is filled in place while
// its length fits, and replaced by a new int[] when the count of selected items differs.
TEST_F(JavaLists, SeveralSelectedItemsGoIntoAnIntArrayOfTheirCount) {
    struct Case {
        std::vector<jint> marks;
        std::vector<jint> shown;
        bool replaced;
    };
    // With {0, 1} both items exist, two are selected and the array of length 2 stays. With {0, 5}
    // no item has index 5, so one is selected and an array of length 1 replaces the one of length
    // 2. With {} the count 0 matches the length 0 and the array stays.
    for (const Case& c : {Case{{0, 1}, {0, 1}, false}, Case{{0, 5}, {0}, true}, Case{{}, {}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.marks));
        set_marks(c.marks);
        // This reference keeps the first array reachable, so that it can be compared with whatever
        // the field holds after the form is shown.
        const jobject before = field("marks", "[I");
        ItemHandle form_item = form();
        ItemHandle box = widget(form_item, list_box_sign, LBS_MULTIPLESEL | LBS_NOTIFY, "sizes", "[Ljava/lang/String;");
        java_link(ensure(ensure(ensure(box, VL_PROPERTIES), VL_LIST_BOX), VL_SELECTION_INDEX), VL_NEXT, 'V', "marks",
                  "[I");
        CLOOMRUN_Form* shown = show(form_item);
        EXPECT_EQ(marks(), c.shown);
        EXPECT_EQ(!env->IsSameObject(field("marks", "[I"), before), c.replaced);

        // The box allows several selections, so picking L adds index 2 to those present: {0, 1}
        // becomes {0, 1, 2}, {0} becomes {0, 2}, and {} becomes {2}.
        win32::user::pick("#100", "L");
        win32::user::pump();
        std::vector<jint> more = c.shown;
        more.push_back(2);
        EXPECT_EQ(marks(), more);
        close(shown);
    }
}

TEST_F(JavaLists, TreeItemsCountFromZeroAndItemsWithoutTextAreLeftOut) {
    ItemHandle form_item = form();
    ItemHandle tree = widget(form_item, tree_view_sign, 0, "root", "Ldemo/Twig;");
    java_link(ensure(ensure(ensure(tree, VL_PROPERTIES), VL_TREE_VIEW), VL_SELECTED_ITEM), VL_NEXT, 'V', "chosen",
              "Lox/vl/TreeItem;");
    CLOOMRUN_Form* shown = show(form_item);
    const HWND window = shown->child(0)->window();
    EXPECT_EQ(SendMessageW(window, TVM_GETCOUNT, 0, 0), 2) << "Fruit and Veg; the nameless item and its child are left out";
    const jobject root = field("root", "Ldemo/Twig;");
    const auto asked = static_cast<jstring>(
        env->CallObjectMethod(root, env->GetMethodID(env->GetObjectClass(root), "asked", "()Ljava/lang/String;")));
    // A failed call would leave an exception pending, and the string functions below must not be
    // called with one.
    ASSERT_FALSE(env->ExceptionCheck());
    const char* text = env->GetStringUTFChars(asked, nullptr);
    // The host is asked for three children, counted from 0, though the tree shows two entries: the
    // nameless one is fetched before it is left out.
    EXPECT_EQ(std::string(text), "[0, 1, 2]");
    env->ReleaseStringUTFChars(asked, text);
    close(shown);
}

// A string the host holds as null stays null when the cell is left empty.
TEST_F(JavaLists, StringCellsTakeNullAsNothingAndChoicesByTheirText) {
    ItemHandle form_item = form();
    ItemHandle view = widget(form_item, list_view_sign, LVS_REPORT, "rows", "[Ldemo/Basket$Row;");
    ItemHandle columns = ensure(ensure(ensure(view, VL_PROPERTIES), VL_LIST_VIEW), VL_COLUMNS);
    ItemHandle qty = java_link(columns, 1, 'V', "qty", "I", "demo/Basket$Row");
    vlf_add_property(qty, String, VL_COLUMN_SIGNATURE, "I");
    set_int(qty, VL_WIDTH, 60);
    // Both passes add a column for the same field: after qty as sub-item 0, sub-item 1 edits the
    // name as plain text and sub-item 2 offers choices.
    for (const bool choices : {false, true}) {
        ItemHandle name = java_link(columns, 1, 'V', "name", "Ljava/lang/String;", "demo/Basket$Row");
        vlf_add_property(name, String, VL_COLUMN_SIGNATURE, "Ljava/lang/String;");
        set_int(name, VL_WIDTH, 60);
        literal(ensure(ensure(name, VL_PROPERTIES), VL_ENABLED), VL_NEXT, Boolean, "1");
        if (!choices) continue;
        java_link(ensure(name, VL_CHOICE_SOURCE), VL_NEXT, 'V', "choices", "[Ljava/lang/String;");
        // The format changes how a choice looks, not what is stored: red is listed as [red].
        literal(ensure(name, VL_COLUMN_FORMAT), VL_NEXT, String, "[%s]");
    }
    CLOOMRUN_Form* shown = show(form_item);
    auto* list = dynamic_cast<CLOOMRUN_ListViewControl*>(shown->child(0));

    // The row is found by its cell text 6, and the same row is read back below as row 1.
    win32::user::dblclick_cell("#100", "6", 1);
    win32::user::pump();
    EXPECT_NE(list->editor(), nullptr);
    // Losing the focus ends the edit. Nothing was typed, so the null must not turn into an empty
    // string.
    SetFocus(nullptr);
    EXPECT_EQ(row_name(1), "<null>");

    win32::user::dblclick_cell("#100", "6", 2);
    win32::user::pump();
    ASSERT_NE(list->editor(), nullptr);
    std::u16string first(16, u'\0');
    // The message returns the length without the closing zero, here 5 for [red], and the buffer of
    // 16 units is cut to it.
    first.resize(static_cast<std::size_t>(
        SendMessageW(list->editor()->window(), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first.data()))));
    EXPECT_EQ(text::utf16_to_utf8(first), "[red]");
    win32::user::key("Down");
    win32::user::key("Down");
    win32::user::pump();
    SetFocus(nullptr);
    // The stored name is the plain choice text, without the brackets of the column format.
    EXPECT_EQ(row_name(1), "green");
    close(shown);
}

}  // namespace
