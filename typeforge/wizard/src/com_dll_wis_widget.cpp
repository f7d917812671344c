/*
 * Runs the wizard page that lists the coclasses of a COM DLL project and lets the user add, change
 * or delete them. The list lives in the root class, and this page edits it through modal dialogs,
 * storing a result only when the dialog's shown() returns true. Changing and deleting act on
 * selected_item, which counts from 1, while the root class counts positions from 0. The page
 * counts as valid once at least one coclass exists, and its child is the generating page.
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

// Indexed by category->category in add_coclass, so the order must match those values: 0 picks the
// New CoClass title, 4 the New Control one.
const char* const new_title_suffixes[] = {"' : New CoClass", "' : New Aggregated CoClass", "' : New Dispatched CoClass",
                                          "' : New Connectable CoClass", "' : New Control"};

}  // namespace

// The cast leaves root null if root_class is of another type; is_valid() then returns false.
COM_DLL_WIS_WIDGET::COM_DLL_WIS_WIDGET(EWS_SERVER& server, const std::shared_ptr<EWS_ROOT_CLASS>& root_class,
                                       WISE_WIDGET* parent_page)
    : WISE_WIDGET(server), root(std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(root_class)),
      parent_page_(parent_page) {}

bool COM_DLL_WIS_WIDGET::is_valid() {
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

// The returned array is a member refilled on each call, so an earlier result changes with the next
// call.
corerun::Array<EWS_COCLASS*>* COM_DLL_WIS_WIDGET::coclasses() {
    coclasses_.items().clear();
    for (const auto& coclass : root->coclasses()) coclasses_.items().push_back(srv().keep(coclass));
    return &coclasses_;
}

// With three coclasses, 1 to 3 pass; 0 and 4 fail.
bool COM_DLL_WIS_WIDGET::can_change() const {
    return selected_item >= 1 && selected_item <= static_cast<std::int32_t>(root->coclasses().size());
}

void COM_DLL_WIS_WIDGET::add_coclass() {
    EWS_PROJECT& prj = root->prj();
    auto category = srv().make<COM_CATEGORY_WIDGET>(srv(), prj, this);
    if (!category->shown(2)) return;
    const auto coclass = category->new_coclass();
    const auto dialog =
        category->coclass_page(coclass, "New project '" + prj.name() + new_title_suffixes[category->category]);
    // The coclass already exists before this dialog opens, so a false result has to take it back
    // out of the project.
    if (dialog->shown(666))
        root->add_coclass(coclass);
    else
        prj.remove_class(coclass);
}

void COM_DLL_WIS_WIDGET::change_coclass() {
    if (!can_change()) return;
    const std::size_t position = static_cast<std::size_t>(selected_item - 1);
    const std::shared_ptr<EWS_COCLASS>& coclass = root->coclasses()[position];
    const std::string& name = root->prj().name();
    std::shared_ptr<EWS_COCLASS> copy;
    std::shared_ptr<CO_CLASS_WIDGET> dialog;
    // The first matching cast wins, so a derived type must be tested before its base; otherwise
    // the copy would lose the derived part.
    if (auto control = std::dynamic_pointer_cast<EWS_COCLASS_CONTROL>(coclass)) {
        copy = std::make_shared<EWS_COCLASS_CONTROL>(*control);
        auto control_dialog = srv().make<CO_CLASS_CONTROL_WIDGET>(srv(), copy, name + "' : Change Control");
        control_dialog->select_own_categories();
        dialog = control_dialog;
    } else if (auto connectable = std::dynamic_pointer_cast<EWS_COCLASS_CONNECTABLE>(coclass)) {
        copy = std::make_shared<EWS_COCLASS_CONNECTABLE>(*connectable);
        dialog = srv().make<CO_CLASS_CONNECTABLE_WIDGET>(srv(), copy, name + "' : Change Connectable Coclass");
    } else if (auto dispatched = std::dynamic_pointer_cast<EWS_COCLASS_DISPATCHED>(coclass)) {
        copy = std::make_shared<EWS_COCLASS_DISPATCHED>(*dispatched);
        dialog = srv().make<CO_CLASS_DISPATCHED_WIDGET>(srv(), copy, name + "' : Change Dispatched Coclass");
    } else if (auto aggregated = std::dynamic_pointer_cast<EWS_COCLASS_AGGREGATED>(coclass)) {
        copy = std::make_shared<EWS_COCLASS_AGGREGATED>(*aggregated);
        dialog = srv().make<CO_CLASS_WIDGET>(srv(), copy, name + "' : Change Coclass");
    } else {
        copy = std::make_shared<EWS_COCLASS>(*coclass);
        dialog = srv().make<CO_CLASS_WIDGET>(srv(), copy, name + "' : Change Coclass");
    }
    // The dialog edited a copy, so a false result leaves the listed coclass untouched.
    if (dialog->shown(666)) root->change_coclass(copy, position);
}

void COM_DLL_WIS_WIDGET::delete_coclass() {
    // Item 1 removes position 0; an out-of-range selection does nothing.
    if (can_change()) root->delete_coclass(static_cast<std::size_t>(selected_item - 1));
}
