/*
 * Asks for the category of a coclass and starts the wizard pages that fit it. Going on either
 * keeps the root's first coclass, when its category is unchanged, or makes a new one and puts it
 * in that place. The pages that follow are built over that same object. The page can also be shown
 * as a dialog, after which the caller reads the category and calls new_coclass() itself.
 */
#include "wizard/com_category_widget.h"

#include "wizard/class_widget.h"
#include "wizard/co_class_pages.h"
#include "wizard/co_class_widget.h"
#include "wizard/ews_server.h"

#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

namespace {

// Indexed by category, so the order must follow the ews_cat_ values; for a dispatch coclass in
// project Demo the title is "Demo: finalize Dispatched CoClass".
const char* const title_suffixes[] = {": finalize Coclass", ": finalize Aggregated CoClass",
                                      ": finalize Dispatched CoClass", ": finalize Connectable CoClass",
                                      ": finalize Control"};

std::shared_ptr<EWS_COM_DLL_ROOT_CLASS> com_root(const EWS_PROJECT& prj) {
    // Null when the project has no root or a root of another kind.
    return std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root());
}

// The wizard page of WizardPage's category, over a new page object of the coclass, which is of
// that category, so the cast holds.
template <class WizardPage>
WISE_WIDGET* first_page(EWS_SERVER& server, const std::shared_ptr<EWS_COCLASS>& coclass, const std::string& title) {
    using Page = typename WizardPage::Page;
    auto page = server.make<Page>(server, std::static_pointer_cast<typename Page::Coclass>(coclass), title);
    return server.make<WizardPage>(server, std::move(page)).get();
}

WISE_WIDGET* wizard_page(EWS_SERVER& server, const std::shared_ptr<EWS_COCLASS>& coclass, const std::string& title) {
    switch (coclass->category()) {
    case CoclassCategory::dispatch: return first_page<CO_CLASS_DISPATCHED_WIDGET1>(server, coclass, title);
    case CoclassCategory::connect: return first_page<CO_CLASS_CONNECTABLE_WIDGET1>(server, coclass, title);
    case CoclassCategory::control: return first_page<CO_CLASS_CONTROL_WIDGET1>(server, coclass, title);
    default: return first_page<CO_CLASS_WIDGET1>(server, coclass, title);
    }
}

}  // namespace

COM_CATEGORY_WIDGET::COM_CATEGORY_WIDGET(EWS_SERVER& server, EWS_PROJECT& project, WISE_WIDGET* parent_page)
    : WISE_WIDGET(server), prj(project), parent_page_(parent_page) {
    // Starting from the category of the first coclass means that a page made anew on the way back
    // shows the earlier choice, and going on then keeps that coclass.
    if (auto root = com_root(prj); root && !root->coclasses().empty()) category = get_category(*root->coclasses().front());
    // Without a given parent, going back leads to a new root class page.
    if (!parent_page_)
        parent_page_ = srv().make<ROOT_WIDGET>(srv(), prj.root(), "Project '" + prj.name() + "' : Root Class").get();
}

std::int32_t COM_CATEGORY_WIDGET::get_category(const EWS_COCLASS& coclass) {
    return static_cast<std::int32_t>(coclass.category());
}

std::shared_ptr<EWS_COCLASS> COM_CATEGORY_WIDGET::new_coclass() const {
    const std::string name = srv().unique_coclass_name(prj);
    switch (category) {
    case ews_cat_aggregated: return EWS_COCLASS::create<EWS_COCLASS_AGGREGATED>(name, prj, prj.root_cluster());
    case ews_cat_dispatch: return EWS_COCLASS::create<EWS_COCLASS_DISPATCHED>(name, prj, prj.root_cluster());
    case ews_cat_connect: return EWS_COCLASS::create<EWS_COCLASS_CONNECTABLE>(name, prj, prj.root_cluster());
    case ews_cat_control: return EWS_COCLASS::create<EWS_COCLASS_CONTROL>(name, prj, prj.root_cluster());
    // Other values, the non-aggregated one included, give a plain EWS_COCLASS.
    default: return EWS_COCLASS::create<EWS_COCLASS>(name, prj, prj.root_cluster());
    }
}

WISE_WIDGET* COM_CATEGORY_WIDGET::child() {
    // This check must come before title_suffixes is indexed; a category outside the range leads to
    // no page.
    if (category < ews_cat_non_aggregated || category > ews_cat_control) return nullptr;
    const auto root = com_root(prj);
    if (!root) return nullptr;
    // Keeping a coclass of the same category preserves what the user has entered when this page is
    // passed again.
    const bool keep_first = !root->coclasses().empty() && get_category(*root->coclasses().front()) == category;
    const std::shared_ptr<EWS_COCLASS> coclass = keep_first ? root->coclasses().front() : new_coclass();
    WISE_WIDGET* page = wizard_page(srv(), coclass, prj.name() + title_suffixes[category]);
    if (!keep_first) {
        // Only the first place is filled or replaced, so a changed category does not touch
        // coclasses further down the list.
        if (root->coclasses().empty())
            root->add_coclass(coclass);
        else
            root->change_coclass(coclass, 0);
    }
    return page;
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
