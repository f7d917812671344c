/*
 * Runs a control that shows one of several pages, each a panel with a form of its own.
 * ReadProperties builds the list of pages without creating their windows; SelectPage creates a
 * page's window when it is first chosen and afterwards just shows or hides it. UpdateFromHost
 * takes the index from the selection binding if there is one, selects that page and refreshes it.
 * The index in current_ is shared by these steps, and CurrentPage turns it into a panel or null.
 */
#include "loomrun/forms/FormsContainerControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "interface/host_frame.h"
#include "item_children.h"
#include "widgets/widget_exceptions.h"

#include <string>

namespace {

// A JNI signature of an object type, or of a routine answering one, names the class between
// its 'L' and its ';' with '/' separators; any other text is the class name as it stands.
std::string class_of_signature(std::string text) {
    // For "()Ljava/lang/String;" the part up to the closing bracket goes first, then the L and the
    // semicolon, which leaves "java/lang/String". A text such as "(I)V" doesn't end in a semicolon
    // and comes back unchanged.
    if (text.empty() || text.back() != ';' || (text.front() != 'L' && text.front() != '(')) return text;
    if (const std::size_t close = text.find(')'); close != std::string::npos) text.erase(0, close + 1);
    if (!text.empty() && text.front() == 'L') text.erase(0, 1);
    if (!text.empty() && text.back() == ';') text.pop_back();
    return text;
}

}  // namespace

void CLOOMRUN_FormsContainerControl::ShowPageSelection(int) {}

bool CLOOMRUN_FormsContainerControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    ChangeExStyle(0, WS_EX_CONTROLPARENT);
    selection_binding_ = GetProp(widget_item(), VL_PROPERTIES, VL_PAGES, VL_SELECTION, VL_NEXT);
    // Reading the properties a second time must not add the same pages twice.
    pages_.clear();
    for (ItemHandle page_item : children_of(GetProp(widget_item(), VL_PROPERTIES, VL_PAGES, VL_WIDGETS))) {
        AddPage(page_item);
    }
    return true;
}

// A page whose condition fails is left out as an invisible one; a missing form is reported and
// the page left out, while the following pages are still read.
void CLOOMRUN_FormsContainerControl::AddPage(ItemHandle page_item) {
    bool visible = true;
    try {
        visible = EvaluateConditionItems(GetProp(page_item, VL_PAGE_VISIBLE));
    } catch (const CWidgetException&) {
        visible = false;
    }
    // Also needed when no C++ exception was thrown, so that an exception left pending in the host
    // does not disturb the calls below.
    loomrun_clear_exception();
    if (!visible) return;
    const int number = GetPropInt(GetProp(page_item, VL_FORM_NUMBER), 0);
    const HostFrame frame(host_table());
    jobject object = host_object();
    // A page without a binding shows the control's own object, so its form is looked up under the
    // container's class name, or under an empty name when there is none.
    std::string class_name = container() != nullptr && container()->HostClassName() != nullptr
                                 ? container()->HostClassName()
                                 : "";
    if (ItemHandle binding = GetProp(page_item, VL_NEXT)) {
        object = loomrun_get_eif_reference_value(host_table(), host_object(), binding).l;
        // A failed read does not drop the page: its form is found through the class the binding
        // names, not through the object.
        loomrun_clear_exception();
        class_name = class_of_signature(bound_class_name(binding));
    }
    // Forms are registered by class and number together, so the class name must be settled before
    // this point.
    ItemHandle form = find_registered_form(class_name.c_str(), number);
    if (form == nullptr) {
        const std::string message = "Can not find form # " + std::to_string(number) + " of " + class_name + " class";
        form_assertion(host_table(), message.c_str());
        return;
    }
    pages_.push_back(std::make_unique<CLOOMRUN_WidgetsPanel>(host_table(), form, object, class_name.c_str(), number,
                                                             container(), page_item, this));
}

CLOOMRUN_WidgetsPanel* CLOOMRUN_FormsContainerControl::CurrentPage() const {
    // The test covers both the state before a selection and an index left over from a longer list
    // of pages.
    return current_ >= 0 && current_ < page_count() ? page(current_) : nullptr;
}

void CLOOMRUN_FormsContainerControl::SelectPage(int index) {
    const int previous = current_;
    // Taken before current_ changes, so the old page can still be hidden at the end.
    CLOOMRUN_WidgetsPanel* shown = CurrentPage();
    if (index < 0 || index >= page_count()) {
        // An index out of range hides the shown page but leaves current_ alone, so a later update
        // without a selection binding brings the same page back.
        if (shown != nullptr && shown->window() != nullptr) ShowWindow(shown->window(), SW_HIDE);
        return;
    }
    current_ = index;
    ShowPageSelection(index);
    CLOOMRUN_WidgetsPanel* selected = page(index);
    if (selected->created()) {
        if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->ReattachChildren();
        // A page that has no object to show stays hidden, even though it is the selected one.
        ShowWindow(selected->window(), selected->host_object() != nullptr ? SW_SHOW : SW_HIDE);
    } else {
        // Set before the properties are read, so a page whose reading fails is not built again at
        // the next selection.
        selected->set_created();
        if (!selected->ReadProperties()) {
            form_assertion(host_table(), "Error getting tab properties");
            return;
        }
        // The origin has to be known before Create places the window.
        selected->set_origin(page_x_, page_y_);
        selected->Create(window(), 0);
        selected->OnShow();
    }
    // The focus moves on a real change of page alone. UpdateFromHost selects the current page
    // again at each refresh, and that must not take the focus from the field the user is in.
    if (selected->child_count() > 0 && index != previous && selected->child(0)->window() != nullptr) {
        SetFocus(selected->child(0)->window());
    }
    // The old page is hidden last, when the new one is already in place and the focus could move
    // to it.
    if (shown != nullptr && shown != selected && shown->window() != nullptr) ShowWindow(shown->window(), SW_HIDE);
}

bool CLOOMRUN_FormsContainerControl::UpdateFromHost(CLOOMRUN_AbstractWidget* cause) {
    // Before any selection the first page is taken, which is how it gets created when no binding
    // names another.
    int index = current_ >= 0 ? current_ : 0;
    if (selection_binding_ != nullptr) {
        index = loomrun_get_integer(host_table(), host_object(), selection_binding_);
        check_widget_exception(this, window_class(), u"SubWindow or Tab Control Exception (update - selected index)");
    }
    SelectPage(index);
    CLOOMRUN_WidgetsPanel* shown = CurrentPage();
    // A page without an object was hidden by SelectPage and has nothing to read.
    if (shown != nullptr && shown->host_object() != nullptr) shown->UpdateFromHost(cause);
    return true;
}

bool CLOOMRUN_FormsContainerControl::UpdateForObject(jobject object, bool force) {
    // Hidden pages are passed over; they catch up when UpdateFromHost next selects them.
    CLOOMRUN_WidgetsPanel* shown = CurrentPage();
    return shown != nullptr && shown->UpdateForObject(object, force);
}

void CLOOMRUN_FormsContainerControl::SetHostObject(HostObject object) {
    CLOOMRUN_StaticControl::SetHostObject(object);
    // Pages whose windows do not exist yet are told as well, since they are created later from
    // what they hold.
    for (const auto& each : pages_) each->SetHostObject(object);
}

int CLOOMRUN_FormsContainerControl::IndexOfChild(CLOOMRUN_AbstractWidget* child) {
    for (int index = 0; index < page_count(); ++index) {
        if (page(index) == child) return index + 1;
    }
    return 0;
}
