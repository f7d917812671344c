/*
 * Shows a tree of host objects in a Windows tree view and writes selection and expansion back to
 * them. UpdateFromHost rebuilds the whole tree: it notes the selected and first visible objects,
 * clears the nodes, and fills them again through InsertChildren and InsertChild, which call each
 * other down the open branches. A node's lParam owns a global reference to its object, released by
 * the deletion notice or by ReleaseNodes. The change counter lets OnNotify tell the user's actions
 * from the control's own work.
 */
#include "loomrun/widgets/TreeViewControl.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"
#include "tree_item_classes.h"

#include <picture/picture.h>

#include <string>
#include <utility>

namespace {

// TVS_SHOWSELALWAYS keeps the selection drawn while another control has the focus, and
// TVS_LINESATROOT gives top-level nodes their buttons too.
constexpr DWORD tree_styles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
constexpr int image_size = 16;
constexpr int images_at_first = 2;
constexpr int images_growth = 100;

// A required feature of a tree item is missing or failed: the assertion box shows, and what
// needed it is given up.
bool tree_fault(JNIEnv* env, const char* message, int line) {
    // The result is false in every case, so callers can report and give up in a single return.
    describe_host_exception(env);
    assertion_failed_text(message, "Treeview", line);
    return false;
}

// Relations that concern the whole tree, such as the root, the caret and the first visible line,
// take a null node.
HTREEITEM next_node(HWND tree, UINT relation, HTREEITEM node) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

// What the image list shows for a node without a picture: the window's own colour.
gdi::OwnedBitmap blank_bitmap() {
    // The bitmap is made for the screen: one made for a fresh memory context would be monochrome.
    const gdi::WindowDc screen;
    gdi::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), image_size, image_size));
    if (bitmap == nullptr) return bitmap;
    // The memory context ends with this function, so the bitmap is free of it before the image
    // list copies the bitmap.
    const gdi::MemoryDc memory(screen.get(), bitmap.get());
    const RECT all{0, 0, image_size, image_size};
    FillRect(memory.get(), &all, GetSysColorBrush(COLOR_WINDOW));
    return bitmap;
}

}  // namespace

CLOOMRUN_TreeViewControl::~CLOOMRUN_TreeViewControl() = default;

CLOOMRUN_TreeViewControl::CLOOMRUN_TreeViewControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    set_window_class(u"SysTreeView32");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_TreeViewControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_TreeViewControl>(host_table);
}

const char16_t* CLOOMRUN_TreeViewControl::GetTypeName() { return u"TreeView"; }

bool CLOOMRUN_TreeViewControl::ReadProperties() {
    if (!CLOOMRUN_EditableControl::ReadProperties()) return false;
    ChangeStyle(TVS_EDITLABELS, tree_styles);
    ItemHandle bound = GetProp(dynamic_item(), VL_DYNAMIC_TREE_ITEM);
    // A dynamic binding wins over the one in the tree view's properties. If neither is there, the
    // binding is null and the selection is not exchanged with the host.
    selected_item_binding_ = GetProp(bound, VL_DYNAMIC) != nullptr
                                 ? GetProp(bound, VL_NEXT)
                                 : GetProp(widget_item(), VL_PROPERTIES, VL_TREE_VIEW, VL_SELECTED_ITEM, VL_NEXT);
    return true;
}

bool CLOOMRUN_TreeViewControl::Refresh(CLOOMRUN_AbstractWidget* cause) {
    // OnNotify names this tree as the cause of the form update it starts. A rebuild for that cause
    // would delete the nodes while their own notice is still being handled.
    if (cause == this) return true;
    return CLOOMRUN_EditableControl::Refresh(cause);
}

