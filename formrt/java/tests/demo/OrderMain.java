package demo;

import java.nio.charset.StandardCharsets;
import ox.vl.VLResources;
import ox.vl.VLruntime;

// Shows the order form, then asks the runtime's dialogs and system natives, printing each
// answer on a line of its own. The argument is the folder the dialogs start in.
public final class OrderMain {
    static final int WM_GETTEXTLENGTH = 0x000E;
    private static final int MB_YESNO = 4;

    private OrderMain() {}

    public static void main(String[] arguments) {
        String folder = arguments[0];
        Order order = new Order();
        boolean accepted = VLruntime.display(order, "demo.Order", 1);
        System.out.println("display=" + accepted + " accepted=" + order.data_was_accepted + " current="
                + (order.currentInConfirm ? "yes" : "no"));
        System.out.println("title length=" + order.titleLength + " asked=" + VLResources.askedKeys());

        System.out.println("open=" + VLruntime.getOpenFname("Text files|*.txt|", "Open", "txt", 0));
        byte[] several = VLruntime.getMultipleOpenFname("Text files|*.txt|", "Open", "txt", 0);
        System.out.println("several=" + new String(several, StandardCharsets.UTF_8).replace('\0', '|'));
        System.out.println("folder=" + VLruntime.browseFolderName("Folder", folder, 0));
        System.out.println("box=" + VLruntime.internalMsgBox("t", "c", MB_YESNO));
        VLruntime.rt_removeResourceFile("x.vlf");
        System.out.println("bitmap=" + VLruntime.load_bitmap_from_dll("nosuch", 1));
    }
}
