/*
 * Checks the coclass kinds of a COM DLL project: the names and GUIDs they get, the text they
 * generate, and who owns their interfaces. The tests add coclasses to the root class of a project
 * named Demo and compare the generated text literally, line ends included. Some also run
 * prj.generate() and read the files back from the temporary tree. The later tests replace or
 * delete a coclass and check that shared interfaces stay and that released objects go.
 */
#include "wizard/com_dll_wis_widget.h"
#include "wizard/ews_server.h"

#include "counting_guids.h"
#include "recorded_messages.h"

#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_comethod_new.h"
#include "model/ews_coparam_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"
#include "model/ews_std_cotype.h"

#include "typeforge_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Members are built in declaration order: the file tree, then the server, then the project that
// refers to it; the constructor body runs after them. Counting GUIDs make the numbers in the tests
// predictable.
class CoclassTest : public ::testing::Test {
protected:
    CoclassTest() {
        prj.set_name("Demo");
        prj.set_path(env.path("D"));
        prj.reset_root();
        prj.add_cluster(server.xlnk_cluster());
    }

    // Creates a coclass with its default name and files it in the project's root class, which has
    // to be an EWS_COM_DLL_ROOT_CLASS for the cast to work. The returned pointer shares ownership,
    // which matters to the test on lifetime.
    template <class Category>
    std::shared_ptr<Category> add() {
        auto coclass = EWS_COCLASS::create<Category>(std::nullopt, prj, nullptr);
        std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root())->add_coclass(coclass);
        return coclass;
    }

    TypeforgeTree env;
    EWS_SERVER server{CountingGuids{}};
    EWS_PROJECT prj{server};
};

TEST_F(CoclassTest, SimpleCoclassTakesItsNamesFromTheProject) {
    auto coclass = add<EWS_COCLASS>();
    EXPECT_EQ(coclass->name(), "CDemo");
    EXPECT_EQ(coclass->progid(), "Demo.CDemo");
    EXPECT_EQ(coclass->friendly_name(), "Demo CDemo");
    EXPECT_EQ(EWS_SERVER::guid_text(*coclass->clsid()), guid_number(1));
    coclass->set_name("Widget");
    // Builds the ProgID again from the new name; the CLSID stays the first GUID handed out.
    coclass->set_progid();
    EXPECT_EQ(coclass->progid(), "Demo.Widget");
    EXPECT_EQ(EWS_SERVER::guid_text(*coclass->clsid()), guid_number(1));

    // CDemo is free again after the rename, but XLNK_IDemo is still taken by the first coclass, so
    // the new interface gets the suffix 1.
    auto aggregated = add<EWS_COCLASS_AGGREGATED>();
    EXPECT_EQ(aggregated->name(), "CDemo");
    EXPECT_EQ(aggregated->interfaces().front()->name(), "XLNK_IDemo1");
    EXPECT_EQ(aggregated->category_inheritance(), "inh_sim\r\nCLASS=[XLNK_AGGREGATED_CLASS]\r\n");
}

// With the type library outside the object, type_lib_path is redefined: the inheritance is written
// as inh_full and the features gain a function to fill in. With it inside, both disappear and just
// the attribute stays.
TEST_F(CoclassTest, DispatchedObjectWritesTypeLibraryPathUnlessInside) {
    auto coclass = add<EWS_COCLASS_DISPATCHED>();
    ASSERT_TRUE(coclass->default_interface());
    EXPECT_EQ(coclass->default_interface()->name(), "XLNK_IDemo");
    EXPECT_EQ(coclass->default_interface()->implemented_interface()->name(), "XLNK_IDISPATCH");
    const std::string attribute = "cls_attr default_interface XLNK_IDemo\r\n";

    EXPECT_EQ(coclass->category_inheritance(),
              "inh_full\r\nCLASS=[XLNK_STANDARD_DISPATCHED_CLASS]\r\nREDEFINE=[      type_lib_path]\r\n");
    EXPECT_EQ(coclass->features_text(),
              "funk_va\r\nFT=[do]\r\nNAME=[type_lib_path]\r\nTYPE=[STRING]\r\nIMPL=[      -- Place your code here]\r\n"
              "\r\n" + attribute);

    coclass->set_is_tlb_inside(true);
    EXPECT_EQ(coclass->category_inheritance(), "inh_sim\r\nCLASS=[XLNK_STANDARD_DISPATCHED_CLASS]\r\n");
    EXPECT_EQ(coclass->features_text(), attribute);
}

