/*
 * Tests the tree view widget against a small tree of host objects: a root with Fruit, holding
 * Apple and Pear, and Veg, holding Kale. A test arranges the branches and the shelf, builds a form
 * item with a tree bound to them, shows the form, then compares the control's nodes with the calls
 * the host objects logged. The later tests cover pictures, whose image list starts with a blank at
 * index 0, and the boxes shown when a required feature is missing or fails. Everything the tree
 * should find on opening must be set before show_shelf.
 */
#include "list_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <commctrl.h>

#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr PropertySign tree_view_sign = 12;

// A bitmap file of 16 by 16 pixels, 24 bits each, the size of a tree's pictures.
std::string picture_file() {
    constexpr uint32_t side = 16;
    // 16 * 16 * 3 = 768 bytes. A row takes 48 bytes, already a multiple of four, so the format
    // asks for no padding between rows.
    constexpr uint32_t pixels = side * side * 3;
    std::string file = "BM";
    // Appends a number with its lowest byte first, as bitmap files store them: 822 in four bytes
    // becomes 36 03 00 00 in hexadecimal.
    const auto le = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // The file header and the start of the info header. The pixels begin at 54, which is 14 + 40
    // bytes of headers, so the whole file has 54 + 768 = 822 bytes.
    for (const auto& [value, bytes] : {std::pair{54 + pixels, 4}, std::pair{0u, 4}, std::pair{54u, 4},
                                       std::pair{40u, 4}, std::pair{side, 4}, std::pair{side, 4}, std::pair{1u, 2},
                                       std::pair{24u, 2}})
        le(value, bytes);
    // Six empty fields of four bytes complete the info header: 30 bytes stand before them, and 30
    // + 24 = 54, the pixel offset written above.
    for (int field = 0; field < 6; ++field) le(0, 4);
    file.append(pixels, '\x7f');
    return file;
}

class TreeViews : public ListTest {
protected:
    // The members are initialised in the order of their declaration, so root_ must stay declared
    // before the two branches that take its address.
    TreeViews() : root_(branch("root")), fruit_(branch("Fruit", &root_)), veg_(branch("Veg", &root_)) {
        branch("Apple", &fruit_);
        // Pear is made in the body because it has to follow Apple: the order of creation is the
        // order in which Fruit gives its items, Apple as 1 and Pear as 2.
        pear_ = &branch("Pear", &fruit_);
        branch("Kale", &veg_);
        shelf.root = &root_;
    }

    // A tree view of the feature with the selected item branch, at the top left as #100.
    static ItemHandle tree(ItemHandle form_item, const char* feature = "root") {
        ItemHandle item = control(form_item, tree_view_sign, {10, 10, 200, 150}, WS_TABSTOP | WS_BORDER);
        shelf_value(item, 'V', feature);
        // The selected item is bound to shelf.branch: tests set it to choose a node beforehand and
        // read it to see what the tree wrote back.
        shelf_link(ensure(group(item, VL_TREE_VIEW), VL_SELECTED_ITEM), VL_NEXT, 'V', "branch");
        return item;
    }

    // The starting node matters for relations such as TVGN_NEXT; the root and the caret are found
    // without one.
    static HTREEITEM node(HWND window, UINT relation, HTREEITEM from = nullptr) {
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(window, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
    }

    static std::string text(HWND window, HTREEITEM item) {
        // The control copies at most 64 characters with their terminator into this buffer, and
        // c_str() ends the result at that terminator.
        std::u16string shown(64, u'\0');
        TVITEMW fields{};
        fields.mask = TVIF_HANDLE | TVIF_TEXT;
        fields.hItem = item;
        fields.pszText = shown.data();
        fields.cchTextMax = static_cast<int>(shown.size());
        SendMessageW(window, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&fields));
        return text::utf16_to_utf8(shown.c_str());
    }

