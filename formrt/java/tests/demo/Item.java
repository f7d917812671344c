package demo;

// What the shelf's drag carries.
public class Item {
    public String name;

    public Item(String name) {
        this.name = name;
    }
}