TEST_F(CoclassTest, ConnectableObjectRegistersBothInterfaces) {
    auto coclass = add<EWS_COCLASS_CONNECTABLE>();
    // The outgoing interface is held apart from interfaces(), hence a size of 1 although the
    // coclass has two.
    ASSERT_EQ(coclass->interfaces().size(), 1u);
    EXPECT_EQ(coclass->default_outgoing_interface()->name(), "XLNK_IDemoEvents");
    EXPECT_EQ(prj.generate(), 0);

    const std::string reg = env.tree.read("D/Demo.reg");
    // The check on the ending covers four of these 15 lines, a key and a default value for either
    // interface. The interfaces hold the second and third GUID handed out.
    EXPECT_EQ(std::count(reg.begin(), reg.end(), '\n'), 15);
    EXPECT_TRUE(reg.ends_with("[HKEY_CLASSES_ROOT\\Interface\\" + guid_number(2) + "]\r\n@=\"IDemo\"\r\n" +
                              "[HKEY_CLASSES_ROOT\\Interface\\" + guid_number(3) + "]\r\n@=\"IDemoEvents\"\r\n"));
    for (const std::string file : {"D/XLNK_IDemo.e", "D/XLNK_IDemoEvents.e"})
        EXPECT_NE(env.tree.read(file).find("IMPL_INT=[XLNK_IDISPATCH]\r\n"), std::string::npos) << file;
    EXPECT_NE(env.tree.read("D/CDemo.e").find("cls_attr default_outgoing_interface XLNK_IDemoEvents\r\n"),
              std::string::npos);

    // Removing the coclass must take both interfaces along, the outgoing one included.
    prj.remove_class(coclass);
    EXPECT_EQ(prj.get_class("XLNK_IDemo"), nullptr);
    EXPECT_EQ(prj.get_class("XLNK_IDemoEvents"), nullptr);
}

TEST_F(CoclassTest, ControlDrawsAndInheritsItsCategories) {
    auto control = add<EWS_COCLASS_CONTROL>();
    // Entries 0 and 14 are the first and last of the 15 categories; either one adds an inh_sim
    // entry after the control's own inheritance.
    control->set_categories({server.co_control_categories()[0], server.co_control_categories()[14]});
    EXPECT_EQ(control->category_inheritance(),
              "inh_full\r\nCLASS=[XLNK_CONTROL]\r\nREDEFINE=[      type_lib_path]\r\n"
              "inh_sim\r\nCLASS=[XLNK_OLEOBJECT]\r\ninh_sim\r\nCLASS=[XLNK_VIEWOBJECT]\r\n");
    EXPECT_NE(control->features_text().find("funk_wa\r\nFT=[do]\r\nNAME=[OnDraw]\r\nTYPE=[XLNK_HRESULT]\r\n"
                                            "IMPL=[      -- Place your code here]\r\n"
                                            "PARAMS=[ftr_par di XLNK_DRAWINFO]\r\n"),
              std::string::npos);
    // A control makes the project supply a window callback, and generate() nests the same text in
    // the CALBACK entry of debug.esd.
    EXPECT_EQ(prj.get_calback_text(), "calback\r\nCLASS_NAME=[XLNK_WINDOWS_SERVER]\r\nCALBACK=[WndProc]\r\n");
    EXPECT_EQ(prj.generate(), 0);
    EXPECT_NE(env.tree.read("D/debug.esd").find("CALBACK=[calback\r\nCLASS_NAME=[XLNK_WINDOWS_SERVER]\r\n"),
              std::string::npos);
}

TEST_F(CoclassTest, WithoutControlTheCallbackStaysUnset) {
    add<EWS_COCLASS_CONNECTABLE>();
    // Unset means nullopt, not an empty text.
    EXPECT_EQ(prj.get_calback_text(), std::nullopt);
}

