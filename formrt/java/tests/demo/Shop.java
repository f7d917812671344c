package demo;

import ox.vl.TreeItem;
import ox.vl.VLruntime;

// The Java host object of the shop form: pen, ink and pad before a thousand more rows, tags,
// sizes and a tree of folders over leaves.
public class Shop {
    public static final int more_rows = 1000;

    public boolean data_was_accepted;
    public int sys_id;
    public Item[] items = new Item[3 + more_rows];
    public int current = -1;
    public Item picked;
    public String[] tags = {"red", "green", "blue"};
    public int tag;
    public String[] sizes = {"S", "M", "L"};
    public int[] marks = {};
    public Folder root = new Folder("Shop", new Folder("Fruit", new Leaf("Apple"), new Leaf("Pear")),
            new Folder("Veg", new Leaf("Kale")));
    public TreeItem chosen;

    public Shop() {
        items[0] = new Item("pen", 2, true, 1, 1.5);
        items[1] = new Item("ink", 10, false, 2, 0.25);
        items[2] = new Item("pad", 4, true, 9, 3.0);
        for (int row = 1; row <= more_rows; ++row) items[2 + row] = new Item("row " + row, row, row % 2 == 0, 1, row);
    }

    public void confirm() {
        VLruntime.rt_accept(this);
    }

    public void dismiss() {
        VLruntime.rt_cancel(this);
    }

    public void clear() {
        current = 0;
        tag = 0;
    }
}
