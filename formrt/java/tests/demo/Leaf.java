package demo;

import ox.vl.TreeItem;

// A tree item without children, of a class of its own.
public class Leaf extends TreeItem {
    public boolean is_expanded;

    public Leaf(String text) {
        super(text);
    }

    public int vl_count() {
        return 0;
    }

    public int bitmap_handle() {
        return 0;
    }

    public int bitmap_selected_handle() {
        return 0;
    }
}
