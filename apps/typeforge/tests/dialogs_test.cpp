/*
 * Drives the wizard's pages and dialogs through real windows and checks what the model holds
 * afterwards. A test first builds its objects, then queues user steps and looks, and last calls
 * show, which opens the form and lets the queue run until a step closes it; steps therefore have
 * to be queued before show. Looks read the active window while it is open and append what they
 * find to seen, in the order they were queued. Expectations come after show has returned, on seen,
 * on the model objects and on recorded messages or boxes.
 */
#include "wizard/co_class_widget.h"
#include "wizard/com_category_widget.h"
#include "wizard/com_dll_wis_widget.h"
#include "wizard/ews_server.h"
#include "wizard/interface_widget.h"
#include "wizard/project_widget.h"
#include "wizard/select_interface_widget.h"

#include "host_classes.h"

#include "counting_guids.h"
#include "recorded_messages.h"
#include "typeforge_tree.h"

#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_comethod_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"
#include "model/xlnk_guid.h"

#include "eiffel/reserved_words.h"
#include "testing/scripted_looks.h"
#include "testing/scripted_user.h"
#include "testing/window_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

namespace user = win32::user;

using Texts = std::vector<std::string>;

// The shown windows of the class among the descendants of root, depth first.
std::vector<HWND> shown_descendants(HWND root, const std::u16string& class_name) {
    std::vector<HWND> found;
    // Siblings come in Z order, and a match is added ahead of its own descendants. Callers that
    // index the result, such as the registry test with its three edits, depend on this order.
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // IsWindowVisible also takes the ancestors into account, so a hidden root gives an empty
        // result, and a hidden child is skipped with everything below it.
        if (!IsWindowVisible(child)) continue;
        char16_t name[64] = {};
        GetClassNameW(child, reinterpret_cast<LPWSTR>(name), 64);
        if (name == class_name) found.push_back(child);
        for (const HWND below : shown_descendants(child, class_name)) found.push_back(below);
    }
    return found;
}

// The texts of the shown edits of the active window.
Texts shown_edits() {
    Texts texts;
    // GetActiveWindow knows only the calling thread's windows, so this has to run on the thread
    // that shows the form; with no active window the result is empty.
    for (const HWND edit : shown_descendants(GetActiveWindow(), u"Edit")) texts.push_back(window_text(edit));
    return texts;
}

