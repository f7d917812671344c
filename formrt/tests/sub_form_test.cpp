/*
 * Checks forms shown inside other forms: tab controls and sub-windows whose pages are forms, and
 * panels that hold a single one. A test writes the outer form, gives its container the form
 * numbers or its panel one number, and calls show_gadget; pages that should be found are written
 * with page_form and registered before that, because the lookup by class and number happens while
 * the outer form opens. The edit on a page tells which object it is bound to: "Ann" is the text of
 * the fixture's gadget, "Zoe" that of its partner.
 */
#include "control_fixture.h"

#include "loomrun/forms/FormsContainerControl.h"
#include "loomrun/forms/WidgetsPanel.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <commctrl.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr PropertySign button_sign = 1;
constexpr PropertySign string_edit_sign = 8;
constexpr PropertySign tabs_sign = 20;
constexpr PropertySign sub_window_sign = 24;
constexpr PropertySign panel_widget_sign = 28;

class SubForms : public ControlTest {
protected:
    // A form of GADGET showing its text in an edit, titled as given.
    void page_form(int32_t number, const char* title) {
        ItemHandle item = gadget_form(number, title);
        set_geometry(item, {0, 0, 300, 100});
        // The edit has to be the page's first widget, since page_text reads child 0.
        bind(control(item, string_edit_sign, {10, 10, 150, 22}, WS_TABSTOP | WS_BORDER), 'V', "text");
    }

    // Forms 2, 3 and 4 titled "One", "Two" and "Three", registered for the containers to find.
    void register_three_pages() {
        page_form(2, "One");
        page_form(3, "Two");
        page_form(4, "Three");
        register_base();
    }

    // A forms container of the sign showing the form numbers as its pages.
    static ItemHandle container(ItemHandle form_item, PropertySign sign, const std::vector<int32_t>& numbers) {
        ItemHandle item = control(form_item, sign, {10, 40, 380, 200}, 0);
        // The list is asked for ahead of the loop, so a container given no numbers still has one.
        ItemHandle list = ensure(group(item, VL_PAGES), VL_WIDGETS);
        for (int32_t number : numbers) set_int(vlf_add_property(list, Ordered, 1, nullptr), VL_FORM_NUMBER, number);
        return item;
    }

    static ItemHandle page_item(ItemHandle container_item, int index) {
        // Follows the path that container wrote, from the properties through the pages to their
        // list. The index counts from 0 and store positions from 1, hence the one added.
        return vlf_item_by_position(vlf_get_prop(vlf_get_prop(vlf_get_prop(container_item, VL_PROPERTIES), VL_PAGES),
                                                 VL_WIDGETS),
                                    index + 1);
    }

    // The page's binding: the gadget's partner, its class named by the signature when one is given.
    static void partner_binding(ItemHandle holder, const char* signature) {
        // The link is written even without a signature, which leaves a binding that names no
        // class; one test below depends on that.
        ItemHandle link = gadget_link(holder, VL_NEXT, 'V', "partner");
        if (signature != nullptr) vlf_add_property(link, String, VL_SIGNATURE, signature);
    }

    // The index counts the widgets of the outer form, not pages. The cast is unchecked, so the
    // caller must know that a container stands at that place.
    static CLOOMRUN_FormsContainerControl* pages_of(CLOOMRUN_Form* form, int index) {
        return static_cast<CLOOMRUN_FormsContainerControl*>(form->child(index));
    }

    // The text the page's edit shows.
    static std::string page_text(CLOOMRUN_FormsContainerControl* pages, int index) {
        return text_of(pages->page(index)->child(0)->window());
    }
};

