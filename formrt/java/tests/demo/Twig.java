package demo;

import java.util.ArrayList;
import java.util.List;
import ox.vl.TreeItem;

// A tree item that notes which children it was asked for.
public class Twig extends TreeItem {
    public boolean is_expanded;
    public final List<Integer> asked = new ArrayList<>();
    private final TreeItem[] children;

    public Twig(String text, TreeItem... children) {
        super(text);
        this.children = children;
    }

    public int vl_count() {
        return children.length;
    }

    public TreeItem vl_item(int index) {
        asked.add(index);
        return children[index];
    }

    public int bitmap_handle() {
        return 0;
    }

    public int bitmap_selected_handle() {
        return 0;
    }

    public boolean expand_to_item(TreeItem item) {
        return false;
    }

    public String asked() {
        return asked.toString();
    }
}