jobject CLOOMRUN_TreeViewControl::NodeObject(HTREEITEM node) {
    // The result is the node's own reference, not a new one: callers must not delete it while the
    // node still holds it, and it ends with the node.
    if (node == nullptr) return nullptr;
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = node;
    if (!SendMessageW(window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<jobject>(item.lParam);
}

// The counter is 2 while the tree is cleared and filled, so the control's notices write
// nothing then, and 1 while the found node is selected, which writes it without a form update.
bool CLOOMRUN_TreeViewControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const HostFrame frame(host_table());
    const RaisedChangeCounter raised(*this);
    // Drawing stays off while the tree is emptied and filled, so the user does not see the steps.
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    jobject selected = nullptr;
    // With a binding the host decides what is selected; without one the object of the current
    // caret node is selected again.
    if (selected_item_binding_ != nullptr) {
        selected = loomrun_get_eif_field_value(host_table(), host_object(), selected_item_binding_).l;
        check_widget_exception(this, window_class(), u"Tree View Control Exception(update - SelectedItem)");
    } else {
        selected = NodeObject(next_node(window(), TVGN_CARET, nullptr));
    }
    const jobject first_visible = NodeObject(next_node(window(), TVGN_FIRSTVISIBLE, nullptr));
    // New references are needed before the tree is cleared, because the deletion notices release
    // the ones the nodes hold.
    const Marked marked{selected != nullptr ? host_table()->NewGlobalRef(selected) : nullptr,
                        first_visible != nullptr ? host_table()->NewGlobalRef(first_visible) : nullptr};
    FoundNodes found;
    jobject root = nullptr;
    {
        const RaisedChangeCounter filling(*this);
        // Deleting the root item removes every node, and OnNotify releases their references as the
        // notices arrive.
        SendMessageW(window(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        // The new list has to be there before any node is inserted, since InsertChild adds its
        // pictures to it.
        RenewImageList();
        root = loomrun_get_eif_field_value(host_table(), host_object(), value_binding_).l;
        check_widget_exception(this, window_class(), u"Tree View Control Exception (update - Value)");
        // A null root leaves the tree empty and makes the update return false.
        if (root != nullptr) {
            root = host_table()->NewGlobalRef(root);
            TreeItemClasses classes(host_table());
            // The host opens the way to the selected object first. InsertChild only goes down into
            // nodes marked as expanded, so the selected one might otherwise not be inserted and
            // found.
            if (ExpandToItem(root, marked.selected, classes)) InsertChildren(root, TVI_ROOT, marked, found, classes);
        }
    }
    if (found.selected != nullptr) {
        SendMessageW(window(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found.selected));
    } else if (selected_item_binding_ != nullptr) {
        // The bound object has no node in the new tree, so the host's selection is set to null.
        loomrun_set_field_value(host_table(), host_object(), selected_item_binding_, zero_value());
        check_widget_exception(this, window_class(), u"tree View Control Exception (remove selection)");
    }
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    KeepScrollPosition(found);
    // Only the references taken in this method go here; the nodes keep theirs. Afterwards root is
    // merely compared with null.
    for (jobject held : {marked.selected, marked.first_visible, root}) {
        if (held != nullptr) host_table()->DeleteGlobalRef(held);
    }
    return root != nullptr;
}

// The old first line stays on top when the selected node shows below it; otherwise the
// selected node is scrolled into sight.
void CLOOMRUN_TreeViewControl::KeepScrollPosition(const FoundNodes& found) {
    // With nothing selected, the old first line is put back on top if its object was found again.
    if (found.selected == nullptr) {
        if (found.first_visible != nullptr)
            SendMessageW(window(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(found.first_visible));
        return;
    }
    const HTREEITEM first = next_node(window(), TVGN_ROOT, nullptr);
    int top = 0;
    int selected = 0;
    const auto shown_lines = static_cast<int>(SendMessageW(window(), TVM_GETVISIBLECOUNT, 0, 0));
    // With 10 lines showing, the old first line at 4 and the selection at 9, the distance 5 fits
    // and the old line stays. A selection at 14 is 10 away and is scrolled to instead.
    if (found.first_visible != nullptr && TreeNodePosition(first, found.first_visible, top) &&
        TreeNodePosition(first, found.selected, selected) && top < selected && selected - top < shown_lines) {
        SendMessageW(window(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(found.first_visible));
    } else {
        SendMessageW(window(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found.selected));
    }
}

// Counts the nodes walked in pre-order from the start, along its siblings, before the target.
bool CLOOMRUN_TreeViewControl::TreeNodePosition(HTREEITEM start, HTREEITEM target, int& count) {
    count = 0;
    if (start == nullptr || target == nullptr) return false;
    for (HTREEITEM node = start; node != nullptr; node = next_node(window(), TVGN_NEXT, node)) {
        // For A with children B and C, followed by D, the positions are 0, 1, 2 and 3. Nodes
        // inside closed branches count as well.
        if (node == target) return true;
        int below = 0;
        const bool found = TreeNodePosition(next_node(window(), TVGN_CHILD, node), target, below);
        // The node itself and what was walked below it are added before the result is checked. For
        // C above, B gives 1 below A, and A adds 1, which makes 2.
        count += 1 + below;
        if (found) return true;
    }
    return false;
}

bool CLOOMRUN_TreeViewControl::ExpandToItem(jobject root, jobject selected, TreeItemClasses& classes) {
    // Without a selected object there is no way to open, and that counts as success.
    if (root == nullptr || selected == nullptr) return true;
    const jmethodID expand = classes.Of(root).expand_to_item;
    if (expand == nullptr)
        return tree_fault(host_table(), "Function \"expand_to_item\" not found in the TreeView class", 412);
    // The method's own answer is ignored; only an exception stops the filling.
    host_table()->CallBooleanMethod(root, expand, selected);
    if (host_table()->ExceptionCheck())
        return tree_fault(host_table(), "Function \"expand_to_item\" not found in the TreeView class", 416);
    return true;
}

bool CLOOMRUN_TreeViewControl::InsertChildren(jobject item, HTREEITEM parent, const Marked& marked, FoundNodes& found,
                                              TreeItemClasses& classes) {
    // False ends the whole filling, up through every level; children already inserted stay in the
    // tree.
    if (item == nullptr) return tree_fault(host_table(), "Void tree item", 270);
    const TreeItemFeatures& features = classes.Of(item);
    if (features.count == nullptr)
        return tree_fault(host_table(), "Function \"vl_count\" not found in the TreeView class", 276);
    const jint count = host_table()->CallIntMethod(item, features.count);
    if (host_table()->ExceptionCheck())
        return tree_fault(host_table(), "Function \"vl_count\" failed in the TreeView class", 290);
    // An item without children does not need the method that fetches them.
    if (count > 0 && features.child == nullptr)
        return tree_fault(host_table(), "Function \"vl_item\" not found in the TreeView class", 297);
    // The method is copied because the nested calls below use the same classes object for other
    // items.
    const jmethodID child_method = features.child;
    // Eiffel hosts count from 1 and others from 0: three children are asked for as 1, 2, 3 or as
    // 0, 1, 2.
    const jint first = is_eiffel_host(host_table()) ? 1 : 0;
    for (jint index = first; index < first + count; ++index) {
        const HostFrame frame(host_table());
        const jobject child = host_table()->CallObjectMethod(item, child_method, index);
        if (host_table()->ExceptionCheck()) return tree_fault(host_table(), "Function \"vl_item\" failed", 301);
        // A null child is skipped, while a failed one stops the loop.
        if (child != nullptr && !InsertChild(child, parent, marked, found, classes)) return false;
    }
    return true;
}

// A child without text is left out with its children; its reference goes at once.
bool CLOOMRUN_TreeViewControl::InsertChild(jobject child, HTREEITEM parent, const Marked& marked, FoundNodes& found,
                                           TreeItemClasses& classes) {
    // This reference is meant for the node's lParam. Until a node has it, every way out of this
    // method must release it.
    const jobject reference = host_table()->NewGlobalRef(child);
    const auto give_up = [&](const char* message, int line) {
        host_table()->DeleteGlobalRef(reference);
        return tree_fault(host_table(), message, line);
    };
    const TreeItemFeatures& features = classes.Of(child);
    if (features.text == nullptr) return give_up("Function \"text\" not found in the TreeView class", 312);
    // A class without the field gives closed nodes.
    const bool expanded =
        features.expanded != nullptr && host_table()->GetBooleanField(child, features.expanded) != JNI_FALSE;
    // A pending exception has to be dealt with before the next call into the host.
    take_host_exception(host_table());
    const jobject text = host_table()->CallObjectMethod(child, features.text);
    if (host_table()->ExceptionCheck()) return give_up("Fuction \"text\" failed", 318);
    if (text == nullptr) {
        host_table()->DeleteGlobalRef(reference);
        return true;
    }
    // Text that cannot be converted gives an empty label, and the node is still inserted.
    std::u16string shown = host_item_text(host_table(), text).value_or(u"");
    check_widget_exception(this, window_class(), u"Tree View Control Exception (update - Value)");
    jint children = 0;
    // The yes or no answer is preferred and gives 1 or 0; otherwise the count itself is used. The
    // tree view only needs to know whether to draw a button for children not inserted yet.
    if (features.is_parent != nullptr) {
        children = host_table()->CallBooleanMethod(child, features.is_parent) != JNI_FALSE ? 1 : 0;
        take_host_exception(host_table());
    } else {
        if (features.count == nullptr) return give_up("Function \"vl_count\" not found in the TreeView class", 330);
        children = host_table()->CallIntMethod(child, features.count);
        if (host_table()->ExceptionCheck()) return give_up("Function \"vl_count\" failed", 333);
    }
    // Image 0 is the blank bitmap RenewImageList adds first, so a node without a picture shows
    // that.
    int image = 0;
    int selected_image = 0;
    if (!ChildImages(child, features, image, selected_image)) {
        host_table()->DeleteGlobalRef(reference);
        return false;
    }
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    // Adding at the end keeps the host's order.
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    insert.item.pszText = shown.data();
    insert.item.iImage = image;
    insert.item.iSelectedImage = selected_image;
    insert.item.cChildren = children;
    // Once the insertion succeeds the node owns the reference.
    insert.item.lParam = reinterpret_cast<LPARAM>(reference);
    const auto node =
        reinterpret_cast<HTREEITEM>(SendMessageW(window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    // A refused node is left out with its children, but its siblings still follow.
    if (node == nullptr) {
        host_table()->DeleteGlobalRef(reference);
        return true;
    }
    // Two references to one object can differ, so the host has to compare them. If an object
    // occurs twice in the tree, the node inserted last is the one remembered.
    if (marked.selected != nullptr && host_table()->IsSameObject(child, marked.selected)) found.selected = node;
    if (marked.first_visible != nullptr && host_table()->IsSameObject(child, marked.first_visible))
        found.first_visible = node;
    // A closed node stops here with its button only; ExpandNode loads its children later.
    if (!expanded) return true;
    if (!InsertChildren(child, node, marked, found, classes)) return false;
    // The node is opened after its children are in, because a node without child nodes cannot
    // open.
    SendMessageW(window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
    return true;
}

// The features are looked up on the child's own class: a parent of another class may have its
// own pictures.
bool CLOOMRUN_TreeViewControl::ChildImages(jobject child, const TreeItemFeatures& features, int& image,
                                           int& selected_image) {
    struct Picture {
        jmethodID icon;
        const char* icon_failure;
        jmethodID bitmap;
        const char* bitmap_missing;
        int& index;
    };
    // Each row's index refers to the caller's variable, so setting it hands the result back
    // directly.
    const Picture pictures[] = {
        {features.icon, "Fuction \"getIcon\" failed", features.bitmap,
         "Function \"bitmap_handle\" not found in the TreeView class", image},
        {features.selected_icon, "Fuction \"getSelectedIcon\" failed", features.selected_bitmap,
         "Function \"bitmap_selected_handle\" not found in the TreeView class", selected_image},
    };
    for (const Picture& picture : pictures) {
        // The bitmap method is required even for an item that names a picture file.
        if (picture.bitmap == nullptr) return tree_fault(host_table(), picture.bitmap_missing, 350);
        gdi::OwnedBitmap icon;
        if (!GetItemIcon(child, picture.icon, picture.icon_failure, icon)) return false;
        if (icon != nullptr) {
            // The list copies the picture, so the icon can be freed at the end of this round.
            picture.index = AddImage(icon.get());
            continue;
        }
        const jint handle = host_table()->CallIntMethod(child, picture.bitmap);
        // An exception or a zero handle keeps image 0 and does not stop the insertion.
        if (take_host_exception(host_table()) || handle == 0) continue;
        // The handle stays the host's: it is copied into the list and not deleted here.
        picture.index = AddImage(reinterpret_cast<HBITMAP>(static_cast<intptr_t>(handle)));
    }
    return true;
}

// A picture file the item names wins over its bitmap; a file that gives no picture gives none.
bool CLOOMRUN_TreeViewControl::GetItemIcon(jobject item, jmethodID icon_method, const char* failure,
                                           gdi::OwnedBitmap& icon) {
    // An empty icon with a true result means that the item's bitmap is to be tried next.
    icon.reset();
    if (icon_method == nullptr) return true;
    const auto name = static_cast<jstring>(host_table()->CallObjectMethod(item, icon_method));
    if (host_table()->ExceptionCheck()) return tree_fault(host_table(), failure, 380);
    if (name == nullptr) return true;
    const char* path = host_table()->GetStringUTFChars(name, nullptr);
    if (take_host_exception(host_table()) || path == nullptr) return true;
    const picture::Picture loaded(path, picture_type_of_file(path));
    // The path belongs to the host's string, so it is given back only after the picture was loaded
    // with it.
    host_table()->ReleaseStringUTFChars(name, path);
    if (loaded.width() > 0 && loaded.height() > 0) icon.reset(loaded.make_bitmap());
    return true;
}

int CLOOMRUN_TreeViewControl::AddImage(HBITMAP bitmap) {
    const int index = ImageList_Add(shown_images_.get(), bitmap, nullptr);
    // A failed addition returns -1, which becomes 0, the blank image. The caller still owns its
    // bitmap.
    return index < 0 ? 0 : index;
}

// Every update makes the process's list anew and shows it. The list shown before goes once the
// control has the new one and no other tree view shows it, so no tree draws from a list gone.
void CLOOMRUN_TreeViewControl::RenewImageList() {
    TreeImageList& made = loomrun_state().tree_image_list;
    made = TreeImageList(ImageList_Create(image_size, image_size, ILC_COLORDDB, images_at_first, images_growth),
                         ImageList_Destroy);
    const TreeImageList previous = std::exchange(shown_images_, made);
    // The blank image must go in before all others, since 0 stands for no picture elsewhere.
    AddImage(blank_bitmap().get());
    SendMessageW(window(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(shown_images_.get()));
}

void CLOOMRUN_TreeViewControl::SetItemExpanded(jobject item, bool expanded) {
    const jclass item_class = host_table()->GetObjectClass(item);
    const jfieldID field = item_class != nullptr ? host_table()->GetFieldID(item_class, "is_expanded", "Z") : nullptr;
    // A class without the field is passed over silently; only a failed write is reported.
    if (take_host_exception(host_table()) || field == nullptr) return;
    host_table()->SetBooleanField(item, field, expanded ? JNI_TRUE : JNI_FALSE);
    if (host_table()->ExceptionCheck())
        tree_fault(host_table(), "Field \"is_expanded\" not found in the TreeView class [7]", 447);
}

LRESULT CLOOMRUN_TreeViewControl::OnNotify(WPARAM, NMHDR* header) {
    // The larger structure is read only under the tree view's own codes below, where the header is
    // part of it.
    const auto& notice = *reinterpret_cast<NMTREEVIEWW*>(header);
    switch (header->code) {
    case TVN_DELETEITEMW:
        // This runs whatever the counter says, since a rebuild relies on it to release the old
        // references.
        if (notice.itemOld.lParam != 0) host_table()->DeleteGlobalRef(reinterpret_cast<jobject>(notice.itemOld.lParam));
        break;
    case TVN_SELCHANGEDW:
    case TVN_BEGINDRAGW: {
        // During a rebuild the counter is at least 2, and the passing selection changes must not
        // reach the host.
        if (change_counter() >= 2 || selected_item_binding_ == nullptr) break;
        HostValue value = zero_value();
        value.l = reinterpret_cast<jobject>(notice.itemNew.lParam);
        loomrun_set_field_value(host_table(), host_object(), selected_item_binding_, value);
        check_widget_exception(this, window_class(), u"tree View Control Exception (OnNotify - current selection)");
        // At 1 UpdateFromHost is selecting the found node: the host has its value, and a form
        // update from inside that update is not wanted.
        if (change_counter() != 0) break;
        if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
        break;
    }
    case TVN_ITEMEXPANDINGW:
        // Only at 0 is the item's expanded flag changed, so a rebuild does not alter the flags it
        // reads.
        if (change_counter() == 0) ExpandNode(notice);
        break;
    default: break;
    }
    // For TVN_ITEMEXPANDINGW, 0 lets the node open or close; another result would prevent it.
    return 0;
}

// Children load when their node first opens; closing it keeps them.
void CLOOMRUN_TreeViewControl::ExpandNode(const NMTREEVIEWW& notice) {
    const WaitCursor wait;
    const HostFrame frame(host_table());
    const HTREEITEM node = notice.itemNew.hItem;
    const auto item = reinterpret_cast<jobject>(notice.itemNew.lParam);
    if (item == nullptr) return;
    const bool had_children = next_node(window(), TVGN_CHILD, node) != nullptr;
    if (notice.action & TVE_COLLAPSE) {
        SetItemExpanded(item, false);
        return;
    }
    if (!(notice.action & TVE_EXPAND)) return;
    // The flag is stored in the object, so the next rebuild opens this node again.
    SetItemExpanded(item, true);
    // Loading again would insert the same children twice.
    if (had_children) return;
    FoundNodes found;
    TreeItemClasses classes(host_table());
    // With an empty Marked nothing is looked for, so found stays empty and selection and scroll
    // position are left alone.
    InsertChildren(item, node, Marked{}, found, classes);
}

// The control's deletion notices do not come when its window goes: the nodes' references go here.
void CLOOMRUN_TreeViewControl::OnWindowGone() {
    // The nodes are reached through window messages, so the window must still answer when this is
    // called.
    ReleaseNodes(next_node(window(), TVGN_ROOT, nullptr));
    // This gives up only the control's own share; the process's state or another tree view may
    // still hold the list.
    shown_images_.reset();
}

void CLOOMRUN_TreeViewControl::ReleaseNodes(HTREEITEM first) {
    for (HTREEITEM node = first; node != nullptr; node = next_node(window(), TVGN_NEXT, node)) {
        // Children go before their parent. The nodes themselves stay, so the walk can still ask
        // for the next sibling.
        ReleaseNodes(next_node(window(), TVGN_CHILD, node));
        const jobject object = NodeObject(node);
        if (object == nullptr) continue;
        TVITEMW cleared{};
        cleared.mask = TVIF_HANDLE | TVIF_PARAM;
        cleared.hItem = node;
        // The node's lParam is set to 0 before the reference is deleted: a deletion notice that
        // did come later would find 0 and not release it twice.
        SendMessageW(window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&cleared));
        host_table()->DeleteGlobalRef(object);
    }
}
