package demo;

// A row of the shop's list view, and what the shelf's drag carries.
public class Item {
    public String name;
    public int qty;
    public boolean ok;
    public int grade;
    public double price;

    public Item(String name) {
        this.name = name;
    }

    public Item(String name, int qty, boolean ok, int grade, double price) {
        this.name = name;
        this.qty = qty;
        this.ok = ok;
        this.grade = grade;
        this.price = price;
    }
}
