/*
 * Edits one coclass: its interfaces and class id, and for the richer kinds its default and
 * outgoing interfaces and control categories. make_coclass_dialog() picks the page class from the
 * coclass category, and each derived page keeps its own typed reference to the object that cls
 * holds. List selections are 1-based positions. Changing an interface works on a copy, while new
 * interfaces come from the server's selection dialog. The control page turns selected positions
 * into categories only in accept().
 */
#include "wizard/co_class_widget.h"

#include "wizard/com_category_widget.h"
#include "wizard/com_dll_wis_widget.h"
#include "wizard/ews_server.h"
#include "wizard/guid_widget.h"
#include "wizard/interface_widget.h"

#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"

#include <algorithm>
#include <utility>

namespace {

// The dialog object of Page's category; the coclass is of that category, so the cast holds.
template <class Page>
std::unique_ptr<Page> typed_dialog(EWS_SERVER& server, const std::shared_ptr<EWS_COCLASS>& coclass,
                                   const std::string& title) {
    return std::make_unique<Page>(server, std::static_pointer_cast<typename Page::Coclass>(coclass), title);
}

}  // namespace

std::unique_ptr<CO_CLASS_WIDGET> make_coclass_dialog(EWS_SERVER& server, const std::shared_ptr<EWS_COCLASS>& coclass,
                                                     const std::string& title) {
    // The page class must match the category exactly, since typed_dialog() casts without a check.
    // Categories without a page class of their own use the base page.
    switch (coclass->category()) {
    case CoclassCategory::dispatch: return typed_dialog<CO_CLASS_DISPATCHED_WIDGET>(server, coclass, title);
    case CoclassCategory::connect: return typed_dialog<CO_CLASS_CONNECTABLE_WIDGET>(server, coclass, title);
    case CoclassCategory::control: return typed_dialog<CO_CLASS_CONTROL_WIDGET>(server, coclass, title);
    default: return typed_dialog<CO_CLASS_WIDGET>(server, coclass, title);
    }
}

// The pointer is copied to the base so that it is still set when coclass_ is bound; cls keeps the
// object alive for that reference.
CO_CLASS_WIDGET::CO_CLASS_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS> coclass, std::string title)
    : CLASS_WIDGET(server, coclass, std::move(title)), coclass_(*coclass) {}

EWS_COCLASS& CO_CLASS_WIDGET::coclass() const {
    return coclass_;
}

WISE_WIDGET* CO_CLASS_WIDGET::child() {
    return srv().make<COM_DLL_WIS_WIDGET>(srv(), project().root(), this).get();
}

WISE_WIDGET* CO_CLASS_WIDGET::parent() {
    // The link is set when interface pages come before this one; without it, going back leads to a
    // new category page.
    if (parent_w_) return parent_w_;
    return srv().make<COM_CATEGORY_WIDGET>(srv(), project(), nullptr).get();
}

void CO_CLASS_WIDGET::help() {
    run_help(coclass().is_aggregated() ? "new aggregated coclass.htm" : "new coclass.htm");
}

void CO_CLASS_WIDGET::on_change_name() {
    coclass().set_progid();
}

corerun::Array<EWS_INTERFACE_BASE*>* CO_CLASS_WIDGET::interfaces() {
    return interfaces_.show(coclass().interfaces());
}

InterfaceRef CO_CLASS_WIDGET::selected_int() const {
    const auto& list = coclass().interfaces();
    // Position 1 is list[0]; 0 or a position past the end counts as no selection and gives null.
    if (selected_int_index < 1 || selected_int_index > static_cast<std::int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(selected_int_index - 1)];
}

bool CO_CLASS_WIDGET::can_change_int() const {
    // With nothing selected the cast also gives null, so this covers both cases.
    return std::dynamic_pointer_cast<EWS_INTERFACE_NEW>(selected_int()) != nullptr;
}

// Adding an interface and setting a default or outgoing one all come through here. The suffix goes
// into the proposed unique name, and a cancelled dialog gives null, which callers take as no
// change.
InterfaceRef CO_CLASS_WIDGET::select_new_interface(const std::optional<std::string>& suffix) {
    EWS_PROJECT& prj = project();
    return srv().select_interface(prj.avalable_interfaces(), cls->cluster(), prj, &coclass_,
                                  srv().unique_interface_name(prj, &coclass_, suffix));
}

void CO_CLASS_WIDGET::add_interface() {
    if (InterfaceRef chosen = select_new_interface(std::nullopt)) coclass().add_interface(chosen);
}

void CO_CLASS_WIDGET::change_interface() {
    const auto interface = std::dynamic_pointer_cast<EWS_INTERFACE_NEW>(selected_int());
    if (!interface) return;
    // The dialog edits a copy, so cancelling leaves the original object in the list; accepting
    // puts the copy in the same position.
    auto copy = std::make_shared<EWS_INTERFACE_NEW>(*interface);
    auto dialog = std::make_unique<INTERFACE_WIDGET>(srv(), copy, "CoClass '" + cls->name() + "' : Change Interface");
    if (dialog->shown(1)) coclass().change_interface(copy, static_cast<std::size_t>(selected_int_index - 1));
}

void CO_CLASS_WIDGET::delete_interface() {
    // selected_int() has checked the range, so the subtraction cannot go below 0.
    if (selected_int()) coclass().delete_interface(static_cast<std::size_t>(selected_int_index - 1));
}

