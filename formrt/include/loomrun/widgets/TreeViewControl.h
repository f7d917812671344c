#pragma once

#include <loomrun/runtime_state.h>
#include <loomrun/widgets/EditableControl.h>

#include <commctrl.h>
#include <gdi/owners.h>

class TreeItemClasses;
struct TreeItemFeatures;

// A tree of host items below a root item, the value of the binding; the root has no node of
// its own. Items answer features looked up on their own class: their children's count and
// children, their text, whether they are expanded or have children, and their pictures.
// Children are loaded lazily: those of expanded items when the tree is rebuilt, the others when
// the user expands their item. The selected item is written into the host; an item the host
// names is opened up to and selected. Each node holds a lasting reference to its item, and each
// tree view the image list its last update made, index 0 blank.
class CLOOMRUN_TreeViewControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_TreeViewControl(JNIEnv* host_table);
    ~CLOOMRUN_TreeViewControl() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    // An update that this tree view started does not rebuild it.
    bool Refresh(CLOOMRUN_AbstractWidget* cause) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    void OnWindowGone() override;

private:
    // The nodes of the selected and the first visible object, where the walk met them.
    struct FoundNodes {
        HTREEITEM selected = nullptr;
        HTREEITEM first_visible = nullptr;
    };
    struct Marked {
        jobject selected = nullptr;
        jobject first_visible = nullptr;
    };

    // Inserts the item's children under the parent node, and theirs while they are expanded.
    // False when a required feature was missing or failed: the assertion box showed and the
    // walk ended.
    bool InsertChildren(jobject item, HTREEITEM parent, const Marked& marked, FoundNodes& found,
                        TreeItemClasses& classes);
    bool InsertChild(jobject child, HTREEITEM parent, const Marked& marked, FoundNodes& found,
                     TreeItemClasses& classes);
    // The child's pictures as indices of the image list, 0 for none.
    bool ChildImages(jobject child, const TreeItemFeatures& features, int& image, int& selected_image);
    // The bitmap of the picture file the item names, null for none; false after a failed call.
    bool GetItemIcon(jobject item, jmethodID icon_method, const char* failure, gdi::OwnedBitmap& icon);
    // The list this tree view shows keeps a copy of the bitmap.
    int AddImage(HBITMAP bitmap);
    void SetItemExpanded(jobject item, bool expanded);
    // Has the root open the path to the selected item; false when the root lacks the feature,
    // after its assertion box, and the tree stays empty.
    bool ExpandToItem(jobject root, jobject selected, TreeItemClasses& classes);
    bool TreeNodePosition(HTREEITEM start, HTREEITEM target, int& count);
    void ExpandNode(const NMTREEVIEWW& notice);
    void KeepScrollPosition(const FoundNodes& found);
    jobject NodeObject(HTREEITEM node);
    void ReleaseNodes(HTREEITEM first);
    void RenewImageList();

    ItemHandle selected_item_binding_ = nullptr;
    TreeImageList shown_images_;
};
