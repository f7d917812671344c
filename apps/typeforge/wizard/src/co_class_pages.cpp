/*
 * Chains the wizard pages that set up one coclass and its new interfaces. Each page here wraps a
 * CO_CLASS_WIDGET page in cls, and child() puts interface pages between itself and that page. The
 * derived classes differ in which interfaces they take: the first in the list, the default one, or
 * the default and the outgoing one. Pages are made through the server and linked by raw pointers.
 */
#include "wizard/co_class_pages.h"

#include "wizard/co_class_widget.h"
#include "wizard/com_category_widget.h"
#include "wizard/ews_server.h"
#include "wizard/interface_widget.h"

#include "model/ews_coclass_control.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"

#include <utility>

CO_CLASS_WIDGET1::CO_CLASS_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_WIDGET> page)
    : WISE_WIDGET(server), cls(std::move(page)) {}

INTERFACE_WIDGET1* CO_CLASS_WIDGET1::interface_page(const std::shared_ptr<EWS_INTERFACE_BASE>& interface,
                                                    const std::string& title, WISE_WIDGET* next_page) {
    // Only an EWS_INTERFACE_NEW can be edited; a null interface or another kind gives no page, and
    // callers then skip that step.
    auto written = std::dynamic_pointer_cast<EWS_INTERFACE_NEW>(interface);
    if (!written) return nullptr;
    auto object = srv().make<INTERFACE_WIDGET>(srv(), written, cls->cls->name() + title);
    return srv().make<INTERFACE_WIDGET1>(srv(), object, this, next_page, object->form_name()).get();
}

WISE_WIDGET* CO_CLASS_WIDGET1::single_interface_page(const std::shared_ptr<EWS_INTERFACE_BASE>& interface) {
    INTERFACE_WIDGET1* page = interface_page(interface, ": set the default interface", cls.get());
    if (!page) return cls.get();
    // Going back from the coclass page must return to the interface page, not to the category page
    // that its parent() makes when no link is set.
    cls->set_parent(page);
    return page;
}

WISE_WIDGET* CO_CLASS_WIDGET1::child() {
    const auto& interfaces = cls->coclass().interfaces();
    // A coclass without interfaces passes null, which leads straight to the coclass page.
    return single_interface_page(interfaces.empty() ? nullptr : interfaces.front());
}

WISE_WIDGET* CO_CLASS_WIDGET1::parent() {
    return srv().make<COM_CATEGORY_WIDGET>(srv(), cls->project(), nullptr).get();
}

void CO_CLASS_WIDGET1::help() {
    run_help("class.htm");
}

std::string CO_CLASS_WIDGET1::form_name() const {
    return cls->project().name() + " : set coclass";
}

// The page pointer is copied to the base, not moved, because dispatched_ is bound from it
// afterwards.
CO_CLASS_DISPATCHED_WIDGET1::CO_CLASS_DISPATCHED_WIDGET1(EWS_SERVER& server,
                                                         std::shared_ptr<CO_CLASS_DISPATCHED_WIDGET> page)
    : CO_CLASS_WIDGET1(server, page), dispatched_(page->coclass()) {}

WISE_WIDGET* CO_CLASS_DISPATCHED_WIDGET1::child() {
    return single_interface_page(dispatched_.default_interface());
}

CO_CLASS_CONNECTABLE_WIDGET1::CO_CLASS_CONNECTABLE_WIDGET1(EWS_SERVER& server,
                                                           std::shared_ptr<CO_CLASS_CONNECTABLE_WIDGET> page)
    : CO_CLASS_DISPATCHED_WIDGET1(server, page), connectable_(page->coclass()) {}

WISE_WIDGET* CO_CLASS_CONNECTABLE_WIDGET1::child() {
    // The outgoing page is made first because the default page, shown before it, needs it as its
    // next page. With both interfaces new, the order is default, outgoing, then the coclass page.
    INTERFACE_WIDGET1* outgoing =
        interface_page(connectable_.default_outgoing_interface(), ": set the outgoing interface", cls.get());
    WISE_WIDGET* after_default = outgoing ? static_cast<WISE_WIDGET*>(outgoing) : cls.get();
    INTERFACE_WIDGET1* first = interface_page(connectable_.default_interface(), ": set the default interface", after_default);
    if (outgoing && first) outgoing->set_parent(first);
    cls->set_parent(after_default);
    return first ? static_cast<WISE_WIDGET*>(first) : after_default;
}

CO_CLASS_CONTROL_WIDGET1::CO_CLASS_CONTROL_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_CONTROL_WIDGET> page)
    : CO_CLASS_CONNECTABLE_WIDGET1(server, std::move(page)) {}