// The selected items of the shown list box of the active window.
Texts shown_selection() {
    const std::vector<HWND> lists = shown_descendants(GetActiveWindow(), u"ListBox");
    // Exactly one list may be showing. The text stands in for the selection, so that the
    // comparison fails with a reason and not with an empty list.
    if (lists.size() != 1) return {"no list box"};
    Texts selected;
    for (int item = 0; item < SendMessageW(lists[0], LB_GETCOUNT, 0, 0); ++item) {
        // LB_GETSEL answers above 0 for a selected item, 0 for an unselected one and LB_ERR, which
        // is -1, on an error; both of the latter are passed over.
        if (SendMessageW(lists[0], LB_GETSEL, static_cast<WPARAM>(item), 0) <= 0) continue;
        // LB_GETTEXT is not told the buffer's length, so an item may have at most 127 UTF-16
        // units, which leaves room for the null.
        char16_t text[128] = {};
        SendMessageW(lists[0], LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        selected.push_back(text::utf16_to_utf8(text));
    }
    return selected;
}

// typeforge's pages and dialogs in this process with the program's form base, driven by the
// scripted user, on a project "Demo" whose GUIDs count up from 1.
class TypeforgeDialogs : public ScriptedUser {
protected:
    TypeforgeDialogs() {
        register_host_classes();
        // The tests count on this name: the coclass that coclass_of makes is looked up as CDemo.
        prj.set_name("Demo");
        prj.set_path(tree.path("Demo"));
        prj.reset_root();
    }

    // The coclass the category page makes for its category, the only one of the project.
    std::shared_ptr<EWS_COCLASS> coclass_of(std::int32_t category) {
        auto page = server.make<COM_CATEGORY_WIDGET>(server, prj, nullptr);
        page->category = category;
        // No window is needed here: with the category set, child() has the page put the coclass
        // into the project. Its own result is dropped, and the coclass is taken from the project's
        // root, which must be a COM DLL root class by then.
        page->child();
        return std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root())->coclasses().front();
    }
    // Shows the form of the widget until the steps queued so far close it.
    void show(EWS_WIDGET& widget, int form) {
        widget.add_resource_file("VLF1");
        // shown runs inside looks.run, so that the looks queued with look() get their turn while
        // the form is open.
        looks.run([&] { widget.shown(form); });
    }
    void look(std::function<Texts()> observe) {
        // The observer is captured by copy because it runs later, inside show, when the caller's
        // temporary is gone.
        looks.then([this, observe] { seen.push_back(observe()); });
    }
    // The names of the classes the project's clusters file.
    Texts class_names() const {
        Texts names;
        // Clusters and their classes keep their order, so comparing two results also notices a
        // class that moved.
        for (const auto& cluster : prj.clusters()) {
            for (const auto& filed : cluster->classes()) names.push_back(filed->name());
        }
        return names;
    }

    TypeforgeTree tree;
    // Counting GUIDs differ from one to the next, which the registry test needs when it expects
    // New! to change the CLSID.
    EWS_SERVER server{CountingGuids{}};
    // Made by the server, so it has to be declared after it: members are constructed in the order
    // of their declaration.
    EWS_PROJECT& prj = *server.make<EWS_PROJECT>(server);
    ScriptedLooks looks;
    // Grows with every look; a test that calls show several times and checks each round has to
    // clear it in between.
    std::vector<Texts> seen;
};

TEST_F(TypeforgeDialogs, ChangingAControlShowsAndKeepsTheCategoriesItHas) {
    const auto control = std::dynamic_pointer_cast<EWS_COCLASS_CONTROL>(coclass_of(COM_CATEGORY_WIDGET::ews_cat_control));
    const auto& categories = server.co_control_categories();
    // The server's list must hold at least 15 entries for position 14 to exist. The order given
    // here is also the order expected back, both in the list box and in the changed control.
    control->set_categories({categories[1], categories[14]});
    auto page = server.make<COM_DLL_WIS_WIDGET>(server, prj.root(), nullptr);
    user::pick("CoClasses", "CDemo");
    user::click("Change...");
    user::pick("CoClass", "Categories");
    look(shown_selection);
    user::click("Ok");
    // Ok accepts the coclass dialog and Cancel then closes the page behind it, so the change is
    // looked for in the page's own root.
    user::click("Cancel");
    show(*page, 1);

    EXPECT_THAT(seen, ElementsAre(Texts{categories[1]->cat_name(), categories[14]->cat_name()}));
    // Fetched anew instead of reusing control, so the check holds whether the dialog edits the
    // coclass in place or puts another in its place.
    const auto changed = std::dynamic_pointer_cast<EWS_COCLASS_CONTROL>(page->root->coclasses().front());
    ASSERT_NE(changed, nullptr);
    // The elements are pointers, so the same category objects have to come back, not just ones
    // with equal names.
    EXPECT_THAT(changed->categories(), ElementsAre(categories[1], categories[14]));
}

