/*
 * Makes the wizard's C++ classes known to corerun by name, so that forms can read attributes and
 * call routines on them. register_host_classes() is the single entry: it registers the formhost
 * classes, then the model, the pages and the dialogs, once per process. Each definition names its
 * C++ type, its base and the members it adds, and a base is defined before the classes that name
 * it. Objects are mostly handed out as plain pointers, so the page, dialog or model object behind
 * them has to stay alive while a form uses them.
 */
#include "host_classes.h"

#include "wizard/bmp_widget.h"
#include "wizard/class_widget.h"
#include "wizard/cluster_dialogs.h"
#include "wizard/co_class_pages.h"
#include "wizard/co_class_widget.h"
#include "wizard/com_category_widget.h"
#include "wizard/com_dll_wis_widget.h"
#include "wizard/cotype_widget.h"
#include "wizard/feature_dialogs.h"
#include "wizard/generating_widget.h"
#include "wizard/guid_widget.h"
#include "wizard/interface_widget.h"
#include "wizard/main_page.h"
#include "wizard/project_widget.h"
#include "wizard/select_interface_widget.h"

#include "model/ews_coclass_aggregated.h"
#include "model/ews_coclass_control.h"
#include "model/ews_cluster_new.h"
#include "model/ews_coclass_implementation.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_comethod_new.h"
#include "model/ews_coparam_new.h"
#include "model/ews_existing_cluster.h"
#include "model/ews_feature_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"
#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"
#include "model/ews_type_new.h"
#include "model/ews_udt_cotype.h"
#include "model/ews_xlnk_interface.h"

#include <formhost/host_classes.h>

#include <corerun/corerun.hpp>