    static int image(HWND window, HTREEITEM item) {
        TVITEMW fields{};
        fields.mask = TVIF_HANDLE | TVIF_IMAGE;
        fields.hItem = item;
        SendMessageW(window, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&fields));
        return fields.iImage;
    }

    // Aims a step of the scripted user at control #100, the tree, then pumps so that messages the
    // step left in the queue are handled before the test looks.
    static void act(void (*step)(std::string_view, std::string_view), const char* item) {
        step("#100", item);
        win32::user::pump();
    }

    Branch& root_;
    Branch& fruit_;
    Branch& veg_;
    Branch* pear_ = nullptr;
};

TEST_F(TreeViews, EiffelItemsAreAskedForTheirChildrenFromOne) {
    ItemHandle form_item = shelf_form();
    tree(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    // Each listed item is asked for its own count at once, which is enough to tell whether it can
    // be opened; its children are not fetched until then.
    EXPECT_THAT(calls, ElementsAre("root.vl_count", "root.vl_item 1", "Fruit.vl_count", "root.vl_item 2", "Veg.vl_count"));
    const HWND window = form->child(0)->window();
    EXPECT_EQ(text(window, node(window, TVGN_ROOT)), "Fruit");
    EXPECT_EQ(SendMessageW(window, TVM_GETCOUNT, 0, 0), 2) << "collapsed items load no children";
    close(form);
}

TEST_F(TreeViews, HostsSelectedItemOpensItsPathAndIsSelected) {
    Branch& pip = branch("Pip", pear_);
    // Pip lies two levels below the top nodes, so both Fruit and Pear have to open before its node
    // exists and can be selected. Veg is not on the path and stays closed.
    shelf.branch = &pip;
    ItemHandle form_item = shelf_form();
    tree(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    EXPECT_TRUE(fruit_.is_expanded);
    EXPECT_TRUE(pear_->is_expanded);
    EXPECT_FALSE(veg_.is_expanded);
    EXPECT_EQ(text(window, node(window, TVGN_CARET)), "Pip");
    EXPECT_EQ(shelf.branch, &pip);
    close(form);
}

// The fixture finds every node's reference released after the form closed, the left-out
// item's too.
TEST_F(TreeViews, ItemWithoutTextIsLeftOutWithItsChildren) {
    fruit_.is_expanded = true;
    Nameless& nameless = branch<Nameless>("nameless", &root_);
    // Were the nameless item listed, its being expanded would bring in Seed as well, so the count
    // of 4 below rules out both.
    nameless.is_expanded = true;
    branch("Seed", &nameless);
    ItemHandle form_item = shelf_form();
    tree(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    EXPECT_EQ(SendMessageW(window, TVM_GETCOUNT, 0, 0), 4) << "Fruit, Apple, Pear and Veg";
    EXPECT_THAT(calls, Not(Contains(StartsWith("nameless."))));
    close(form);
}

TEST_F(TreeViews, SelectedItemOutsideTheTreeIsCleared) {
    // Made without a parent, this branch has no path from the root that the tree could open.
    Branch& elsewhere = branch("Elsewhere");
    shelf.branch = &elsewhere;
    ItemHandle form_item = shelf_form();
    tree(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    // Both sides are cleared: the host loses its reference to the foreign item and the control has
    // no selected node.
    EXPECT_EQ(shelf.branch, nullptr);
    EXPECT_EQ(node(form->child(0)->window(), TVGN_CARET), nullptr);
    close(form);
}

TEST_F(TreeViews, ExpandingLoadsChildrenOnceAndCollapsingKeepsThem) {
    ItemHandle form_item = shelf_form();
    tree(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    // Picking Fruit gives it the selection, so the arrow keys below act on it. The log is cleared
    // afterwards to leave out anything the pick itself called.
    act(win32::user::pick, "Fruit");
    calls.clear();
    win32::user::key("Right");
    win32::user::pump();
    // The host hears of the expansion first and is then asked for the children, each followed by
    // its own count.
    EXPECT_THAT(calls, ElementsAre("Fruit.expanded", "Fruit.vl_count", "Fruit.vl_item 1", "Apple.vl_count",
                                   "Fruit.vl_item 2", "Pear.vl_count"));
    EXPECT_TRUE(fruit_.is_expanded);

    calls.clear();
    win32::user::key("Left");
    win32::user::key("Right");
    win32::user::pump();
    // The second opening is still told to the host, but without vl_count or vl_item, since the
    // nodes from the first one were kept.
    EXPECT_THAT(calls, ElementsAre("Fruit.collapsed", "Fruit.expanded"));
    EXPECT_EQ(SendMessageW(window, TVM_GETCOUNT, 0, 0), 4);
    close(form);
}

// The form update that the tree's own selection starts leaves the tree as it is.
TEST_F(TreeViews, OwnSelectionIsWrittenWithoutRebuildingTheTree) {
    ItemHandle form_item = shelf_form();
    ItemHandle item = tree(form_item);
    shelf_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    CLOOMRUN_Form* form = show_shelf(form_item);
    calls.clear();
    act(win32::user::pick, "Veg");
    EXPECT_EQ(shelf.branch, &veg_);
    // This shows that the update did run, so the empty log below means that the tree was left
    // alone and not that nothing happened.
    EXPECT_EQ(shelf.updates, 1);
    EXPECT_THAT(calls, IsEmpty());
    close(form);
}

// Each tree shows the list its last update made: another tree's update leaves it alone, and a
// list goes once no tree shows it.
TEST_F(TreeViews, TwoTreesInTwoFormsKeepTheirPictures) {
    const HDC screen = GetDC(nullptr);
    // The screen's device context is needed just to make the bitmap in its format, and is given
    // back straight away.
    const HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    // The host object keeps the handle as a 32-bit number. That loses nothing, as Windows handles
    // have no more than 32 significant bits.
    fruit_.bitmap = static_cast<int32_t>(reinterpret_cast<intptr_t>(picture));
    ItemHandle first_item = shelf_form();
    tree(first_item);
    ItemHandle second_item = shelf_form();
    tree(second_item);
    CLOOMRUN_Form* first = show_shelf(first_item);
    // Asks the control itself each time, so the answer is the list the tree shows now and not one
    // remembered by the test.
    const auto list_of = [](CLOOMRUN_Form* form) {
        return reinterpret_cast<HIMAGELIST>(SendMessageW(form->child(0)->window(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    };
    const HIMAGELIST first_list = list_of(first);
    CLOOMRUN_Form* second = show_shelf(second_item);
    EXPECT_NE(list_of(second), first_list);
    EXPECT_EQ(list_of(first), first_list);
    EXPECT_EQ(ImageList_GetImageCount(first_list), 3) << "blank, Fruit and Fruit selected";
    const HWND window = first->child(0)->window();
    // Index 1 is the first picture after the blank at 0; Fruit's selected picture takes index 2.
    EXPECT_EQ(image(window, node(window, TVGN_ROOT)), 1);
    EXPECT_EQ(image(window, node(window, TVGN_NEXT, node(window, TVGN_ROOT))), 0) << "Veg has no picture";

    const HIMAGELIST second_list = list_of(second);
    EXPECT_EQ(loomrun_state().tree_image_list.get(), second_list) << "the process's list is the last update's";
    // Updating the first tree by hand gives it a new list. No tree shows the old one any more, so
    // its handle, kept in first_list, should count no images.
    first->child(0)->UpdateFromHost(nullptr);
    EXPECT_NE(list_of(first), first_list);
    EXPECT_EQ(ImageList_GetImageCount(first_list), 0) << "a list that no tree shows is gone";
    EXPECT_EQ(ImageList_GetImageCount(second_list), 3) << "the other tree's list stays";
    EXPECT_EQ(ImageList_GetImageCount(list_of(first)), 3);
    close(second);
    close(first);
    // The test made the bitmap and deletes it, after both forms that show it have closed.
    DeleteObject(picture);
}

TEST_F(TreeViews, PictureFilesThatGiveNoPictureShowNone) {
    // The folder has to outlive the loop, since the files are read when each form is shown.
    const TempFolder folder;
    folder.write("tiny.bmp", picture_file());
    folder.write("broken.ico", "not an icon");
    struct Case {
        const char* file;
        bool shown;
    };
    for (const Case& c : {Case{"tiny.bmp", true}, Case{"broken.ico", false}, Case{"missing.gif", false}}) {
        SCOPED_TRACE(c.file);
        // Each case gets a new root with a single leaf, so the first node of the tree is the one
        // whose picture is tested.
        Branch& top = branch("top");
        PicturedBranch& leaf = branch<PicturedBranch>("leaf", &top);
        leaf.icon = folder.path(c.file);
        shelf.root = &top;
        ItemHandle form_item = shelf_form();
        tree(form_item);
        CLOOMRUN_Form* form = show_shelf(form_item);
        const HWND window = form->child(0)->window();
        // An index above 0 means a picture of the leaf's own; 0 is the blank that stands for none.
        EXPECT_EQ(image(window, node(window, TVGN_ROOT)) > 0, c.shown);
        close(form);
    }
}

// A child's pictures are its own class's business; the root's class needs none.
TEST_F(TreeViews, ChildrenOfAnotherClassThanTheirParentShowTheirOwnPictures) {
    Trunk& trunk = branch<Trunk>("trunk");
    Branch& leaf = branch("leaf", &trunk);
    const HDC screen = GetDC(nullptr);
    const HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    leaf.bitmap = static_cast<int32_t>(reinterpret_cast<intptr_t>(picture));
    shelf.trunk = &trunk;
    ItemHandle form_item = shelf_form();
    // Binds the tree to shelf.trunk, whose class differs from that of its leaf; the other trees
    // here are bound to the root feature by default.
    tree(form_item, "trunk");
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    EXPECT_EQ(image(window, node(window, TVGN_ROOT)), 1);
    // A class without picture features is no error, so no box may appear.
    EXPECT_THAT(box_texts(), IsEmpty());
    close(form);
    DeleteObject(picture);
}

// A required feature missing or failing shows its box, in the words it has always had, and
// the tree stays as far as it got: here empty.
TEST_F(TreeViews, RequiredFeatureMissingOrFailingShowsTheBoxAndAnEmptyTree) {
    Branch& top = branch("top");
    branch<Unreadable>("unreadable", &top);
    struct Case {
        const char* name;
        const char* root;
        Branch* selected;
        const char* box;
    };
    // The second case differs from the first just by its selected item. With one set,
    // expand_to_item is looked up before vl_count, so its box comes first and is the only one.
    const Case cases[] = {
        {"root without vl_count", "bare", nullptr, "Function \"vl_count\" not found in the TreeView class"},
        {"root without expand_to_item", "bare", pear_, "Function \"expand_to_item\" not found in the TreeView class"},
        {"child whose text fails", "root", nullptr, "Fuction \"text\" failed"},
    };
    // Matters to the third case, whose tree is bound to "root" and meets the unreadable child
    // there; the others are bound to "bare".
    shelf.root = &top;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shelf.branch = c.selected;
        ItemHandle form_item = shelf_form();
        tree(form_item, c.root);
        // Boxes pile up over the cases, so the number seen so far marks where this case's own
        // begin.
        const std::size_t seen = win32::user::boxes().size();
        win32::user::answer_box("NO");
        CLOOMRUN_Form* form = show_shelf(form_item);
        // Exactly one box is expected, matched letter for letter from its start, so any change in
        // its wording or spelling fails here.
        EXPECT_THAT(box_texts(seen), ElementsAre(StartsWith(c.box)));
        EXPECT_EQ(SendMessageW(form->child(0)->window(), TVM_GETCOUNT, 0, 0), 0);
        close(form);
    }
}

}  // namespace