TEST_F(TypeforgeDialogs, TheGuidDialogOfTheRegistryTabChangesTheClsidOnlyWhenAccepted) {
    const auto coclass = coclass_of(COM_CATEGORY_WIDGET::ews_cat_non_aggregated);
    // Taken as text before the dialog can change the coclass; value() throws if there is no CLSID
    // yet.
    const std::string clsid = XLNK_GUID(coclass->clsid().value()).out();
    auto dialog = server.make<CO_CLASS_WIDGET>(server, coclass, "t");
    user::pick("CoClass", "Registry");
    look(shown_edits);
    // Each round opens the GUID dialog, draws a new GUID and answers. With the look queued before
    // the loop, seen[0] is the start, seen[1] the state after Cancel and seen[2] the state after
    // Ok.
    for (const char* answer : {"Cancel", "Ok"}) {
        user::click("Set");
        user::click("New!");
        user::click(answer);
        look(shown_edits);
    }
    user::click("Ok");
    show(*dialog, 666);

    // The edits: the CLSID, the ProgID and the registry script.
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[0].size(), 3u);
    EXPECT_EQ(seen[0][0], clsid);
    EXPECT_THAT(seen[0][2], ::testing::HasSubstr(clsid));
    EXPECT_EQ(seen[1], seen[0]) << "a cancelled GUID dialog changes nothing";
    // Read from the coclass the dialog was given, after the outer Ok, so it also proves that the
    // accepted GUID is written back to that object.
    const std::string accepted = XLNK_GUID(coclass->clsid().value()).out();
    EXPECT_NE(accepted, clsid);
    ASSERT_EQ(seen[2].size(), 3u);
    EXPECT_EQ(seen[2][0], accepted);
    EXPECT_THAT(seen[2][2], ::testing::HasSubstr(accepted));
    // A script that held the new CLSID in one place and the old one in another would pass the
    // check above; this one rules it out.
    EXPECT_THAT(seen[2][2], ::testing::Not(::testing::HasSubstr(clsid)));
}

