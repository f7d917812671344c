package demo;

import ox.vl.VLruntime;

// Shows the order form of an OffThreadOrder, prints the notes of its calls from the second
// thread, one a line, then how the display ended.
public final class OffThreadMain {
    private OffThreadMain() {}

    public static void main(String[] arguments) {
        OffThreadOrder order = new OffThreadOrder();
        boolean accepted = VLruntime.display(order, "demo.Order", 1);
        for (String note : order.notes) System.out.println(note);
        System.out.println("display=" + accepted + " ready=" + order.ready + " accepted=" + order.data_was_accepted);
    }
}