TEST_F(CoclassTest, SharedLibraryInterfaceIsImplementedOnce) {
    auto coclass = add<EWS_COCLASS>();
    auto second = std::make_shared<EWS_INTERFACE_NEW>("", nullptr, prj, coclass.get());
    second->set_int_name("IOther");
    EXPECT_EQ(second->int_name(), "IOther");
    auto method = std::make_shared<EWS_COMETHOD_NEW>();
    method->set_name("Run");
    method->add_param(std::make_shared<EWS_COPARAM_NEW>(EWS_COPARAM_NEW::dmake("x")));
    second->add_method(method);
    coclass->add_interface(second);

    std::vector<std::string> names;
    for (const auto& i : coclass->all_interfaces_to_implement()) names.push_back(i->name());
    // XLNK_IUNKNOWN was not added by hand; it shows up once, after the two new interfaces.
    EXPECT_EQ(names, (std::vector<std::string>{"XLNK_IDemo", "XLNK_IOther", "XLNK_IUNKNOWN"}));
    EXPECT_EQ(second->methods_text(),
              "funk_wa\r\nFT=[deferred]\r\nNAME=[Run]\r\nTYPE=[XLNK_HRESULT]\r\nIMPL=[]\r\n"
              "PARAMS=[ftr_par x XLNK_HRESULT]\r\n");
    // The same method is written in two ways: deferred with an empty body in the interface, and as
    // do with a placeholder body where it is implemented.
    EXPECT_EQ(second->to_implement(server.tmpl()),
              "funk_wa\r\nFT=[do]\r\nNAME=[Run]\r\nTYPE=[XLNK_HRESULT]\r\nIMPL=[      -- Place your code here]\r\n"
              "PARAMS=[ftr_par x XLNK_HRESULT]\r\n");
}

TEST_F(CoclassTest, ShallowCopySharesInterfacesAndKeepsItsOwnName) {
    auto coclass = add<EWS_COCLASS_DISPATCHED>();
    auto copy = std::make_shared<EWS_COCLASS_DISPATCHED>(*coclass);
    copy->set_name("CRenamed");
    EXPECT_EQ(coclass->name(), "CDemo");
    EXPECT_EQ(copy->interfaces().front(), coclass->interfaces().front());
    EXPECT_EQ(copy->default_interface(), coclass->default_interface());

    auto root = std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root());
    // Position 0 is the coclass added above. The copy takes its place, so the count stays 1, and
    // the interfaces must survive the removal of the old coclass.
    root->change_coclass(copy, 0);
    ASSERT_EQ(root->coclasses().size(), 1u);
    EXPECT_EQ(root->coclasses().front(), copy);
    EXPECT_TRUE(prj.get_class("CRenamed"));
    // The interfaces the two share are still generated.
    EXPECT_EQ(prj.get_class(copy->interfaces().front()->name()), copy->interfaces().front());
}

// Here the copy keeps the name CDemo, so get_class() has to give the copy and not the coclass it
// replaced. The outgoing interface is checked separately, as interfaces() does not hold it.
TEST_F(CoclassTest, ChangedCoclassKeepsItsInterfacesInTheProject) {
    auto coclass = add<EWS_COCLASS_CONNECTABLE>();
    auto copy = std::make_shared<EWS_COCLASS_CONNECTABLE>(*coclass);
    std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root())->change_coclass(copy, 0);
    EXPECT_EQ(prj.get_class("CDemo"), copy);
    EXPECT_EQ(prj.get_class(copy->interfaces().front()->name()), copy->interfaces().front());
    EXPECT_EQ(prj.get_class(copy->default_outgoing_interface()->name()), copy->default_outgoing_interface());
    // A list the copy shares with the coclass it was made from.
    coclass->add_interface(std::make_shared<EWS_INTERFACE_NEW>("XLNK_IMore", nullptr, prj, coclass.get()));
    EXPECT_EQ(copy->interfaces().size(), coclass->interfaces().size());
}

}  // namespace

TEST_F(CoclassTest, ImplementedCoclassesPageOwnsWhatItListedForItsOwnLife) {
    // A weak pointer, so the test itself does not keep the coclass alive and can see when the page
    // lets go of it.
    const std::weak_ptr<EWS_COCLASS> deleted = add<EWS_COCLASS>();
    const auto kept = add<EWS_COCLASS_AGGREGATED>();
    auto page = std::make_unique<COM_DLL_WIS_WIDGET>(server, prj.root(), nullptr);
    page->coclasses();
    // Taken after the first listing, which may add an owner; three more listings must not add
    // another.
    const long listed_once = kept.use_count();
    for (int repaint = 0; repaint < 3; ++repaint) page->coclasses();
    EXPECT_EQ(kept.use_count(), listed_once);

    // Counted from 1, so this deletes the coclass that was added first.
    page->selected_item = 1;
    page->delete_coclass();
    EXPECT_THAT(page->coclasses()->items(), ElementsAre(kept.get()));
    // The form's list view may hold the deleted row until the form closes.
    EXPECT_FALSE(deleted.expired());
    page.reset();
    EXPECT_TRUE(deleted.expired());
}
