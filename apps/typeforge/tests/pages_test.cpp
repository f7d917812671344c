/*
 * Builds the wizard's pages and dialogs as plain objects, sets their fields, calls the methods
 * that lead from one to the next, and checks titles, list contents, selections and the model
 * objects that result. The fixture's tests share one server and one project called Demo; pages
 * take both by reference, so a change made through one page is seen by the next. Going forward
 * with child() can create or replace model objects, so the order of calls within a test matters.
 * Messages are read back from the server, and new GUIDs come from a counting source, which keeps
 * the expected values fixed.
 */
#include "wizard/class_widget.h"
#include "wizard/cluster_dialogs.h"
#include "wizard/co_class_pages.h"
#include "wizard/co_class_widget.h"
#include "wizard/com_category_widget.h"
#include "wizard/cotype_widget.h"
#include "wizard/ews_server.h"
#include "wizard/feature_dialogs.h"
#include "wizard/generating_widget.h"
#include "wizard/main_page.h"
#include "wizard/guid_widget.h"
#include "wizard/interface_widget.h"
#include "wizard/project_widget.h"
#include "wizard/select_interface_widget.h"

#include "host_classes.h"

#include "counting_guids.h"
#include "recorded_messages.h"
#include "typeforge_tree.h"

#include "model/ews_cluster_new.h"
#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_comethod_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"
#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"
#include "model/ews_udt_cotype.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The members are built in the order tree, server, project, and all three exist before the
// constructor body runs. Keep the tree first: the server and the project are made while its
// folders are in place.
class PagesTest : public ::testing::Test {
protected:
    PagesTest() {
        register_host_classes();
        prj.set_name("Demo");
        prj.set_path(tree.path("Demo"));
        prj.reset_root();
    }

    // Looks the root up on each call, so a root that was replaced meanwhile is seen. The cast
    // gives null for a root of another class, and callers use the result without a check.
    std::shared_ptr<EWS_COM_DLL_ROOT_CLASS> root() const {
        return std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root());
    }

    // Overrides the category that the page's constructor picked, which must happen before child()
    // is called because child() acts on it. The returned reference is used after this function
    // ends, so the page's lifetime must not depend on the local handle.
    COM_CATEGORY_WIDGET& category_page(std::int32_t category) {
        auto page = server.make<COM_CATEGORY_WIDGET>(server, prj, nullptr);
        page->category = category;
        return *page;
    }

    TypeforgeTree tree;
    EWS_SERVER server{CountingGuids{}};
    // A reference to an object obtained from the server, not a project of the fixture's own. The
    // server is declared above it because this initializer calls it.
    EWS_PROJECT& prj = *server.make<EWS_PROJECT>(server);
};

TEST_F(PagesTest, ProjectPageSelectsTheComLibraryOnlyForANewComServer) {
    // The page is rebuilt for each target, as the selection is read straight after construction.
    // Only target 3 preselects anything: position 3, counted from one, which is "xlnk" in the list
    // tarn, vl, xlnk.
    for (int target = 0; target <= 4; ++target) {
        prj.set_target(target);
        PROJECT_WIDGET page(server, prj);
        EXPECT_THAT(page.lib_list.items(), ElementsAre("tarn", "vl", "xlnk"));
        EXPECT_EQ(page.sel_list.items(), target == 3 ? std::vector<std::int32_t>{3} : std::vector<std::int32_t>{})
            << target;
    }
    // The target is still 4 from the loop, so it selects nothing by itself and the positions below
    // come from the used libraries. They follow the order of use, not of the list: xlnk, then tarn
    // gives 3, 1.
    prj.used_libraries().push_back(EWS_LIB("xlnk", {}));
    prj.used_libraries().push_back(EWS_LIB("tarn", {}));
    PROJECT_WIDGET rebuilt(server, prj);
    EXPECT_THAT(rebuilt.sel_list.items(), ElementsAre(3, 1));
    EXPECT_EQ(rebuilt.form_name(), "New project 'Demo'");
}

// The type_info members are references because type_info cannot be copied; the objects that typeid
// yields last until the program ends.
struct CategoryCase {
    std::int32_t category;
    const std::type_info& coclass;
    const std::type_info& page_object;
    const std::type_info& wizard_page;
    const char* title;
};