TEST_F(SubForms, MissingPageFormIsReportedAndTheOtherPagesStay) {
    ItemHandle form_item = gadget_form(1);
    // Form 7 is not among the forms written below, so its page drops out and form 3 moves up to
    // index 1: two pages and two tabs, with no gap between them.
    container(form_item, tabs_sign, {2, 7, 3});
    page_form(2, "One");
    page_form(3, "Three");
    register_base();
    // Queued before the form is shown, because the missing page is reported while it opens.
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show_gadget(form_item);

    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Can not find form # 7 of GADGET class")));
    CLOOMRUN_FormsContainerControl* pages = pages_of(form, 0);
    ASSERT_EQ(pages->page_count(), 2);
    EXPECT_EQ(SendMessageW(pages->window(), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(page_text(pages, 0), "Ann");
    close(form);
}

TEST_F(SubForms, PageInvisibleWhenReadHasNoTabEvenWhenItsConditionTurnsTrue) {
    ItemHandle form_item = gadget_form(1);
    ItemHandle tabs = container(form_item, tabs_sign, {2, 3, 4});
    // Page index 1 is form 3, titled "Two". The gadget's flag is still false when the form opens,
    // so this page is left out.
    gadget_link(ensure(page_item(tabs, 1), VL_PAGE_VISIBLE), 1, 'V', "flag");
    register_three_pages();
    CLOOMRUN_Form* form = show_gadget(form_item);
    CLOOMRUN_FormsContainerControl* pages = pages_of(form, 0);

    std::vector<std::string> titles;
    for (int index = 0; index < SendMessageW(pages->window(), TCM_GETITEMCOUNT, 0, 0); ++index) {
        char16_t text[16] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // The tab control copies the title into this buffer. Its size of 16 includes the
        // terminator, which leaves room for titles of up to 15 units.
        item.pszText = text;
        item.cchTextMax = 16;
        SendMessageW(pages->window(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        titles.push_back(utf8(text));
    }
    EXPECT_THAT(titles, ElementsAre("One", "Three"));
    gadget.flag = true;
    // The condition counts when the container is built; turning it true afterwards and refreshing
    // adds no page.
    form->UpdateFromHost(nullptr);
    EXPECT_EQ(pages->page_count(), 2);
    close(form);
}

TEST_F(SubForms, ChosenTabReachesTheHostAndTheHostsIndexComesBack) {
    register_three_pages();
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "selection bound" : "no selection binding");
        ItemHandle form_item = gadget_form();
        // The tabs get the id 101: the pages' own widgets count from 100.
        control(form_item, button_sign, {10, 250, 80, 24}, BS_PUSHBUTTON, "Go");
        ItemHandle tabs = container(form_item, tabs_sign, {2, 3, 4});
        if (bound) gadget_link(ensure(group(tabs, VL_PAGES), VL_SELECTION), VL_NEXT, 'V', "choice");
        gadget.choice = 0;
        CLOOMRUN_Form* form = show_gadget(form_item);
        // The button is child 0, so the tabs are child 1.
        CLOOMRUN_FormsContainerControl* pages = pages_of(form, 1);

        win32::user::pick("#101", "Three");
        win32::user::pump();
        EXPECT_EQ(pages->current_page(), 2);
        // "Three" is the third page, index 2. With a binding that index is written to the gadget;
        // without one the page changes just the same and the gadget keeps its 0.
        EXPECT_EQ(gadget.choice, bound ? 2 : 0);
        EXPECT_FALSE(IsWindowVisible(pages->page(0)->window()));

        gadget.choice = 0;
        form->UpdateFromHost(nullptr);
        // Now the other way round: a bound container follows the gadget's 0 back to the first
        // page, while an unbound one has nothing to read and stays at 2.
        EXPECT_EQ(pages->current_page(), bound ? 0 : 2);
        // The tab control keeps a selection of its own, which has to move along or the marked tab
        // would not match the shown page.
        EXPECT_EQ(SendMessageW(pages->window(), TCM_GETCURSEL, 0, 0), bound ? 0 : 2);
        close(form);
    }
}

TEST_F(SubForms, SelectingOutsideThePagesHidesTheShownOneAndTheSameIndexKeepsTheFocus) {
    ItemHandle form_item = gadget_form(1);
    container(form_item, sub_window_sign, {2, 3, 4});
    ItemHandle edit = control(form_item, string_edit_sign, {10, 250, 100, 22}, WS_TABSTOP);
    bind(edit, 'V', "text");
    register_three_pages();
    CLOOMRUN_Form* form = show_gadget(form_item);
    CLOOMRUN_FormsContainerControl* pages = pages_of(form, 0);
    ASSERT_EQ(pages->current_page(), 0) << "a sub-window shows its first page at once";
    RECT place{};
    GetWindowRect(pages->page(0)->window(), &place);
    POINT origin{place.left, place.top};
    // A sub-window has no tabs to leave room for, so its page begins at the very corner of the
    // client area.
    ScreenToClient(pages->window(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);

    const HWND elsewhere = form->child(1)->window();
    SetFocus(elsewhere);
    // Page 0 is already shown, so choosing it again must not pull the focus away from the edit
    // outside the container.
    pages->SelectPage(0);
    EXPECT_EQ(GetFocus(), elsewhere);

    // The pages are 0 to 2, so 5 matches none. The shown page is hidden, yet current_page still
    // answers 0: the index alone does not tell whether a page is visible.
    pages->SelectPage(5);
    EXPECT_EQ(pages->current_page(), 0);
    EXPECT_FALSE(IsWindowVisible(pages->page(0)->window()));
    close(form);
}

TEST_F(SubForms, SideOptionPlacesTheTabsWhenWrittenExactly) {
    struct Case {
        const char* option;
        DWORD bits;
    };
    // The option is compared with its case, so "side=Left" has no more effect than no option at
    // all.
    const Case cases[] = {{"side=bottom", 0x2}, {"side=right", 0x282}, {"side=left", 0x280},
                          {"side=Left", 0},     {"side=top", 0},       {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option != nullptr ? c.option : "no option");
        ItemHandle form_item = gadget_form();
        ItemHandle tabs = container(form_item, tabs_sign, {});
        if (c.option != nullptr) vlf_add_property(dynamic_item(tabs), String, VL_OPTIONS, c.option);
        CLOOMRUN_Form* form = show_gadget(form_item);
        const auto style = static_cast<DWORD>(GetWindowLongW(form->child(0)->window(), GWL_STYLE));
        // The mask joins the bits of the whole table, so a bit that should be off is noticed as
        // well as one that is missing.
        EXPECT_EQ(style & 0x282, c.bits);
        // Both focus styles are masked, which shows that the first is set and the second is not,
        // whichever side was chosen.
        EXPECT_EQ(style & (TCS_FOCUSNEVER | TCS_FOCUSONBUTTONDOWN), static_cast<DWORD>(TCS_FOCUSNEVER));
        close(form);
    }
}

TEST_F(SubForms, PageSignatureNamesItsClassAndAPanelTakesItAsWritten) {
    struct Case {
        PropertySign sign;
        const char* signature;
        const char* box;  // null: the partner's form shows
    };
    // A tab page takes the class out of the signature: "()LGADGET;" and "LGADGET;" both give
    // GADGET, and a bare GADGET stays as it is. "L;" leaves an empty name, hence the two spaces in
    // the box text, and "(" is kept whole. A panel looks up the text unchanged, so "LGADGET;"
    // finds no form there.
    const Case cases[] = {
        {tabs_sign, "LGADGET;", nullptr},
        {tabs_sign, "()LGADGET;", nullptr},
        {tabs_sign, "GADGET", nullptr},
        {tabs_sign, "L;", "Can not find form # 2 of  class"},
        {tabs_sign, "(", "Can not find form # 2 of ( class"},
        {panel_widget_sign, "GADGET", nullptr},
        {panel_widget_sign, "LGADGET;", "Can not find form #2 of LGADGET; class"},
    };
    page_form(2, "Partner");
    register_base();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sign) + " " + c.signature);
        ItemHandle form_item = gadget_form();
        ItemHandle holder;
        // The binding belongs to the page's entry in a tab container, but to the widget item
        // itself in a panel, which also carries the form number.
        if (c.sign == tabs_sign) {
            holder = page_item(container(form_item, tabs_sign, {2}), 0);
        } else {
            holder = control(form_item, panel_widget_sign, {10, 40, 300, 100}, 0);
            set_int(holder, VL_FORM_NUMBER, 2);
        }
        partner_binding(holder, c.signature);
        // Boxes pile up over the rounds of the loop, so the count taken before the form opens
        // marks where those of this round begin.
        const std::size_t boxes = win32::user::boxes().size();
        if (c.box != nullptr) win32::user::answer_box("NO");
        CLOOMRUN_Form* form = show_gadget(form_item);

        if (c.box != nullptr) {
            EXPECT_THAT(box_texts(boxes), ElementsAre(StartsWith(c.box)));
        } else if (c.sign == tabs_sign) {
            // "Zoe" proves that the page was bound through the partner link; bound to the gadget
            // itself it would show "Ann".
            EXPECT_EQ(page_text(pages_of(form, 0), 0), "Zoe");
        } else {
            auto* panel = static_cast<CLOOMRUN_WidgetsPanel*>(form->child(0));
            EXPECT_EQ(text_of(panel->child(0)->window()), "Zoe");
        }
        close(form);
    }
}

