package demo;

import java.util.ArrayList;
import java.util.List;
import ox.vl.VLruntime;

// An order whose "&Ready" entry, while the form is shown, calls every native of the runtime
// from a second thread, each with arguments that would show, close or change something, and
// notes what each call did.
public class OffThreadOrder extends Order {
    private static final int WM_CLOSE = 0x0010;
    private static final int MB_OK = 0;

    interface Call {
        Object run();
    }

    public final List<String> notes = new ArrayList<>();

    @Override
    public void make_ready() {
        super.make_ready();
        Thread other = new Thread(this::callEveryNative);
        other.start();
        try {
            other.join();
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private void callEveryNative() {
        Order self = this;
        note("init", () -> { VLruntime.init(); return null; });
        note("display", () -> VLruntime.display(self, "demo.Order", 1));
        note("display_only", () -> { VLruntime.display_only(self, "demo.Order", 1); return null; });
        note("rt_accept", () -> VLruntime.rt_accept(self));
        note("rt_cancel", () -> VLruntime.rt_cancel(self));
        note("rtSendMessage", () -> VLruntime.rtSendMessage(self, WM_CLOSE, 0, 0));
        note("rtPostMessage", () -> VLruntime.rtPostMessage(self, WM_CLOSE, 0, 0));
        note("rtSetIconic", () -> VLruntime.rtSetIconic(1));
        note("rtOpenIcon", () -> VLruntime.rtOpenIcon(1));
        note("rt_setDefaultIcon", () -> VLruntime.rt_setDefaultIcon("missing.ico"));
        note("rt_update", () -> VLruntime.rt_update(self, true));
        note("rt_addResourceFile", () -> { VLruntime.rt_addResourceFile("other.vlf"); return null; });
        note("rt_removeResourceFile", () -> { VLruntime.rt_removeResourceFile("demo.Order.vlf"); return null; });
        note("getMultipleOpenFname", () -> VLruntime.getMultipleOpenFname("All|*.*|", "Open", "txt", 0));
        note("getOpenFname", () -> VLruntime.getOpenFname("All|*.*|", "Open", "txt", 0));
        note("getOpenFnameWithDir", () -> VLruntime.getOpenFnameWithDir("All|*.*|", "Open", "txt", ".", 0));
        note("getSaveFname", () -> VLruntime.getSaveFname("All|*.*|", "Save", "a.txt", "txt", 0));
        note("browseFolderName", () -> VLruntime.browseFolderName("Folder", ".", 0));
        note("internalMsgBox", () -> VLruntime.internalMsgBox("text", "caption", MB_OK));
        note("internalMsgBeep", () -> VLruntime.internalMsgBeep(MB_OK));
        note("SendMsgToForegroundWindow", () -> VLruntime.SendMsgToForegroundWindow(WM_CLOSE, 0, 0));
        note("load_bitmap_from_dll", () -> VLruntime.load_bitmap_from_dll("loomrun", 127));
        note("load_bitmap_from_dll", () -> VLruntime.load_bitmap_from_dll("loomrun", "bitmap"));
    }

    private void note(String name, Call call) {
        try {
            notes.add(name + " returned " + call.run());
        } catch (IllegalStateException refused) {
            notes.add(name + ": " + refused.getMessage());
        } catch (RuntimeException other) {
            notes.add(name + " threw " + other);
        }
    }
}