XLNK_GUID* CO_CLASS_WIDGET::clsid() {
    // The value is kept in a member so that the returned pointer outlives the call; the next call
    // overwrites it. A missing class id becomes the zero GUID.
    clsid_ = XLNK_GUID(coclass().clsid().value_or(GUID{}));
    return &clsid_;
}

void CO_CLASS_WIDGET::set_clsid() {
    auto dialog = std::make_unique<EWS_GUID_WIDGET>(srv(), coclass().clsid().value_or(GUID{}));
    if (dialog->shown(1)) coclass().set_clsid(dialog->guid.value());
}

std::string CO_CLASS_WIDGET::reg_text() const {
    return coclass().reg_text();
}

// Copying the pointer to the base, rather than moving it, keeps it usable for binding dispatched_;
// the connectable and control pages follow the same rule.
CO_CLASS_DISPATCHED_WIDGET::CO_CLASS_DISPATCHED_WIDGET(EWS_SERVER& server,
                                                       std::shared_ptr<EWS_COCLASS_DISPATCHED> coclass,
                                                       std::string title)
    : CO_CLASS_WIDGET(server, coclass, std::move(title)), dispatched_(*coclass) {}

EWS_COCLASS_DISPATCHED& CO_CLASS_DISPATCHED_WIDGET::coclass() const {
    return dispatched_;
}

void CO_CLASS_DISPATCHED_WIDGET::help() {
    run_help("new dispatched coclass.htm");
}

void CO_CLASS_DISPATCHED_WIDGET::set_default_interface() {
    if (InterfaceRef chosen = select_new_interface(std::nullopt))
        dispatched_.set_default_interface(chosen);
}

std::string CO_CLASS_DISPATCHED_WIDGET::default_interface_name() const {
    const auto& interface = dispatched_.default_interface();
    return interface ? interface->int_name() : "";
}

CO_CLASS_CONNECTABLE_WIDGET::CO_CLASS_CONNECTABLE_WIDGET(EWS_SERVER& server,
                                                         std::shared_ptr<EWS_COCLASS_CONNECTABLE> coclass,
                                                         std::string title)
    : CO_CLASS_DISPATCHED_WIDGET(server, coclass, std::move(title)), connectable_(*coclass) {}

EWS_COCLASS_CONNECTABLE& CO_CLASS_CONNECTABLE_WIDGET::coclass() const {
    return connectable_;
}

void CO_CLASS_CONNECTABLE_WIDGET::help() {
    run_help("new connectable coclass.htm");
}

void CO_CLASS_CONNECTABLE_WIDGET::set_default_outgoing_interface() {
    // Passes "Events" as the suffix for the proposed name, where the default interface passes
    // none.
    if (InterfaceRef chosen = select_new_interface("Events"))
        connectable_.set_default_outgoing_interface(chosen);
}

std::string CO_CLASS_CONNECTABLE_WIDGET::default_outgoing_interface_name() const {
    const auto& interface = connectable_.default_outgoing_interface();
    return interface ? interface->int_name() : "";
}

CO_CLASS_CONTROL_WIDGET::CO_CLASS_CONTROL_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS_CONTROL> coclass,
                                                 std::string title)
    : CO_CLASS_CONNECTABLE_WIDGET(server, coclass, std::move(title)), control_(*coclass) {
    // The list has the same order as co_control_categories(), which lets accept() use a list
    // position to index that vector.
    for (const auto& category : server.co_control_categories()) categories_list.items().push_back(category->cat_name());
    // These are preselected on construction. The list must be filled first, because
    // select_category() looks the names up in it.
    for (const char* name : {"PERSISTSTORAGE", "OLECONTROL", "OLEOBJECT", "OLEINPLACEACTIVEOBJECT", "VIEWOBJECT",
                             "OLEINPLACEOBJECTWINDOWLESS", "RUNNABLEOBJECT", "QUICKACTIVATE", "DATAOBJECT"})
        select_category(name);
}

EWS_COCLASS_CONTROL& CO_CLASS_CONTROL_WIDGET::coclass() const {
    return control_;
}

void CO_CLASS_CONTROL_WIDGET::help() {
    run_help("new control.htm");
}

void CO_CLASS_CONTROL_WIDGET::select_category(const std::string& short_name) {
    const auto& names = categories_list.items();
    const auto found = std::find(names.begin(), names.end(), short_name);
    // A name that is not in the list is skipped. Positions are stored from 1, so a name found at
    // index 4 is stored as 5.
    if (found != names.end()) selected_items.items().push_back(static_cast<std::int32_t>(found - names.begin() + 1));
}

void CO_CLASS_CONTROL_WIDGET::select_own_categories() {
    // The constructor has already selected its defaults, so they must go before the control's own
    // categories are selected.
    selected_items.items().clear();
    for (const auto& category : control_.categories())
        select_category(category->cat_name());
}

void CO_CLASS_CONTROL_WIDGET::accept() {
    CO_CLASS_CONNECTABLE_WIDGET::accept();
    const auto& categories = srv().co_control_categories();
    std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>> chosen;
    // Positions outside 1 to the number of categories are dropped; the rest keep the order they
    // have in selected_items.
    for (std::int32_t position : selected_items.items())
        if (position >= 1 && position <= static_cast<std::int32_t>(categories.size()))
            chosen.push_back(categories[static_cast<std::size_t>(position - 1)]);
    // The full list is handed over each time, so clearing the selection passes an empty list.
    control_.set_categories(std::move(chosen));
}
