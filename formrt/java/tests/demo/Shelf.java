package demo;

// The Java host object of the shelf form: its routines print their names; take prints what
// it got and whether that is the very object the drag started with.
public class Shelf {
    public boolean data_was_accepted;
    public int sys_id;
    public Item current = new Item("apple");
    public boolean can_drag = true;
    public boolean accepting = true;
    public String bin_text = "Bin";
    public Canvas canvas = new Canvas();

    public void started() {
        System.out.println("started");
    }

    public void entered_source() {
        System.out.println("entered_source");
    }

    public void entered() {
        System.out.println("entered");
    }

    public void left() {
        System.out.println("left");
    }

    public void over() {
        System.out.println("over");
    }

    public void take(Item item) {
        System.out.println("take " + (item == null ? "void" : item.name + " same=" + (item == current)));
    }
}
