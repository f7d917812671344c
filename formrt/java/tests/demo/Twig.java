package demo;

import java.util.ArrayList;
import java.util.List;
import ox.vl.TreeItem;

// A folder that notes which children it was asked for.
public class Twig extends Folder {
    public final List<Integer> asked = new ArrayList<>();

    public Twig(String text, TreeItem... children) {
        super(text, children);
    }

    @Override
    public TreeItem vl_item(int index) {
        asked.add(index);
        return super.vl_item(index);
    }

    public String asked() {
        return asked.toString();
    }
}