// All five categories run one after another on the same project, so from the second round on a
// coclass of another category is already there. The size check in each round shows that it is
// replaced and not joined by a second one.
TEST_F(PagesTest, EachCategoryMakesItsCoclassAndPages) {
    const CategoryCase cases[] = {
        {0, typeid(EWS_COCLASS), typeid(CO_CLASS_WIDGET), typeid(CO_CLASS_WIDGET1), "Demo: finalize Coclass"},
        {1, typeid(EWS_COCLASS_AGGREGATED), typeid(CO_CLASS_WIDGET), typeid(CO_CLASS_WIDGET1),
         "Demo: finalize Aggregated CoClass"},
        {2, typeid(EWS_COCLASS_DISPATCHED), typeid(CO_CLASS_DISPATCHED_WIDGET), typeid(CO_CLASS_DISPATCHED_WIDGET1),
         "Demo: finalize Dispatched CoClass"},
        {3, typeid(EWS_COCLASS_CONNECTABLE), typeid(CO_CLASS_CONNECTABLE_WIDGET), typeid(CO_CLASS_CONNECTABLE_WIDGET1),
         "Demo: finalize Connectable CoClass"},
        {4, typeid(EWS_COCLASS_CONTROL), typeid(CO_CLASS_CONTROL_WIDGET), typeid(CO_CLASS_CONTROL_WIDGET1),
         "Demo: finalize Control"},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.title);
        WISE_WIDGET* page = category_page(c.category).child();
        ASSERT_NE(page, nullptr);
        // typeid reports the class of the actual object only for an expression of polymorphic
        // class type; applied to the pointer it would always give WISE_WIDGET*. Hence the named
        // reference here and for the two objects below.
        const WISE_WIDGET& shown = *page;
        EXPECT_EQ(typeid(shown), c.wizard_page);
        // Two objects are involved: the wizard step that child() returned, and the tabbed page it
        // holds in cls. Each has its own title, and both are checked. The cast to a reference
        // throws if the step is of an unrelated class.
        const auto& coclass_page = *dynamic_cast<CO_CLASS_WIDGET1&>(*page).cls;
        EXPECT_EQ(typeid(coclass_page), c.page_object);
        EXPECT_EQ(coclass_page.form_name(), c.title);
        ASSERT_EQ(root()->coclasses().size(), 1u);
        const EWS_COCLASS& made = *root()->coclasses().front();
        EXPECT_EQ(typeid(made), c.coclass);
        EXPECT_EQ(dynamic_cast<CO_CLASS_WIDGET1&>(*page).form_name(), "Demo : set coclass");
    }
}

TEST_F(PagesTest, CategoryPageKeepsTheFirstCoclassOfItsCategoryAndReplacesAnother) {
    category_page(COM_CATEGORY_WIDGET::ews_cat_connect).child();
    const auto first = root()->coclasses().front();
    EXPECT_EQ(first->name(), "CDemo");
    // Made without category_page(), so the category seen is the constructor's own choice, taken
    // from the coclass the project already has.
    COM_CATEGORY_WIDGET& again = *server.make<COM_CATEGORY_WIDGET>(server, prj, nullptr);
    EXPECT_EQ(again.category, COM_CATEGORY_WIDGET::ews_cat_connect);
    again.child();
    // Compares pointers: the same coclass object must survive, not merely one of the same name and
    // kind.
    EXPECT_EQ(root()->coclasses().front(), first);
    category_page(COM_CATEGORY_WIDGET::ews_cat_control).child();
    ASSERT_EQ(root()->coclasses().size(), 1u);
    // The replacement does not take over the old name: CDemo is followed by CDemo1, although the
    // project ends with a single coclass.
    EXPECT_EQ(root()->coclasses().front()->name(), "CDemo1");
    const EWS_COCLASS& replacing = *root()->coclasses().front();
    EXPECT_EQ(typeid(replacing), typeid(EWS_COCLASS_CONTROL));
}

