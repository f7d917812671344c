package demo;

import ox.vl.TreeItem;

// The Java host object of the list widget tests: sizes with their selected indices, rows whose
// name may be null, choices, and a tree with a child without text.
public class Basket {
    public boolean data_was_accepted;
    public int sys_id;
    public String[] sizes = {"S", "M", "L"};
    public int[] marks = {};
    public Row[] rows = {new Row("pen", 4), new Row(null, 6)};
    public String[] choices = {"red", "green"};
    public Twig root = new Twig("root", new Twig("Fruit", new Twig("Apple"), new Twig("Pear")),
            new Twig(null, new Twig("Hidden")), new Twig("Veg"));
    public TreeItem chosen;

    public static class Row {
        public String name;
        public int qty;

        public Row(String name, int qty) {
            this.name = name;
            this.qty = qty;
        }
    }
}
