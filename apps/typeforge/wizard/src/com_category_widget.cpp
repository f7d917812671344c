#include "wizard/com_category_widget.h"

#include "wizard/class_widget.h"
#include "wizard/co_class_pages.h"
#include "wizard/co_class_widget.h"
#include "wizard/ews_server.h"

#include "model/ews_coclass_aggregated.h"
#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

namespace {

const char* const title_suffixes[] = {": finalize Coclass", ": finalize Aggregated CoClass",
                                      ": finalize Dispatched CoClass", ": finalize Connectable CoClass",
                                      ": finalize Control"};

std::shared_ptr<EWS_COM_DLL_ROOT_CLASS> com_root(const EWS_PROJECT& prj) {
    return std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root());
}

}  // namespace

COM_CATEGORY_WIDGET::COM_CATEGORY_WIDGET(EWS_SERVER& server, EWS_PROJECT& project, WISE_WIDGET* parent_page)
    : WISE_WIDGET(server), prj(project), parent_page_(parent_page) {
    if (auto root = com_root(prj); root && !root->coclasses().empty()) category = get_category(*root->coclasses().front());
    if (!parent_page_)
        parent_page_ = srv().make<ROOT_WIDGET>(srv(), prj.root(), "Project '" + prj.name() + "' : Root Class").get();
}

std::int32_t COM_CATEGORY_WIDGET::get_category(const EWS_COCLASS& coclass) {
    if (dynamic_cast<const EWS_COCLASS_CONTROL*>(&coclass)) return ews_cat_control;
    if (dynamic_cast<const EWS_COCLASS_CONNECTABLE*>(&coclass)) return ews_cat_connect;
    if (dynamic_cast<const EWS_COCLASS_DISPATCHED*>(&coclass)) return ews_cat_dispatch;
    if (coclass.is_aggregated()) return ews_cat_aggregated;
    return ews_cat_non_aggregated;
}

std::shared_ptr<EWS_COCLASS> COM_CATEGORY_WIDGET::new_coclass() const {
    const std::string name = srv().unique_coclass_name(prj);
    switch (category) {
    case ews_cat_aggregated: return EWS_COCLASS::create<EWS_COCLASS_AGGREGATED>(name, prj, prj.root_cluster());
    case ews_cat_dispatch: return EWS_COCLASS::create<EWS_COCLASS_DISPATCHED>(name, prj, prj.root_cluster());
    case ews_cat_connect: return EWS_COCLASS::create<EWS_COCLASS_CONNECTABLE>(name, prj, prj.root_cluster());
    case ews_cat_control: return EWS_COCLASS::create<EWS_COCLASS_CONTROL>(name, prj, prj.root_cluster());
    default: return EWS_COCLASS::create<EWS_COCLASS>(name, prj, prj.root_cluster());
    }
}

std::shared_ptr<CO_CLASS_WIDGET> COM_CATEGORY_WIDGET::coclass_page(std::shared_ptr<EWS_COCLASS> coclass,
                                                                   const std::string& title) const {
    switch (category) {
    case ews_cat_dispatch: return srv().make<CO_CLASS_DISPATCHED_WIDGET>(srv(), std::move(coclass), title);
    case ews_cat_connect: return srv().make<CO_CLASS_CONNECTABLE_WIDGET>(srv(), std::move(coclass), title);
    case ews_cat_control: return srv().make<CO_CLASS_CONTROL_WIDGET>(srv(), std::move(coclass), title);
    default: return srv().make<CO_CLASS_WIDGET>(srv(), std::move(coclass), title);
    }
}

WISE_WIDGET* COM_CATEGORY_WIDGET::child() {
    if (category < ews_cat_non_aggregated || category > ews_cat_control) return nullptr;
    const auto root = com_root(prj);
    if (!root) return nullptr;
    const bool keep_first = !root->coclasses().empty() && get_category(*root->coclasses().front()) == category;
    const std::shared_ptr<EWS_COCLASS> coclass = keep_first ? root->coclasses().front() : new_coclass();
    const auto page = coclass_page(coclass, prj.name() + title_suffixes[category]);
    WISE_WIDGET* wizard_page = nullptr;
    switch (category) {
    case ews_cat_dispatch: wizard_page = srv().make<CO_CLASS_DISPATCHED_WIDGET1>(srv(), page).get(); break;
    case ews_cat_connect: wizard_page = srv().make<CO_CLASS_CONNECTABLE_WIDGET1>(srv(), page).get(); break;
    case ews_cat_control: wizard_page = srv().make<CO_CLASS_CONTROL_WIDGET1>(srv(), page).get(); break;
    default: wizard_page = srv().make<CO_CLASS_WIDGET1>(srv(), page).get(); break;
    }
    if (!keep_first) {
        if (root->coclasses().empty())
            root->add_coclass(coclass);
        else
            root->change_coclass(coclass, 0);
    }
    return wizard_page;
}

WISE_WIDGET* COM_CATEGORY_WIDGET::parent() {
    return parent_page_;
}

void COM_CATEGORY_WIDGET::help() {
    run_help("select category.htm");
}

std::string COM_CATEGORY_WIDGET::form_name() const {
    return "Select Category of the new CoClass";
}