TEST_F(PagesTest, ConnectableObjectPassesFourInterfaceStepsBeforeItsTabbedPage) {
    auto& wizard_page = dynamic_cast<CO_CLASS_WIDGET1&>(*category_page(COM_CATEGORY_WIDGET::ews_cat_connect).child());
    std::vector<std::string> titles;
    WISE_WIDGET* page = wizard_page.child();
    // Follows child() for as long as it yields interface steps. The cast gives null for the tabbed
    // page, which ends the loop and leaves that page in the variable for the check below.
    while (auto* step = dynamic_cast<INTERFACE_WIDGET1*>(page)) {
        titles.push_back(step->form_title());
        page = step->child();
    }
    EXPECT_THAT(titles, ElementsAre("CDemo: set the default interface: step 1", "CDemo: set the default interface: step 2",
                                    "CDemo: set the outgoing interface: step 1", "CDemo: set the outgoing interface: step 2"));
    ASSERT_EQ(page, wizard_page.cls.get());
    // Back from the tabbed page goes to the outgoing interface's last step, then its first.
    auto* outgoing = dynamic_cast<INTERFACE_WIDGET1*>(wizard_page.cls->parent());
    ASSERT_NE(outgoing, nullptr);
    EXPECT_EQ(outgoing->form_title(), "CDemo: set the outgoing interface: step 2");
    // One page object serves both steps of an interface. The first parent() call returns the same
    // object, moved back a step; the second leaves it for the default interface's page. The calls
    // change state, so neither can be dropped or repeated.
    EXPECT_EQ(outgoing->parent(), outgoing);
    auto* first = dynamic_cast<INTERFACE_WIDGET1*>(outgoing->parent());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->form_title(), "CDemo: set the default interface: step 2");
}

TEST_F(PagesTest, NewControlPreselectsNineCategoriesAndAChangedOneItsOwn) {
    category_page(COM_CATEGORY_WIDGET::ews_cat_control).child();
    const auto control = std::dynamic_pointer_cast<EWS_COCLASS_CONTROL>(root()->coclasses().front());
    ASSERT_NE(control, nullptr);
    CO_CLASS_CONTROL_WIDGET page(server, control, "t");
    std::vector<std::string> selected;
    // Selected positions count from one while the item vector counts from zero, hence the
    // subtraction: position 1 reads items()[0].
    for (std::int32_t position : page.selected_items.items())
        selected.push_back(page.categories_list.items()[static_cast<std::size_t>(position - 1)]);
    EXPECT_THAT(selected, ElementsAre("PERSISTSTORAGE", "OLECONTROL", "OLEOBJECT", "OLEINPLACEACTIVEOBJECT", "VIEWOBJECT",
                                      "OLEINPLACEOBJECTWINDOWLESS", "RUNNABLEOBJECT", "QUICKACTIVATE", "DATAOBJECT"));
    const auto& categories = server.co_control_categories();
    // The indexes 14 and 1 become the positions 15 and 2 in the page's list, in the order the
    // control holds them and not sorted.
    dynamic_cast<EWS_COCLASS_CONTROL&>(*control).set_categories({categories[14], categories[1]});
    page.select_own_categories();
    EXPECT_THAT(page.selected_items.items(), ElementsAre(15, 2));
}

TEST_F(PagesTest, TypeDialogReplacesItsTypeWithEachVartype) {
    auto dialog = EWS_COTYPE_WIDGET::make_hresult(server);
    EXPECT_EQ(dialog->vt, 25);
    EXPECT_EQ(dialog->type_name(), "XLNK_HRESULT");
    EXPECT_FALSE(dialog->is_ptr());
    // Changing vt only records the choice; set_vartype() is called after it so that the dialog's
    // type is brought in line. For 26 that is a pointer type whose target is XLNK_HRESULT, the
    // type the dialog started with.
    dialog->vt = 26;
    dialog->set_vartype();
    EXPECT_TRUE(dialog->is_ptr());
    EXPECT_EQ(dialog->ref_type_out(), "XLNK_HRESULT");
    dialog->vt = 29;
    dialog->set_vartype();
    EXPECT_TRUE(dialog->is_udt());
    ASSERT_NE(dialog->udt_co_type(), nullptr);
    // The user-defined type exists at once but has no name yet, so the text for the referenced
    // type is empty too.
    EXPECT_EQ(dialog->udt_co_type()->name(), "");
    EXPECT_EQ(dialog->ref_type_out(), "");
}

