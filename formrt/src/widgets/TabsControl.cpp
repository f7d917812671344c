/*
 * Hosts form pages behind a Windows tab control. Create adds a tab for each page, works out where
 * pages stand and shows the current one. When the user picks another tab, OnNotify writes its
 * index to the host, switches the page and then updates the form.
 */
#include "loomrun/widgets/TabsControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/widget_failures.h"

#include "forms/form_assertions.h"

#include <commctrl.h>

#include <cstring>

namespace {

struct Side {
    const char* name;
    DWORD style;
};

constexpr Side sides[] = {
    {"bottom", TCS_BOTTOM},
    {"right", TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE},
    {"left", TCS_VERTICAL | TCS_MULTILINE},
};

DWORD side_style(const char* side) {
    // No side, or a name not in the table such as "top", gives 0, which leaves the tabs on top.
    if (side == nullptr) return 0;
    for (const Side& each : sides) {
        if (std::strcmp(side, each.name) == 0) return each.style;
    }
    return 0;
}

}  // namespace

CLOOMRUN_TabsControl::CLOOMRUN_TabsControl(JNIEnv* host_table) : CLOOMRUN_FormsContainerControl(host_table) {
    set_window_class(u"SysTabControl32");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_TabsControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_TabsControl>(host_table);
}

const char16_t* CLOOMRUN_TabsControl::GetTypeName() { return u"Tab"; }

// The tabs never take the focus: the keys stay with the page's widgets.
bool CLOOMRUN_TabsControl::ReadProperties() {
    if (!CLOOMRUN_FormsContainerControl::ReadProperties()) return false;
    const Utf8Text side(GetOption("side"));
    ChangeStyle(0, side_style(side.get()));
    ChangeStyle(TCS_FOCUSONBUTTONDOWN, TCS_FOCUSNEVER);
    return true;
}

// Pages stand in the display area the tabs leave.
bool CLOOMRUN_TabsControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    for (int index = 0; index < page_count(); ++index) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char16_t*>(page(index)->GetTitle());
        // The message returns -1 on failure; the loop reports it and goes on with the next page.
        if (SendMessageW(window(), TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) < 0) {
            form_assertion(host_table(), "Cannot insert new tab page");
        }
    }
    RECT area{0, 0, width(), height()};
    // FALSE turns the window's rectangle into the display area. It is asked after the tabs are in,
    // because their rows decide how much room is left.
    SendMessageW(window(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    page_x_ = area.left;
    page_y_ = area.top;
    SelectPage(static_cast<int>(SendMessageW(window(), TCM_GETCURSEL, 0, 0)));
    return true;
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not lead back into OnNotify.
void CLOOMRUN_TabsControl::ShowPageSelection(int index) { SendMessageW(window(), TCM_SETCURSEL, index, 0); }

// The page is switched even when the host refuses the index.
LRESULT CLOOMRUN_TabsControl::OnNotify(WPARAM, NMHDR* header) {
    if (header == nullptr || header->code != TCN_SELCHANGE) return 0;
    CLOOMRUN_Form* form = GetForm();
    const HWND form_window = form != nullptr ? form->window() : nullptr;
    // Drawing in the form is held back until the page and the form's values have both changed.
    LockWindowUpdate(form_window);
    const auto index = static_cast<int>(SendMessageW(window(), TCM_GETCURSEL, 0, 0));
    if (selection_binding_ != nullptr) {
        loomrun_set_integer(host_table(), host_object(), selection_binding_, index);
        check_widget_exception(this, window_class(), u"Tab Control Exception (update selected index)");
    }
    SelectPage(index);
    // The form is updated after the index is stored, so its widgets read the new selection.
    if (form != nullptr) form->UpdateFromHost(this);
    LockWindowUpdate(nullptr);
    // The whole form is redrawn, since drawing was locked during the switch.
    InvalidateRect(form_window, nullptr, TRUE);
    return 0;
}
