#pragma once

#include "wizard/ews_widget.h"

#include <memory>
#include <string>

class CO_CLASS_CONNECTABLE_WIDGET;
class CO_CLASS_CONTROL_WIDGET;
class CO_CLASS_DISPATCHED_WIDGET;
class CO_CLASS_WIDGET;
class EWS_COCLASS_CONNECTABLE;
class EWS_COCLASS_DISPATCHED;
class EWS_INTERFACE_BASE;
class INTERFACE_WIDGET1;

// The first wizard page of a coclass: its Base page, then its interfaces' pages. Each heir
// takes the coclass page object of its own category.
class CO_CLASS_WIDGET1 : public WISE_WIDGET {
public:
    // The coclass page object the wizard page takes; each heir names its own.
    using Page = CO_CLASS_WIDGET;

    CO_CLASS_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_WIDGET> page);

    // The page of the coclass's first interface, which leads to the tabbed page.
    WISE_WIDGET* child() override;
    // A new category page.
    WISE_WIDGET* parent() override;
    void help() override;
    std::string form_name() const;

    std::shared_ptr<CO_CLASS_WIDGET> cls;

protected:
    // An interface page for the interface, titled with the coclass's name and the text; null
    // for an interface the wizard does not write.
    INTERFACE_WIDGET1* interface_page(const std::shared_ptr<EWS_INTERFACE_BASE>& interface, const std::string& title,
                                      WISE_WIDGET* next_page);
    WISE_WIDGET* single_interface_page(const std::shared_ptr<EWS_INTERFACE_BASE>& interface);
};

class CO_CLASS_DISPATCHED_WIDGET1 : public CO_CLASS_WIDGET1 {
public:
    using Page = CO_CLASS_DISPATCHED_WIDGET;

    CO_CLASS_DISPATCHED_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_DISPATCHED_WIDGET> page);
    // The page of the default interface.
    WISE_WIDGET* child() override;

private:
    const EWS_COCLASS_DISPATCHED& dispatched_;
};

class CO_CLASS_CONNECTABLE_WIDGET1 : public CO_CLASS_DISPATCHED_WIDGET1 {
public:
    using Page = CO_CLASS_CONNECTABLE_WIDGET;

    CO_CLASS_CONNECTABLE_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_CONNECTABLE_WIDGET> page);
    // The default interface's page, then the outgoing interface's.
    WISE_WIDGET* child() override;

private:
    const EWS_COCLASS_CONNECTABLE& connectable_;
};

class CO_CLASS_CONTROL_WIDGET1 : public CO_CLASS_CONNECTABLE_WIDGET1 {
public:
    using Page = CO_CLASS_CONTROL_WIDGET;

    CO_CLASS_CONTROL_WIDGET1(EWS_SERVER& server, std::shared_ptr<CO_CLASS_CONTROL_WIDGET> page);
};
