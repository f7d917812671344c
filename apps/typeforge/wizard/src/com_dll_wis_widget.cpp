/*
 * Lists the coclasses of a COM DLL root and lets the user add, change or delete them before
 * generating. Adding first shows the category page as a dialog, then a coclass dialog for the
 * object made from that choice. Changing works on a shallow copy that replaces the original only
 * when accepted. selected_item is a 1-based position in the root's list.
 */
#include "wizard/com_dll_wis_widget.h"

#include "wizard/co_class_widget.h"
#include "wizard/com_category_widget.h"
#include "wizard/ews_server.h"
#include "wizard/generating_widget.h"

#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

namespace {

// Both tables are indexed by category, so their rows must stay in the order of the category
// values.
const char* const new_title_suffixes[] = {"' : New CoClass", "' : New Aggregated CoClass", "' : New Dispatched CoClass",
                                          "' : New Connectable CoClass", "' : New Control"};
const char* const change_title_suffixes[] = {"' : Change Coclass", "' : Change Coclass", "' : Change Dispatched Coclass",
                                             "' : Change Connectable Coclass", "' : Change Control"};

}  // namespace

COM_DLL_WIS_WIDGET::COM_DLL_WIS_WIDGET(EWS_SERVER& server, const std::shared_ptr<EWS_ROOT_CLASS>& root_class,
                                       WISE_WIDGET* parent_page)
    : WISE_WIDGET(server), root(std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(root_class)),
      parent_page_(parent_page) {}

bool COM_DLL_WIS_WIDGET::is_valid() {
    // The cast in the constructor leaves root null for another kind of root; this check stops
    // next() before child() uses it. An empty coclass list also blocks the step.
    return root && root->is_valid() && !root->coclasses().empty();
}

WISE_WIDGET* COM_DLL_WIS_WIDGET::child() {
    return srv().make<GENERATING_WIDGET>(srv(), root->prj(), this).get();
}

WISE_WIDGET* COM_DLL_WIS_WIDGET::parent() {
    return parent_page_;
}

void COM_DLL_WIS_WIDGET::help() {
    run_help("implemented coclasses.htm");
}

std::string COM_DLL_WIS_WIDGET::form_name() const {
    return "New project '" + root->prj().name() + "' : Implemented CoClasses";
}

corerun::Array<EWS_COCLASS*>* COM_DLL_WIS_WIDGET::coclasses() {
    return coclasses_.show(root->coclasses());
}

bool COM_DLL_WIS_WIDGET::can_change() const {
    // Guards the subtraction in change_coclass() and delete_coclass(): with three coclasses,
    // positions 1 to 3 pass and 0 does not.
    return selected_item >= 1 && selected_item <= static_cast<std::int32_t>(root->coclasses().size());
}

void COM_DLL_WIS_WIDGET::add_coclass() {
    EWS_PROJECT& prj = root->prj();
    auto category = std::make_unique<COM_CATEGORY_WIDGET>(srv(), prj, this);
    if (!category->shown(2)) return;
    // The coclass is created before its dialog is shown, so cancelling has to remove it from the
    // project again.
    const auto coclass = category->new_coclass();
    const auto dialog =
        make_coclass_dialog(srv(), coclass, "New project '" + prj.name() + new_title_suffixes[category->category]);
    if (dialog->shown(666))
        root->add_coclass(coclass);
    else
        prj.remove_class(coclass);
}

std::unique_ptr<CO_CLASS_WIDGET> COM_DLL_WIS_WIDGET::change_dialog(const std::shared_ptr<EWS_COCLASS>& copy) {
    const CoclassCategory category = copy->category();
    const std::string title = root->prj().name() + change_title_suffixes[static_cast<std::size_t>(category)];
    // Controls are built here instead of by make_coclass_dialog(), because select_own_categories()
    // needs the derived type.
    if (category != CoclassCategory::control) return make_coclass_dialog(srv(), copy, title);
    // The category says the copy is a control, so the cast holds.
    auto dialog =
        std::make_unique<CO_CLASS_CONTROL_WIDGET>(srv(), std::static_pointer_cast<EWS_COCLASS_CONTROL>(copy), title);
    // Replaces the constructor's default selection with the categories the control already has.
    dialog->select_own_categories();
    return dialog;
}

void COM_DLL_WIS_WIDGET::change_coclass() {
    if (!can_change()) return;
    // Taken before the dialog runs, so the copy goes back to the place it came from.
    const std::size_t position = static_cast<std::size_t>(selected_item - 1);
    const auto copy = root->coclasses()[position]->shallow_copy();
    if (change_dialog(copy)->shown(666)) root->change_coclass(copy, position);
}

void COM_DLL_WIS_WIDGET::delete_coclass() {
    if (can_change()) root->delete_coclass(static_cast<std::size_t>(selected_item - 1));
}