namespace {

// A void text reaches the forms as an empty one.
std::string text_of(const std::optional<std::string>& text) {
    return text.value_or("");
}

// Defines the model classes from the bases down. An attribute given two accessors has a getter and
// a setter; one given a single accessor gets no separate setter. Keep a class below its base when
// adding one, and give it only what the base lacks or what has to change.
void register_model() {
    corerun::define<XLNK_GUID>("XLNK_GUID")
        .attribute("out", [](const XLNK_GUID& guid) { return guid.out(); })
        .routine("from_string", &XLNK_GUID::from_string)
        .routine("adapt", [](XLNK_GUID& guid, XLNK_GUID* other) {
            // The argument is a pointer, so null is possible; it leaves the GUID unchanged instead
            // of being dereferenced.
            if (other) guid.adapt(*other);
        });
    // Name, path and target come with setters, so a form can edit them directly, while
    // generating_info is given a getter alone.
    corerun::define<EWS_PROJECT>("EWS_PROJECT")
        .attribute("name", &EWS_PROJECT::name, &EWS_PROJECT::set_name)
        .attribute("path", &EWS_PROJECT::path, &EWS_PROJECT::set_path)
        .attribute("target", &EWS_PROJECT::target, &EWS_PROJECT::set_target)
        .attribute("generating_info", &EWS_PROJECT::generating_info);

    // At this level name and path have getters only. path() can be void, so it passes through
    // text_of.
    corerun::define<EWS_CLUSTER_BASE>("EWS_CLUSTER_BASE")
        .attribute("name", &EWS_CLUSTER_BASE::name)
        .attribute("path", [](const EWS_CLUSTER_BASE& cluster) { return text_of(cluster.path()); });
    // Defines name and path again, this time with setters, because the base offers only getters.
    // The two directions of path are not exact inverses: a void path reads as an empty text, and
    // writing that back passes an empty string to set_path, not a void.
    corerun::define<EWS_CLUSTER_NEW, EWS_CLUSTER_BASE>("EWS_CLUSTER_NEW")
        .attribute("name", &EWS_CLUSTER_NEW::name, &EWS_CLUSTER_NEW::set_name)
        .attribute(
            "path", [](const EWS_CLUSTER_NEW& cluster) { return text_of(cluster.path()); },
            [](EWS_CLUSTER_NEW& cluster, const std::string& path) { cluster.set_path(path); });
    // Adds nothing, so an existing cluster keeps the base's getters and gets no setter for its
    // name or path.
    corerun::define<EWS_EXISTING_CLUSTER, EWS_CLUSTER_BASE>("EWS_EXISTING_CLUSTER");

    corerun::define<EWS_TYPE_BASE>("EWS_TYPE_BASE").attribute("name", &EWS_TYPE_BASE::name);
    corerun::define<EWS_TYPE_NEW, EWS_TYPE_BASE>("EWS_TYPE_NEW");
    // The three classes below share this base, and the name getter reaches them from EWS_TYPE_BASE
    // through it.
    corerun::define<EWS_COTYPE_BASE, EWS_TYPE_BASE>("EWS_COTYPE_BASE");
    corerun::define<EWS_STD_COTYPE, EWS_COTYPE_BASE>("EWS_STD_COTYPE");
    corerun::define<EWS_PTR_COTYPE, EWS_COTYPE_BASE>("EWS_PTR_COTYPE");
    // The only one of the co-type classes here whose name gets a setter; the standard and pointer
    // types keep the inherited getter.
    corerun::define<EWS_UDT_COTYPE, EWS_COTYPE_BASE>("EWS_UDT_COTYPE")
        .attribute("name", &EWS_UDT_COTYPE::name, &EWS_UDT_COTYPE::set_name);

    // The cluster attribute hands out the bare pointer from get(). It carries no ownership and is
    // null when the class has no cluster, so its users have to allow for null.
    corerun::define<EWS_CLASS_BASE, EWS_TYPE_BASE>("EWS_CLASS_BASE")
        .attribute("path", [](const EWS_CLASS_BASE& c) { return text_of(c.path()); })
        .attribute("cluster", [](const EWS_CLASS_BASE& c) { return c.cluster().get(); });
    // The setter for name starts here. Classes that derive straight from EWS_CLASS_BASE do not get
    // it from this definition.
    corerun::define<EWS_CLASS_NEW, EWS_CLASS_BASE>("EWS_CLASS_NEW")
        .attribute("name", &EWS_CLASS_NEW::name, &EWS_CLASS_NEW::set_name);
    // A definition without members still matters: it gives the class its own name and its place
    // below the base, through which the inherited attributes are found.
    corerun::define<EWS_ROOT_CLASS, EWS_CLASS_NEW>("EWS_ROOT_CLASS");
    corerun::define<EWS_COM_DLL_ROOT_CLASS, EWS_ROOT_CLASS>("EWS_COM_DLL_ROOT_CLASS");
    // The progid may be void and then reads as an empty text. The definitions down to
    // EWS_COCLASS_CONTROL form one chain, each naming the one before it as base, so their order
    // must stay.
    corerun::define<EWS_COCLASS, EWS_CLASS_NEW>("EWS_COCLASS")
        .attribute("progid", [](const EWS_COCLASS& c) { return text_of(c.progid()); });
    corerun::define<EWS_COCLASS_AGGREGATED, EWS_COCLASS>("EWS_COCLASS_AGGREGATED");
    // is_tlb_inside enters the chain here, so connectable and control classes inherit it while a
    // plain aggregated class does not have it.
    corerun::define<EWS_COCLASS_DISPATCHED, EWS_COCLASS_AGGREGATED>("EWS_COCLASS_DISPATCHED")
        .attribute("is_tlb_inside", &EWS_COCLASS_DISPATCHED::is_tlb_inside, &EWS_COCLASS_DISPATCHED::set_is_tlb_inside);
    corerun::define<EWS_COCLASS_CONNECTABLE, EWS_COCLASS_DISPATCHED>("EWS_COCLASS_CONNECTABLE");
    corerun::define<EWS_COCLASS_CONTROL, EWS_COCLASS_CONNECTABLE>("EWS_COCLASS_CONTROL");
    // Sits below EWS_CLASS_BASE and not below EWS_COCLASS, so it has neither the progid attribute
    // nor a setter for its name.
    corerun::define<EWS_COCLASS_IMPLEMENTATION, EWS_CLASS_BASE>("EWS_COCLASS_IMPLEMENTATION");
    // iid gives the address of the GUID that iid_guid() refers to, not a copy, so the pointer must
    // not outlive that GUID.
    corerun::define<EWS_INTERFACE_BASE, EWS_CLASS_BASE>("EWS_INTERFACE_BASE")
        .attribute("int_name", &EWS_INTERFACE_BASE::int_name)
        .attribute("iid", [](const EWS_INTERFACE_BASE& i) { return &i.iid_guid(); });
    corerun::define<EWS_XLNK_INTERFACE, EWS_INTERFACE_BASE>("EWS_XLNK_INTERFACE");
    // Needs its own name setter, because its base chain goes through EWS_INTERFACE_BASE and
    // bypasses EWS_CLASS_NEW. EWS_XLNK_INTERFACE has none.
    corerun::define<EWS_INTERFACE_NEW, EWS_INTERFACE_BASE>("EWS_INTERFACE_NEW")
        .attribute("name", &EWS_INTERFACE_NEW::name, &EWS_INTERFACE_NEW::set_name);

    corerun::define<EWS_FEATURE_BASE>("EWS_FEATURE_BASE").attribute("name", &EWS_FEATURE_BASE::name);
    corerun::define<EWS_FEATURE_NEW, EWS_FEATURE_BASE>("EWS_FEATURE_NEW");
    // Derives from EWS_FEATURE_BASE, not from EWS_FEATURE_NEW, so members added to the latter
    // would not show up here.
    corerun::define<EWS_COMETHOD_NEW, EWS_FEATURE_BASE>("EWS_COMETHOD_NEW")
        .attribute("name", &EWS_COMETHOD_NEW::name, &EWS_COMETHOD_NEW::set_name);
    // An entity may have no type yet; the check before the dereference turns that into an empty
    // type name.
    corerun::define<EWS_ENTITY_BASE>("EWS_ENTITY_BASE")
        .attribute("name", &EWS_ENTITY_BASE::name)
        .attribute("type_name", [](const EWS_ENTITY_BASE& e) { return e.type() ? e.type()->name() : std::string(); });
    corerun::define<EWS_ENTITY_NEW, EWS_ENTITY_BASE>("EWS_ENTITY_NEW")
        .attribute("name", &EWS_ENTITY_NEW::name, &EWS_ENTITY_NEW::set_name);
    // Gets name with its setter from EWS_ENTITY_NEW and type_name from EWS_ENTITY_BASE.
    corerun::define<EWS_COPARAM_NEW, EWS_ENTITY_NEW>("EWS_COPARAM_NEW");
}

// Defines the wizard pages. EWS_WIDGET comes first because WISE_WIDGET builds on it here and the
// dialogs name it directly as their base, which is why register_dialogs() has to run after this
// function.
void register_pages() {
    corerun::define<EWS_WIDGET, DISPLAYABLE>("EWS_WIDGET")
        .attribute("is_valid", [](EWS_WIDGET& w) { return w.is_valid(); })
        .routine("help", [](EWS_WIDGET& w) { w.help(); })
        .routine("accept", [](EWS_WIDGET& w) { w.accept(); });
    // Moving between pages belongs to this level. The dialogs derive straight from EWS_WIDGET, so
    // they have accept and help but not next or back.
    corerun::define<WISE_WIDGET, EWS_WIDGET>("WISE_WIDGET")
        .attribute("has_parent", [](WISE_WIDGET& w) { return w.has_parent(); })
        .routine("next", [](WISE_WIDGET& w) { w.next(); })
        .routine("back", &WISE_WIDGET::back);
    corerun::define<BMP_WIDGET, VL_O_WIDGET>("BMP_WIDGET");
    // bmp is the address of the page's own member, so the pointer is good only while the page
    // exists.
    corerun::define<MAIN, WISE_WIDGET>("MAIN")
        .attribute("bmp", [](MAIN& page) { return &page.bmp; })
        .attribute("form_name", &MAIN::form_name);
    // prj is handed out by address, so what a form sets through it, such as the name or target,
    // changes the project the page works on and not a copy.
    corerun::define<PROJECT_WIDGET, WISE_WIDGET>("PROJECT_WIDGET")
        .attribute("prj", [](PROJECT_WIDGET& page) { return &page.prj; })
        .attribute("lib_list", &PROJECT_WIDGET::lib_list)
        .attribute("sel_list", &PROJECT_WIDGET::sel_list)
        .attribute("form_name", &PROJECT_WIDGET::form_name)
        .routine("set_path", &PROJECT_WIDGET::set_path);
    // cls is the bare pointer behind the page's holder: the page side keeps ownership, and an
    // empty holder gives null. Pages derived from this one inherit the attribute.
    corerun::define<CLASS_WIDGET, WISE_WIDGET>("CLASS_WIDGET")
        .attribute("cls", [](CLASS_WIDGET& page) { return page.cls.get(); })
        .attribute("form_name", &CLASS_WIDGET::form_name)
        .attribute("class_widget", &CLASS_WIDGET::class_widget)
        .routine("on_change_name", [](CLASS_WIDGET& page) { page.on_change_name(); })
        .routine("change_cluster", &CLASS_WIDGET::change_cluster);
    corerun::define<ROOT_WIDGET, CLASS_WIDGET>("ROOT_WIDGET");
    corerun::define<COM_CATEGORY_WIDGET, WISE_WIDGET>("COM_CATEGORY_WIDGET")
        .attribute("category", &COM_CATEGORY_WIDGET::category)
        .attribute("form_name", &COM_CATEGORY_WIDGET::form_name);
    // Derives from WISE_WIDGET and not from CLASS_WIDGET, so it brings its own cls and form_name
    // and has no on_change_name or change_cluster. The names ending in 1 form a chain of their
    // own, parallel to the co-class pages further down; take care not to mix the two when choosing
    // a base.
    corerun::define<CO_CLASS_WIDGET1, WISE_WIDGET>("CO_CLASS_WIDGET1")
        .attribute("cls", [](CO_CLASS_WIDGET1& page) { return page.cls.get(); })
        .attribute("form_name", &CO_CLASS_WIDGET1::form_name);
    corerun::define<CO_CLASS_DISPATCHED_WIDGET1, CO_CLASS_WIDGET1>("CO_CLASS_DISPATCHED_WIDGET1");
    corerun::define<CO_CLASS_CONNECTABLE_WIDGET1, CO_CLASS_DISPATCHED_WIDGET1>("CO_CLASS_CONNECTABLE_WIDGET1");
    corerun::define<CO_CLASS_CONTROL_WIDGET1, CO_CLASS_CONNECTABLE_WIDGET1>("CO_CLASS_CONTROL_WIDGET1");
    // The attributes get no separate setters. Changes go through the routines instead: set_iid for
    // iid, set_implemented_interface for the implemented interface, and the add, change and delete
    // routines for the method list.
    corerun::define<INTERFACE_WIDGET, CLASS_WIDGET>("INTERFACE_WIDGET")
        .attribute("int_name", &INTERFACE_WIDGET::int_name)
        .attribute("selected_index", &INTERFACE_WIDGET::selected_index)
        .attribute("methods", &INTERFACE_WIDGET::methods)
        .attribute("iid", &INTERFACE_WIDGET::iid)
        .attribute("implemented_name", &INTERFACE_WIDGET::implemented_name)
        .attribute("can_change", &INTERFACE_WIDGET::can_change)
        .routine("synchronize_names", &INTERFACE_WIDGET::synchronize_names)
        .routine("set_iid", &INTERFACE_WIDGET::set_iid)
        .routine("set_implemented_interface", &INTERFACE_WIDGET::set_implemented_interface)
        .routine("add_method", &INTERFACE_WIDGET::add_method)
        .routine("add_property", &INTERFACE_WIDGET::add_property)
        .routine("change_method", &INTERFACE_WIDGET::change_method)
        .routine("delete_method", &INTERFACE_WIDGET::delete_method);
    // Like CO_CLASS_WIDGET1 it derives from WISE_WIDGET, so nothing defined on INTERFACE_WIDGET or
    // CLASS_WIDGET is available on it.
    corerun::define<INTERFACE_WIDGET1, WISE_WIDGET>("INTERFACE_WIDGET1")
        .attribute("cls", [](INTERFACE_WIDGET1& page) { return page.cls.get(); })
        .attribute("step", &INTERFACE_WIDGET1::step)
        .attribute("form_title", &INTERFACE_WIDGET1::form_title);
    // Root of the second co-class chain. Through CLASS_WIDGET it already has cls, form_name and
    // change_cluster, so only the interface list, the CLSID and the registration text are added.
    corerun::define<CO_CLASS_WIDGET, CLASS_WIDGET>("CO_CLASS_WIDGET")
        .attribute("coclass_widget", &CO_CLASS_WIDGET::coclass_widget)
        .attribute("interfaces", &CO_CLASS_WIDGET::interfaces)
        .attribute("selected_int_index", &CO_CLASS_WIDGET::selected_int_index)
        .attribute("can_change_int", &CO_CLASS_WIDGET::can_change_int)
        .attribute("clsid", &CO_CLASS_WIDGET::clsid)
        .attribute("reg_text", &CO_CLASS_WIDGET::reg_text)
        .routine("add_interface", &CO_CLASS_WIDGET::add_interface)
        .routine("change_interface", &CO_CLASS_WIDGET::change_interface)
        .routine("delete_interface", &CO_CLASS_WIDGET::delete_interface)
        .routine("set_clsid", &CO_CLASS_WIDGET::set_clsid);
    // The default interface starts at this level, the default outgoing one at the next. A control
    // page inherits both and adds only its category lists.
    corerun::define<CO_CLASS_DISPATCHED_WIDGET, CO_CLASS_WIDGET>("CO_CLASS_DISPATCHED_WIDGET")
        .attribute("default_interface_name", &CO_CLASS_DISPATCHED_WIDGET::default_interface_name)
        .routine("set_default_interface", &CO_CLASS_DISPATCHED_WIDGET::set_default_interface);
    corerun::define<CO_CLASS_CONNECTABLE_WIDGET, CO_CLASS_DISPATCHED_WIDGET>("CO_CLASS_CONNECTABLE_WIDGET")
        .attribute("default_outgoing_interface_name", &CO_CLASS_CONNECTABLE_WIDGET::default_outgoing_interface_name)
        .routine("set_default_outgoing_interface", &CO_CLASS_CONNECTABLE_WIDGET::set_default_outgoing_interface);
    corerun::define<CO_CLASS_CONTROL_WIDGET, CO_CLASS_CONNECTABLE_WIDGET>("CO_CLASS_CONTROL_WIDGET")
        .attribute("categories_list", &CO_CLASS_CONTROL_WIDGET::categories_list)
        .attribute("selected_items", &CO_CLASS_CONTROL_WIDGET::selected_items);
    corerun::define<COM_DLL_WIS_WIDGET, WISE_WIDGET>("COM_DLL_WIS_WIDGET")
        .attribute("coclasses", &COM_DLL_WIS_WIDGET::coclasses)
        .attribute("selected_item", &COM_DLL_WIS_WIDGET::selected_item)
        .attribute("can_change", &COM_DLL_WIS_WIDGET::can_change)
        .attribute("form_name", &COM_DLL_WIS_WIDGET::form_name)
        .routine("add_coclass", &COM_DLL_WIS_WIDGET::add_coclass)
        .routine("change_coclass", &COM_DLL_WIS_WIDGET::change_coclass)
        .routine("delete_coclass", &COM_DLL_WIS_WIDGET::delete_coclass);
    // prj gives an address, but the gen_opt lambda returns by value, so a form receives a copy of
    // that member.
    corerun::define<GENERATING_WIDGET, WISE_WIDGET>("GENERATING_WIDGET")
        .attribute("prj", [](GENERATING_WIDGET& page) { return &page.prj; })
        .attribute("gen_opt", [](const GENERATING_WIDGET& page) { return page.gen_opt; })
        .attribute("form_name", &GENERATING_WIDGET::form_name);
}

// Defines the dialogs, all directly on EWS_WIDGET. Those for clusters, methods and parameters
// expose the edited model object as a bare pointer from get(), so its own attributes, such as the
// name setter, come from the definitions in register_model().
void register_dialogs() {
    corerun::define<EWS_SEL_CLUSTER_WIDGET, EWS_WIDGET>("EWS_SEL_CLUSTER_WIDGET")
        .attribute("prj_clusters", &EWS_SEL_CLUSTER_WIDGET::prj_clusters)
        .attribute("sel_item", &EWS_SEL_CLUSTER_WIDGET::sel_item)
        .attribute("selected_cluster_name", &EWS_SEL_CLUSTER_WIDGET::selected_cluster_name)
        .attribute("selected_cluster_path", &EWS_SEL_CLUSTER_WIDGET::selected_cluster_path)
        .attribute("form_name", &EWS_SEL_CLUSTER_WIDGET::form_name)
        .routine("add", &EWS_SEL_CLUSTER_WIDGET::add);
    corerun::define<EWS_CLUSTER_WIDGET, EWS_WIDGET>("EWS_CLUSTER_WIDGET")
        .attribute("cluster", [](EWS_CLUSTER_WIDGET& dialog) { return dialog.cluster.get(); })
        .attribute("form_name", &EWS_CLUSTER_WIDGET::form_name)
        .routine("set_path", &EWS_CLUSTER_WIDGET::set_path);
    corerun::define<EWS_SELECT_INTERFACE_WIDGET, EWS_WIDGET>("EWS_SELECT_INTERFACE_WIDGET")
        .attribute("dummy_list", &EWS_SELECT_INTERFACE_WIDGET::dummy_list)
        .attribute("sel_index", &EWS_SELECT_INTERFACE_WIDGET::sel_index)
        .attribute("selected_name", &EWS_SELECT_INTERFACE_WIDGET::selected_name)
        .attribute("form_name", &EWS_SELECT_INTERFACE_WIDGET::form_name)
        .routine("add_new", &EWS_SELECT_INTERFACE_WIDGET::add_new);
    // The name is edited through the method object, while the return type and the parameters go
    // through routines of the dialog.
    corerun::define<EWS_METHOD_WIDGET, EWS_WIDGET>("EWS_METHOD_WIDGET")
        .attribute("method", [](EWS_METHOD_WIDGET& dialog) { return dialog.method.get(); })
        .attribute("type_name", &EWS_METHOD_WIDGET::type_name)
        .attribute("params", &EWS_METHOD_WIDGET::params)
        .attribute("selected_index", &EWS_METHOD_WIDGET::selected_index)
        .attribute("can_change", &EWS_METHOD_WIDGET::can_change)
        .attribute("form_name", &EWS_METHOD_WIDGET::form_name)
        .routine("set_type", &EWS_METHOD_WIDGET::set_type)
        .routine("add_param", &EWS_METHOD_WIDGET::add_param)
        .routine("change_param", &EWS_METHOD_WIDGET::change_param)
        .routine("delete_param", &EWS_METHOD_WIDGET::delete_param);
    // Has name as an attribute of the dialog itself, unlike the method and parameter dialogs,
    // which hand out an object that carries the name.
    corerun::define<EWS_PROPERTY_WIDGET, EWS_WIDGET>("EWS_PROPERTY_WIDGET")
        .attribute("name", &EWS_PROPERTY_WIDGET::name)
        .attribute("type_name", &EWS_PROPERTY_WIDGET::type_name)
        .attribute("form_name", &EWS_PROPERTY_WIDGET::form_name)
        .routine("set_type", &EWS_PROPERTY_WIDGET::set_type);
    corerun::define<EWS_PARAM_WIDGET, EWS_WIDGET>("EWS_PARAM_WIDGET")
        .attribute("param", [](EWS_PARAM_WIDGET& dialog) { return dialog.param.get(); })
        .attribute("type_name", &EWS_PARAM_WIDGET::type_name)
        .attribute("form_name", &EWS_PARAM_WIDGET::form_name)
        .routine("set_type", &EWS_PARAM_WIDGET::set_type);
    // Kept in a variable because the attributes are added in two steps, first from a table and
    // then by the chain below.
    auto cotype_widget = corerun::define<EWS_COTYPE_WIDGET, EWS_WIDGET>("EWS_COTYPE_WIDGET");
    // Turns each table entry into an attribute of that name with a fixed value. The getter ignores
    // the dialog it is called on and returns the vartype copied into the lambda, so a new table
    // entry reaches the forms without a change here.
    for (const auto& [feature, vartype] : EWS_COTYPE_WIDGET::vartype_features)
        cotype_widget.attribute(feature, [vartype](const EWS_COTYPE_WIDGET&) { return vartype; });
    // Continues the same definition; defining the class a second time is not needed.
    cotype_widget.attribute("vt", &EWS_COTYPE_WIDGET::vt)
        .attribute("type_name", &EWS_COTYPE_WIDGET::type_name)
        .attribute("is_ptr", &EWS_COTYPE_WIDGET::is_ptr)
        .attribute("is_udt", &EWS_COTYPE_WIDGET::is_udt)
        .attribute("ref_type_out", &EWS_COTYPE_WIDGET::ref_type_out)
        .attribute("udt_co_type", &EWS_COTYPE_WIDGET::udt_co_type)
        .attribute("form_name", &EWS_COTYPE_WIDGET::form_name)
        .routine("set_vartype", &EWS_COTYPE_WIDGET::set_vartype)
        .routine("set_ref_type", &EWS_COTYPE_WIDGET::set_ref_type);
    corerun::define<EWS_GUID_WIDGET, EWS_WIDGET>("EWS_GUID_WIDGET")
        .attribute("guid", &EWS_GUID_WIDGET::guid)
        .attribute("guid_str", &EWS_GUID_WIDGET::guid_str)
        .routine("on_str_change", &EWS_GUID_WIDGET::on_str_change)
        .routine("create_new", &EWS_GUID_WIDGET::create_new);
}

}  // namespace

// Can be called repeatedly: the work hangs on a local static, so later calls find it initialized
// and return. Concurrent first calls wait for the one that is running. If a registration throws,
// the static stays uninitialized and the next call starts again from the first step.
void register_host_classes() {
    static const bool registered = [] {
        // Goes first because DISPLAYABLE and VL_O_WIDGET, used as bases by the pages, are not
        // defined by the three functions after it.
        register_formhost_classes();
        register_model();
        register_pages();
        register_dialogs();
        return true;
    }();
    (void)registered;
}