TEST_F(SubForms, BindingWithoutClassNameIsReportedAndTheOtherWidgetsOpen) {
    for (const PropertySign sign : {tabs_sign, panel_widget_sign}) {
        ItemHandle form_item = gadget_form();
        ItemHandle holder = sign == tabs_sign ? page_item(container(form_item, tabs_sign, {2}), 0)
                                              : control(form_item, panel_widget_sign, {10, 40, 300, 100}, 0);
        partner_binding(holder, nullptr);
        control(form_item, button_sign, {10, 250, 80, 24}, BS_PUSHBUTTON, "Go");
        page_form(static_cast<int32_t>(sign == tabs_sign ? 2 : 3), "Partner");
        win32::user::answer_box("OK");
        const std::size_t boxes = win32::user::boxes().size();
        CLOOMRUN_Form* form = show_gadget(form_item);

        EXPECT_THAT(box_texts(boxes), ElementsAre("Missed class name")) << sign;
        // The failed widget keeps its place among the children but has no window, so the button
        // after it is still child 1.
        EXPECT_EQ(form->child(0)->window(), nullptr);
        EXPECT_TRUE(IsWindowVisible(form->child(1)->window()));
        close(form);
    }
}

// The fixture finds every global reference released once: none held, none released twice.
TEST_F(SubForms, PanelWidgetWhoseFormIsMissingStaysEmpty) {
    ItemHandle form_item = gadget_form();
    set_int(control(form_item, panel_widget_sign, {10, 40, 300, 100}, 0), VL_FORM_NUMBER, 9);
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show_gadget(form_item);

    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Can not find form #9 of GADGET class")));
    // The panel itself exists, it merely has no children.
    EXPECT_EQ(static_cast<CLOOMRUN_WidgetsPanel*>(form->child(0))->child_count(), 0);
    // A change of object also reaches a panel that holds no form, and must pass without one.
    form->SetHostObject(corerun::handle_of(partner));
    close(form);
}

TEST_F(SubForms, PageIsReboundToTheChainOverTheNewObject) {
    ItemHandle form_item = gadget_form(1);
    partner_binding(page_item(container(form_item, sub_window_sign, {2}), 0), "LGADGET;");
    page_form(2, "Partner");
    register_base();
    // Both objects are declared ahead of the form because it refers to them until it is closed.
    Gadget other;
    Gadget other_partner;
    other_partner.text = "Ida";
    other.partner = &other_partner;
    CLOOMRUN_Form* form = show_gadget(form_item);
    CLOOMRUN_FormsContainerControl* pages = pages_of(form, 0);
    EXPECT_EQ(page_text(pages, 0), "Zoe");

    // The page shows the partner of the form's object and not that object itself, so the link has
    // to be followed again: from other to other_partner, whose text is "Ida". Keeping the partner
    // found at opening would still show "Zoe".
    form->SetHostObject(corerun::handle_of(other));
    form->UpdateFromHost(nullptr);
    EXPECT_EQ(page_text(pages, 0), "Ida");
    close(form);
}

}  // namespace
