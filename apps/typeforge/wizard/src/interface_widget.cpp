/*
 * Edits an interface: its name, IID, implemented interface and methods. Sub-dialogs collect a
 * GUID, a method or a property, and their result is stored when they are accepted.
 * INTERFACE_WIDGET1 spreads such a page over two wizard steps: it returns itself from child() and
 * parent() to move between them, and its neighbour pages at either end.
 */
#include "wizard/interface_widget.h"

#include "wizard/ews_server.h"
#include "wizard/feature_dialogs.h"
#include "wizard/guid_widget.h"

#include "model/ews_comethod_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"

#include <utility>

// The pointer is copied to the base and not moved, because int_name still reads it afterwards.
INTERFACE_WIDGET::INTERFACE_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_INTERFACE_NEW> interface, std::string title)
    : CLASS_WIDGET(server, interface, std::move(title)), int_name(interface->int_name()) {}

// Throws std::bad_cast if the page holds another kind of class.
EWS_INTERFACE_NEW& INTERFACE_WIDGET::interface() const {
    return dynamic_cast<EWS_INTERFACE_NEW&>(*cls);
}

void INTERFACE_WIDGET::help() {
    run_help("new interface.htm");
}

void INTERFACE_WIDGET::on_change_name() {
    int_name = interface().int_name();
}

// The reverse of on_change_name(): that one refreshes the page's int_name from the interface, this
// one writes it back.
void INTERFACE_WIDGET::synchronize_names() {
    interface().set_int_name(int_name);
}

// The pointer leads to a member that the next call overwrites; a new IID is stored through
// set_iid().
XLNK_GUID* INTERFACE_WIDGET::iid() {
    iid_ = XLNK_GUID(interface().iid());
    return &iid_;
}

void INTERFACE_WIDGET::set_iid() {
    auto dialog = std::make_unique<EWS_GUID_WIDGET>(srv(), interface().iid());
    if (dialog->shown(1)) interface().set_iid(dialog->guid.value());
}

std::string INTERFACE_WIDGET::implemented_name() const {
    const auto implemented = interface().implemented_interface();
    return implemented ? implemented->int_name() : "";
}

void INTERFACE_WIDGET::set_implemented_interface() {
    EWS_PROJECT& prj = project();
    // A null choice leaves the implemented interface as it was.
    if (auto chosen = srv().select_interface(prj.avalable_interfaces(), cls->cluster(), prj, nullptr,
                                             srv().unique_interface_name(prj, nullptr, std::nullopt)))
        interface().set_implemented_interface(chosen);
}

corerun::Array<EWS_FEATURE_BASE*>* INTERFACE_WIDGET::methods() {
    return methods_.show(interface().methods());
}

bool INTERFACE_WIDGET::can_change() const {
    return selected_index >= 1 && selected_index <= static_cast<std::int32_t>(interface().methods().size());
}

void INTERFACE_WIDGET::add_method() {
    auto method = std::make_shared<EWS_COMETHOD_NEW>();
    auto dialog = std::make_unique<EWS_METHOD_WIDGET>(srv(), method, "Interface '" + int_name + "' : New method");
    if (dialog->shown(1)) interface().add_method(method);
}

void INTERFACE_WIDGET::add_property() {
    auto dialog = std::make_unique<EWS_PROPERTY_WIDGET>(srv(), "Interface '" + int_name + "' : New property");
    if (!dialog->shown(1)) return;
    // One property becomes two methods, the getter in front of the setter.
    interface().add_method(dialog->get_method());
    interface().add_method(dialog->put_method());
}

// Edits a copy, so a cancelled dialog leaves the stored method alone. Selection 1 is position 0.
void INTERFACE_WIDGET::change_method() {
    if (!can_change()) return;
    const std::size_t position = static_cast<std::size_t>(selected_index - 1);
    const auto method = std::dynamic_pointer_cast<EWS_COMETHOD_NEW>(interface().methods()[position]);
    if (!method) return;
    auto copy = std::make_shared<EWS_COMETHOD_NEW>(*method);
    auto dialog = std::make_unique<EWS_METHOD_WIDGET>(srv(), copy, "Interface '" + int_name + "' : Change method");
    if (dialog->shown(1)) interface().change_method(copy, position);
}

void INTERFACE_WIDGET::delete_method() {
    if (can_change()) interface().delete_method(static_cast<std::size_t>(selected_index - 1));
}

INTERFACE_WIDGET1::INTERFACE_WIDGET1(EWS_SERVER& server, std::shared_ptr<INTERFACE_WIDGET> page,
                                     WISE_WIDGET* parent_page, WISE_WIDGET* child_page, std::string title)
    : WISE_WIDGET(server), cls(std::move(page)), parent_w_(parent_page), child_w_(child_page),
      form_name_(std::move(title)) {}

// From step 0 the page shows itself again as step 1. It stays at 1 when left for the next page, so
// coming back lands on the second step, and parent() has to be called twice to leave.
WISE_WIDGET* INTERFACE_WIDGET1::child() {
    if (step == 0) {
        step = 1;
        return this;
    }
    return child_w_;
}

WISE_WIDGET* INTERFACE_WIDGET1::parent() {
    if (step == 1) {
        step = 0;
        return this;
    }
    return parent_w_;
}

void INTERFACE_WIDGET1::help() {
    run_help(step == 0 ? "new interface1.htm" : "new interface2.htm");
}

std::string INTERFACE_WIDGET1::form_title() const {
    return form_name_ + ": step " + std::to_string(step + 1);
}