TEST_F(PagesTest, PropertyBecomesGetAndPutMethods) {
    EWS_PROPERTY_WIDGET property(server, "t");
    EXPECT_FALSE(property.is_valid());
    property.name = "Color";
    property.type = std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_I4);
    const auto get = property.get_method();
    const auto put = property.put_method();
    EXPECT_EQ(get->name(), "get_Color");
    ASSERT_EQ(get->params().size(), 1u);
    EXPECT_EQ(get->params()[0]->name(), "Color_");
    // The getter hands its value back through a pointer parameter, while the setter takes the
    // property's type directly. Both share the very type object of the property, as the pointer
    // comparisons show. The parameter is the property's name with an underscore added.
    const auto pointer = std::dynamic_pointer_cast<EWS_PTR_COTYPE>(get->params()[0]->type());
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->ref_type(), property.type);
    EXPECT_EQ(put->name(), "put_Color");
    ASSERT_EQ(put->params().size(), 1u);
    EXPECT_EQ(put->params()[0]->name(), "Color_");
    EXPECT_EQ(put->params()[0]->type(), property.type);
}

TEST_F(PagesTest, SelectionWithoutARowGivesNoInterface) {
    // With no interfaces to list, the selection is 0, meaning no row, and the accessors answer
    // with null and an empty name.
    EWS_SELECT_INTERFACE_WIDGET empty(server, {}, nullptr, prj, nullptr, "XLNK_IXXX");
    EXPECT_EQ(empty.sel_index, 0);
    EXPECT_EQ(empty.selected_interface(), nullptr);
    EXPECT_EQ(empty.selected_name(), "");
    const auto b = std::make_shared<EWS_INTERFACE_NEW>("XLNK_IB", nullptr, prj, nullptr);
    const auto a = std::make_shared<EWS_INTERFACE_NEW>("XLNK_IA", nullptr, prj, nullptr);
    // The interfaces go in as B, A and are listed as A, B without their XLNK_ prefix. Row 1 must
    // therefore lead to a, the second one passed; using the row as an index into the original
    // order would give b.
    EWS_SELECT_INTERFACE_WIDGET listed(server, {b, a}, nullptr, prj, nullptr, "XLNK_IXXX");
    EXPECT_THAT(listed.dummy_list.items(), ElementsAre("IA", "IB"));
    EXPECT_EQ(listed.selected_interface(), a);
    // Two rows are listed, so 3 is past the end and must give null.
    listed.sel_index = 3;
    EXPECT_EQ(listed.selected_interface(), nullptr);
    EXPECT_EQ(listed.form_name(), "New project 'Demo' : Select Interface");
}

TEST_F(PagesTest, GuidTextThatDoesNotParseKeepsTheLastValue) {
    EWS_GUID_WIDGET dialog(server, GUID{7, 0, 0, {}});
    EXPECT_EQ(dialog.guid_str, guid_number(7));
    // Hexadecimal 2A is 42, so the parsed value equals guid_number(42). The unparsable text
    // further down must leave that value in place.
    dialog.guid_str = "{0000002A-0000-0000-0000-000000000000}";
    dialog.on_str_change();
    EXPECT_EQ(dialog.guid.out(), guid_number(42));
    dialog.guid_str = "{not a guid}";
    dialog.on_str_change();
    EXPECT_EQ(dialog.guid.out(), guid_number(42));
    // Updates the text and the value together. The number comes from the server's counting source,
    // so drawing another GUID earlier in this test would shift it.
    dialog.create_new();
    EXPECT_EQ(dialog.guid_str, guid_number(1));
    EXPECT_EQ(dialog.guid.out(), guid_number(1));
}

}  // namespace

