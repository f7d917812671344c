package demo;

import ox.vl.VLruntime;

// Shows the shelf form and prints whether it was accepted.
public final class ShelfMain {
    private ShelfMain() {}

    public static void main(String[] arguments) {
        boolean accepted = VLruntime.display(new Shelf(), "demo.Shelf", 1);
        System.out.println("display=" + accepted);
    }
}
