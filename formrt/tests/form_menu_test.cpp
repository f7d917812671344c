/*
 * Builds forms from a tree of property items and checks the real Win32 menu bar and accelerator
 * table that come out of it. Each test lays out the tree and sets the host's values first, then
 * shows the form, since the bar is made and first refreshed while the form is being shown. The
 * results are read back with menu and accelerator calls, or by running a command number. Input for
 * a modal form is queued beforehand, because the modal call doesn't return until the form has
 * closed.
 */
#include "form_fixture.h"

#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/VLMenu.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

class FormMenu : public FormTest {
protected:
    static std::string text_at(HMENU menu, int position) {
        // The buffer starts zeroed, so a position without text reads as an empty string; longer
        // texts are cut at 63 characters.
        char16_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
        return text::utf16_to_utf8(text);
    }

    static bool has_state(HMENU menu, int position, UINT state) {
        // Demands all bits of the state at once. For a position that doesn't exist GetMenuState
        // returns all bits set, which would pass here, so the position has to exist for the answer
        // to mean anything.
        return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & state) == state;
    }

    static ItemHandle condition_list(ItemHandle entry, PropertySign sign) { return ensure(entry, sign); }
};

// A hidden entry takes up no position in the bar. "Shown" is second in the tree but at position 0
// in the bar; a refresh that used the tree's index would put its check mark on "Last".
TEST_F(FormMenu, HiddenFirstEntryLeavesTheSecondAtPositionZeroForRefresh) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle menu = ensure(item, VL_MENU);
    menu_entry(menu, "Hidden", VL_MENU_HIDDEN);
    link(condition_list(menu_entry(menu, "Shown"), VL_MENU_CHECKED), 1, 'V', "ready");
    menu_entry(menu, "Last");
    order.ready = true;
    CLOOMRUN_Form* form = show(item);

    const HMENU bar = GetMenu(form->window());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(text_at(bar, 0), "Shown");
    EXPECT_TRUE(has_state(bar, 0, MF_CHECKED));
    EXPECT_EQ(text_at(bar, 1), "Last");
    EXPECT_FALSE(has_state(bar, 1, MF_CHECKED));
    close(form);
}

// Making the bar and its first refresh each report the missing flags; the entry is a plain
// string entry all the same.
TEST_F(FormMenu, EntryWithoutFlagsIsReportedAndShownAsAPlainEntry) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle menu = ensure(item, VL_MENU);
    // The entry helper gives each entry its flags, so they have to be taken away again here.
    vlf_delete_property(vlf_get_prop(menu_entry(menu, "Bare"), VL_STYLE));
    menu_entry(menu, "Last");
    // Both answers are queued before the form is shown, as both boxes come up during that call.
    win32::user::answer_box("NO");
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show(item);

    const HMENU bar = GetMenu(form->window());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(text_at(bar, 0), "Bare");
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & (MF_SEPARATOR | MF_GRAYED | MF_CHECKED), 0u);
    EXPECT_EQ(text_at(bar, 1), "Last");
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Menu entry without flags"), StartsWith("Menu entry without flags")));
    close(form);
}

// Numbers go only to entries that carry out a command: "&Open" gets 5000, "&Copy" 5001 and
// "&Empty" 5002, while "&File" and "&Edit" only open their sub-menus and use up none.
TEST_F(FormMenu, CommandEntriesAreNumberedInWalkOrderAcrossSubMenus) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle menu = ensure(item, VL_MENU);
    menu_entry(menu_entry(menu, "&File"), "&Open");
    ItemHandle copy = menu_entry(menu_entry(menu, "&Edit"), "&Copy");
    ItemHandle empty = menu_entry(menu, "&Empty");
    // Gives the entry a sub-list with nothing in it, which must not turn it into a sub-menu.
    ensure(empty, VL_WIDGETS);
    CLOOMRUN_Form* form = show(item);

    const HMENU bar = GetMenu(form->window());
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), 5000u);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 1), 0), 5001u);
    EXPECT_EQ(GetMenuItemID(bar, 2), 5002u) << "an empty sub-list is a command entry";
    EXPECT_EQ(form->menu()->Find(5001), copy);
    EXPECT_EQ(form->menu()->Find(5002), empty);
    // Numbers that belong to no entry, below and above the ones handed out, are refused and run
    // nothing.
    EXPECT_FALSE(form->menu()->Execute(4999));
    EXPECT_FALSE(form->menu()->Execute(6001));
    close(form);
}

