#pragma once

#include "wizard/ews_widget.h"

#include <memory>
#include <string>

class EWS_CLASS_NEW;
class EWS_PROJECT;

// The page "Base" of every class the wizard writes: its name, file and cluster.
class CLASS_WIDGET : public WISE_WIDGET {
public:
    CLASS_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_CLASS_NEW> c, std::string title);

    bool is_valid() override;
    void help() override;
    // Called whenever the class name is edited.
    virtual void on_change_name() {}
    // Moves the class into the cluster chosen in the selection dialog; a library cluster
    // cannot hold it, so the class stays where it is then.
    void change_cluster();

    CLASS_WIDGET* class_widget() { return this; }
    const std::string& form_name() const { return form_name_; }
    EWS_PROJECT& project() const;

    std::shared_ptr<EWS_CLASS_NEW> cls;

private:
    std::string form_name_;
};

// The root class's page, after the project page.
class ROOT_WIDGET : public CLASS_WIDGET {
public:
    using CLASS_WIDGET::CLASS_WIDGET;

    WISE_WIDGET* child() override;
    // A new project page, so it is never void.
    WISE_WIDGET* parent() override;
    bool has_parent() override { return true; }
    void help() override;
};