namespace {

TEST_F(PagesTest, ClusterDialogOffersTheClassesOwnClusterSelected) {
    EWS_PROJECT& fresh = *server.make<EWS_PROJECT>(server);
    fresh.set_name("Solo");
    const auto own = fresh.root_cluster();
    // The project has only its own cluster, yet the dialog must offer it and have it selected at
    // position 1.
    EWS_SEL_CLUSTER_WIDGET outside(server, own, fresh);
    EXPECT_THAT(outside.prj_clusters.items(), ElementsAre("Solo"));
    EXPECT_EQ(outside.sel_item, 1);
    EXPECT_EQ(outside.selected_cluster(), own);

    prj.add_cluster(server.xlnk_cluster());
    EWS_SEL_CLUSTER_WIDGET listed(server, prj.root()->cluster(), prj);
    EXPECT_THAT(listed.prj_clusters.items(), ElementsAre("Demo", "xlnk"));
    EXPECT_EQ(listed.sel_item, 1);
    EXPECT_TRUE(listed.is_valid());
    EXPECT_EQ(listed.selected_cluster_path(), tree.path("Demo"));
    // Position 3 is past the two listed clusters: the dialog becomes invalid and the name comes
    // back empty.
    listed.sel_item = 3;
    EXPECT_FALSE(listed.is_valid());
    EXPECT_EQ(listed.selected_cluster_name(), "");
}

TEST_F(PagesTest, NewClusterDialogOpensBothItsHelpDocuments) {
    EWS_CLUSTER_WIDGET dialog(server);
    EXPECT_EQ(dialog.cluster->name(), "New_Cluster");
    EXPECT_EQ(dialog.cluster->path(), std::filesystem::current_path().string() + "/New Cluster");
    dialog.help();
    // The expected path keeps the "/../" step, since messages are compared as text and the path is
    // not normalised first.
    const std::string folder = tree.path("bin") + "/../doc/qn/tools/typeforge/";
    EXPECT_THAT(recorded(server.messages()),
                ElementsAre(Recorded{3, {folder + "select cluster.htm"}}, Recorded{3, {folder + "new cluster.htm"}}));
}

TEST_F(PagesTest, PlainClassPageHasNoHelpDocument) {
    CLASS_WIDGET page(server, prj.root(), "t");
    page.help();
    EXPECT_THAT(recorded(server.messages()), ElementsAre(Recorded{7, {"Help"}}));
}

// Does not use the fixture, whose server is already built when a test body starts; here the list
// file has to be gone before the server is made.
TEST(InterfaceList, MissingListIsReportedOnceWhenTheProjectPageIsFirstBuilt) {
    TypeforgeTree tree;
    std::filesystem::remove(tree.path("lib/platform/win32/com/xlnk/interfaces.lst"));
    EWS_SERVER server{CountingGuids{}};
    EWS_PROJECT& prj = *server.make<EWS_PROJECT>(server);
    // Building the server and the project reports nothing. The first project page causes the one
    // message and the second adds none, so the order of these statements is what the test checks.
    EXPECT_THAT(recorded(server.messages()), IsEmpty());
    PROJECT_WIDGET first(server, prj);
    PROJECT_WIDGET second(server, prj);
    EXPECT_THAT(recorded(server.messages()),
                ElementsAre(Recorded{3, {tree.path("lib") + "/platform/win32/com/xlnk/interfaces.lst"}}));
    // The interface names are still available without the file.
    EXPECT_EQ(server.co_interface_names().size(), 150u);
}

}  // namespace

namespace {

TEST_F(PagesTest, PagesAreCaptionedWithTheProjectsName) {
    MAIN start(server);
    EXPECT_EQ(start.form_name(), "Create New Project");
    // The start page brings a project of its own, with the proposed name New_Project, separate
    // from the fixture's Demo.
    EXPECT_EQ(PROJECT_WIDGET(server, start.prj).form_name(), "New project 'New_Project'");
    // The project page is a temporary that ends with this statement, while the page returned by
    // child() is used afterwards, so that page must not be owned by the one that made it.
    auto* root_page = dynamic_cast<CLASS_WIDGET*>(PROJECT_WIDGET(server, prj).child());
    ASSERT_NE(root_page, nullptr);
    EXPECT_EQ(root_page->form_name(), "Project 'Demo' : Root Class");
    EXPECT_EQ(GENERATING_WIDGET(server, prj, nullptr).form_name(), "Generate new project 'Demo'");
}

}  // namespace