// The value 256 is 0x100: taken whole it isn't zero, so the entry is enabled; its low byte is 0,
// so the entry is grayed.
TEST_F(FormMenu, ConditionValuesAreTestedWholeOrOnTheirLowByte) {
    struct Case {
        bool low_byte;
        bool enabled;
    };
    for (const Case& each : {Case{false, true}, Case{true, false}}) {
        ItemHandle item = add_form(each.low_byte ? 2 : 1, FormKind::popup);
        ItemHandle chain =
            link(condition_list(menu_entry(ensure(item, VL_MENU), "Entry"), VL_ENABLED), 1, 'V', "number");
        if (each.low_byte) set_bool(chain, VL_LOW_BYTE, true);
        order.number = 256;
        CLOOMRUN_Form* form = show(item);

        EXPECT_EQ(has_state(GetMenu(form->window()), 0, MF_GRAYED), !each.enabled) << "low byte " << each.low_byte;
        close(form);
    }
}

TEST_F(FormMenu, ChosenEntryRunsItsActionsAndTheMenuFollowsTheHost) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle file = menu_entry(ensure(item, VL_MENU), "&File");
    call(ensure(menu_entry(file, "&Ready"), VL_EVENTS), "make_ready");
    ItemHandle ok = menu_entry(file, "&OK");
    call(ensure(ok, VL_EVENTS), "act");
    link(condition_list(ok, VL_ENABLED), 1, 'V', "ready");
    // The raw pointer is taken before ownership moves into the modal call, because the callback
    // below needs the form while that call runs.
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    std::vector<bool> ok_enabled;
    // Looks at position 1 of "&File", which is "&OK", from inside its own action, so it sees the
    // menu as it stands after "&Ready" has changed the host.
    order.on_act = [&] { ok_enabled.push_back(!has_state(GetSubMenu(GetMenu(form->window()), 0), 1, MF_GRAYED)); };
    win32::user::pick_menu("File/Ready");
    win32::user::pick_menu("File/OK");
    // Esc ends the modal loop, and with it the call gives false.
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_TRUE(order.ready);
    EXPECT_THAT(ok_enabled, ElementsAre(true));
}

TEST_F(FormMenu, WindowEntryOfAnMdiFrameListsTheChildrenUntilTheyGo) {
    ItemHandle frame_item = add_form(1, FormKind::mdi_frame, "Frame");
    ItemHandle menu = ensure(frame_item, VL_MENU);
    menu_entry(menu_entry(menu, "&File"), "&Exit");
    menu_entry(menu_entry(menu, "&Window"), "&Tile");
    ItemHandle child_item = add_form(2, FormKind::mdi_child, "Child");
    CLOOMRUN_Form* frame = show(frame_item);
    ASSERT_EQ(loomrun_mdi_frame_form(), frame);
    loomrun_set_active_form(frame);

    // For an MDI child the call comes back while the child is still open, as the count of child
    // forms below shows.
    EXPECT_TRUE(CLOOMRUN_Form::DisplayModal(make_form(child_item, second_object)));
    const HMENU window_menu = GetSubMenu(GetMenu(frame->window()), 1);
    EXPECT_EQ(text_at(GetMenu(frame->window()), 1), "&Window");
    // The child is listed at the end of the window menu, after "&Tile", so it is looked up from
    // the end.
    const int count = GetMenuItemCount(window_menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(text_at(window_menu, count - 1), "&1 Child");
    ASSERT_EQ(frame->child_form_count(), 1);
    frame->child_form(0)->Close(false);
    // The frame drops the child form while messages are handled, so the count is right only after
    // pumping.
    win32::user::pump();
    EXPECT_EQ(frame->child_form_count(), 0) << "the frame deletes a child form once its window went";
    close(frame);
    EXPECT_EQ(loomrun_mdi_frame_form(), nullptr);
}

TEST_F(FormMenu, CtrlSEntryJoinsTheBuiltInTableAsCommand114) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle entry = accelerator(item, 'S');
    call(ensure(entry, VL_EVENTS), "save");
    CLOOMRUN_Form* form = show(item);

    const HACCEL table = form->accelerators()->Table();
    // Without a buffer the call only counts the entries: the built-in abort key and the one added
    // here.
    ASSERT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 2);
    ACCEL entries[2] = {};
    CopyAcceleratorTableW(table, entries, 2);
    EXPECT_EQ(entries[0].cmd, abort_hotkey_command);
    EXPECT_EQ(entries[1].cmd, 114);
    EXPECT_EQ(entries[1].key, 'S');
    EXPECT_EQ(entries[1].fVirt, FVIRTKEY | FCONTROL);
    // The number given out is also written back into the entry's item, where it can be looked up
    // later.
    EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(entry, VL_ACCEL_COMMAND)), 114);
    EXPECT_EQ(loomrun_current_accelerators(), table);
    EXPECT_TRUE(form->accelerators()->Execute(114));
    EXPECT_EQ(order.saves, 1);
    EXPECT_FALSE(form->accelerators()->Execute(115));
    close(form);
}

}  // namespace
