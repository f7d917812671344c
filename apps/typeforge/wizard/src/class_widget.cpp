/*
 * Gives wizard pages that edit one class their shared behaviour, and adds the root class page. The
 * class is held in cls, and the project is reached through it. The root page picks the next page
 * by the kind of root, so the wizard's path splits here.
 */
#include "wizard/class_widget.h"

#include "wizard/cluster_dialogs.h"
#include "wizard/com_category_widget.h"
#include "wizard/ews_server.h"
#include "wizard/generating_widget.h"
#include "wizard/project_widget.h"

#include "model/ews_class_new.h"
#include "model/ews_cluster_new.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

#include <utility>

CLASS_WIDGET::CLASS_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_CLASS_NEW> c, std::string title)
    : WISE_WIDGET(server), cls(std::move(c)), form_name_(std::move(title)) {}

bool CLASS_WIDGET::is_valid() {
    return cls->is_valid();
}

void CLASS_WIDGET::help() {
    srv().messages().pm().error(MESSAGE_CODE::no_help, {"Help"});
}

EWS_PROJECT& CLASS_WIDGET::project() const {
    return cls->prj();
}

void CLASS_WIDGET::change_cluster() {
    auto dialog = std::make_unique<EWS_SEL_CLUSTER_WIDGET>(srv(), cls->cluster(), project());
    if (!dialog->shown(1)) return;
    // Only a choice that the cast accepts as an EWS_CLUSTER_NEW is taken; any other leaves the
    // class in its present cluster.
    if (auto chosen = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(dialog->selected_cluster())) cls->set_cluster(chosen);
}

WISE_WIDGET* ROOT_WIDGET::child() {
    EWS_PROJECT& prj = project();
    // A COM DLL needs a coclass category chosen first; other roots go straight to generating.
    if (std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root()))
        return srv().make<COM_CATEGORY_WIDGET>(srv(), prj, this).get();
    return srv().make<GENERATING_WIDGET>(srv(), prj, this).get();
}

WISE_WIDGET* ROOT_WIDGET::parent() {
    return srv().make<PROJECT_WIDGET>(srv(), project()).get();
}

void ROOT_WIDGET::help() {
    run_help("root class.htm");
}
