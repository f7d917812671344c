package demo;

import ox.vl.TreeItem;

// A tree item with children, counted from 0. As the root it opens the path to an item.
public class Folder extends TreeItem {
    public boolean is_expanded;
    private final TreeItem[] children;

    public Folder(String text, TreeItem... children) {
        super(text);
        this.children = children;
    }

    public int vl_count() {
        return children.length;
    }

    public TreeItem vl_item(int index) {
        return children[index];
    }

    public int bitmap_handle() {
        return 0;
    }

    public int bitmap_selected_handle() {
        return 0;
    }

    // Opens the folders below this one on the way to the item; true when the item is below.
    public boolean expand_to_item(TreeItem item) {
        for (TreeItem child : children) {
            if (child == item || (child instanceof Folder && ((Folder) child).opens(item))) return true;
        }
        return false;
    }

    private boolean opens(TreeItem item) {
        if (!expand_to_item(item)) return false;
        is_expanded = true;
        return true;
    }
}