TEST_F(TypeforgeDialogs, AMethodChangeTakesEffectOnlyWhenAccepted) {
    const struct {
        const char* answer;
        const char* name;
        // True when the interface must still hold the very object that was added, false when
        // another object takes its place.
        bool same_method;
    } cases[] = {{"Cancel", "Foo", true}, {"Ok", "Bar", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Built afresh in each round, so that the Ok case also starts from a method named Foo.
        auto interface = std::make_shared<EWS_INTERFACE_NEW>("XLNK_IA", nullptr, prj, nullptr);
        auto method = std::make_shared<EWS_COMETHOD_NEW>();
        method->set_name("Foo");
        interface->add_method(method);
        auto dialog = server.make<INTERFACE_WIDGET>(server, interface, "t");
        user::pick("Interface", "Interface");
        user::pick("#107", "Foo");
        user::click("#111");
        user::click("Foo");
        // End puts the caret behind Foo, three Backspaces remove its three letters, and Tab moves
        // the focus away from the field once Bar is typed.
        user::key("End");
        for (int typed = 0; typed < 3; ++typed) user::key("Backspace");
        user::type("Bar");
        user::key("Tab");
        user::click(c.answer);
        // This closes the interface dialog around the method dialog. An accepted method stays in
        // the interface even though the outer dialog is cancelled.
        user::click("Cancel");
        show(*dialog, 1);

        ASSERT_EQ(interface->methods().size(), 1u);
        EXPECT_EQ(interface->methods()[0] == method, c.same_method);
        EXPECT_EQ(interface->methods()[0]->name(), c.name);
        // Holds in both cases: Ok swaps in a different method object, and the original is not
        // renamed.
        EXPECT_EQ(method->name(), "Foo");
    }
}

TEST_F(TypeforgeDialogs, AnAddCancelledOnTheCoclassesPageAddsNothing) {
    // Called for its effect alone: the project needs one coclass that the cancelled additions must
    // leave as it was.
    coclass_of(COM_CATEGORY_WIDGET::ews_cat_non_aggregated);
    const Texts filed = class_names();
    auto page = server.make<COM_DLL_WIS_WIDGET>(server, prj.root(), nullptr);
    // Cancelled in the category dialog, then in the new coclass's dialog.
    user::click("Add...");
    user::click("Cancel");
    user::click("Add...");
    user::click("Dispatched Object");
    user::click("Ok");
    user::click("Cancel");
    // The first Cancel answers the category dialog, the second the dialog of the new dispatched
    // coclass, and this third one closes the page.
    user::click("Cancel");
    show(*page, 1);

    EXPECT_EQ(class_names(), filed) << "the cancelled coclass's interface leaves with it";
    ASSERT_EQ(page->root->coclasses().size(), 1u);
    EXPECT_EQ(page->root->coclasses().front()->name(), "CDemo");
}

TEST_F(TypeforgeDialogs, ANewInterfaceNamedLikeAnAvailableOneReportsMessage6AndSelectsThatOne) {
    const auto a = std::make_shared<EWS_INTERFACE_NEW>("XLNK_IA", nullptr, prj, nullptr);
    const auto b = std::make_shared<EWS_INTERFACE_NEW>("XLNK_IB", nullptr, prj, nullptr);
    EWS_SELECT_INTERFACE_WIDGET select(server, {a, b}, nullptr, prj, nullptr, "XLNK_IXXX");
    // The index counts from 1, so 2 is IB. Starting there makes the later move to IA, index 1,
    // visible.
    select.sel_index = 2;
    user::click("Add new...");
    user::pick("Interface", "Interface");
    // The new interface shows as IXXX, without XLNK_. Three Backspaces leave I, and typing A gives
    // IA, the name under which XLNK_IA is listed.
    user::click("IXXX");
    user::key("End");
    for (int typed = 0; typed < 3; ++typed) user::key("Backspace");
    user::type("A");
    user::key("Tab");
    user::click("Ok");
    user::click("Cancel");
    show(select, 1);

    EXPECT_THAT(recorded(server.messages()), ElementsAre(Recorded{6, {"IA"}}));
    EXPECT_EQ(select.sel_index, 1);
    EXPECT_EQ(select.selected_interface(), a);
    // Still two rows: the interface with the clashing name was not added.
    EXPECT_THAT(select.dummy_list.items(), ElementsAre("IA", "IB"));
}

TEST_F(TypeforgeDialogs, TheInterfaceListShowsItsSelectionAndItsBarFollowsTheFirstShownRow) {
    std::vector<InterfaceRef> available;
    for (int number = 1; number <= 20; ++number) {
        // Padding below 10 gives XLNK_IA01 to XLNK_IA20, names of equal length whose text order is
        // also their number order.
        const std::string name = std::string(number < 10 ? "XLNK_IA0" : "XLNK_IA") + std::to_string(number);
        available.push_back(std::make_shared<EWS_INTERFACE_NEW>(name, nullptr, prj, nullptr));
    }
    EWS_SELECT_INTERFACE_WIDGET select(server, available, nullptr, prj, nullptr, "XLNK_IXXX");
    select.sel_index = 18;
    // The first shown row and the bar's position; the list shows 13 rows.
    const auto first_shown = [] {
        // Both returns spell out Texts, because a lambda without a stated result type needs the
        // same type from each of them.
        const std::vector<HWND> lists = shown_descendants(GetActiveWindow(), u"ListBox");
        if (lists.size() != 1) return Texts{"no list box"};
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        // GetScrollInfo reads cbSize and fMask, so both are set before the call; with SIF_POS it
        // fills in nPos.
        bar.fMask = SIF_POS;
        GetScrollInfo(lists[0], SB_VERT, &bar);
        return Texts{std::to_string(SendMessageW(lists[0], LB_GETTOPINDEX, 0, 0)), std::to_string(bar.nPos)};
    };
    look(first_shown);
    user::pick("Interfaces", "IA20");
    look(first_shown);
    user::click("Ok");
    show(select, 1);

    // List box indexes count from 0. Item 18 has index 17 and is the last of 13 shown rows when
    // the first is 5, as 5 + 12 = 17; IA20 has index 19 and needs 7, as 7 + 12 = 19.
    EXPECT_THAT(seen, ElementsAre(Texts{"5", "5"}, Texts{"7", "7"}));
    EXPECT_EQ(select.sel_index, 20);
}

// A name the project cannot take keeps the project page, in a box that says why: every reserved
// word of Eiffel, and the name of a cluster of a chosen library, in any letter case. A library
// left out leaves its clusters' names free.
TEST_F(TypeforgeDialogs, TheProjectPageRefusesReservedWordsAndTheClustersOfChosenLibraries) {
    struct Case {
        std::string name;
        std::vector<std::int32_t> libraries;
        std::string refusal;  // empty: the root class page follows
    };
    std::vector<Case> cases;
    const std::string reserved = "' is a reserved word of Eiffel, which cannot name the system. Choose another name.";
    // No library is chosen for these, so the refusal can only come from the word itself.
    for (const std::string_view word : eiffel::reserved_words())
        cases.push_back({std::string(word), {}, "The project name '" + std::string(word) + reserved});
    // Other spellings, now with libraries chosen: the refusal stays the same and quotes the name
    // as it was entered.
    for (const char* word : {"END", "Current", "Result", "Void", "Precursor"})
        cases.push_back({word, {1, 2, 3}, std::string("The project name '") + word + reserved});
    // Built only to read the list of libraries it offers; this page is not shown.
    const PROJECT_WIDGET libraries(server, prj);
    // Choices count from 1, so position 1 stands for libs[0].
    for (std::size_t position = 1; position <= libraries.libs.size(); ++position) {
        const EWS_LIB& lib = libraries.libs[position - 1];
        for (const ClusterRef& cluster : lib.clusters()) {
            const std::string clash = "' is the name of the cluster '" + cluster->name() + "' of the library '" + lib.name() +
                                      "': the project's own cluster would keep that cluster out of the project. "
                                      "Choose another name.";
            // The plain name is tried with its own library as the only choice, which shows that
            // this library alone is enough to cause the clash.
            const auto chosen = static_cast<std::int32_t>(position);
            cases.push_back({cluster->name(), {chosen}, "The project name '" + cluster->name() + clash});
            // The comparable form is tried with three libraries chosen in falling order. The
            // message must quote the entered spelling first, then the cluster in its own spelling
            // and the library it belongs to.
            const std::string upper = EWS_MODEL_SERVER::get_comparable_name(cluster->name());
            cases.push_back({upper, {3, 2, 1}, "The project name '" + upper + clash});
        }
    }
    cases.push_back({"xlnk", {1, 2}, ""});
    // Begins with the reserved word end and is still accepted, since whole names are compared.
    cases.push_back({"Ending", {1, 2, 3}, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Boxes pile up over the cases, so the count so far marks where this case's boxes begin:
        // with 4 earlier ones, its first is all_boxes[4].
        const std::size_t earlier = user::boxes().size();
        prj.set_name(c.name);
        auto page = server.make<PROJECT_WIDGET>(server, prj);
        page->sel_list.items() = c.libraries;
        user::click("Next >>");
        // An accepted name leads on to the root class page, whose title is read. A refusal opens a
        // box, which has to be answered before the Cancel below can reach the project page.
        if (c.refusal.empty()) {
            look([] { return Texts{window_text(GetActiveWindow())}; });
        } else {
            user::answer_box("OK");
        }
        user::click("Cancel");
        show(*page, 1);

        const Texts all_boxes = shown_boxes();
        const Texts boxes(all_boxes.begin() + static_cast<std::ptrdiff_t>(earlier), all_boxes.end());
        if (c.refusal.empty()) {
            EXPECT_THAT(boxes, ::testing::IsEmpty());
            EXPECT_THAT(seen, ElementsAre(Texts{"Project '" + c.name + "' : Root Class"}));
        } else {
            EXPECT_THAT(boxes, ElementsAre("Project Wisard|0x12010|" + c.refusal));
            EXPECT_FALSE(page->data_was_accepted);
            EXPECT_THAT(prj.used_libraries(), ::testing::IsEmpty()) << "nothing was accepted";
        }
    }
}

}  // namespace
