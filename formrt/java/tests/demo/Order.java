package demo;

import ox.vl.DisplayManager;
import ox.vl.TreeItem;
import ox.vl.VLruntime;

// The Java host object of the order form.
public class Order {
    public boolean data_was_accepted = true;
    public int sys_id;
    public boolean ready = false;
    public int saves;
    public boolean currentInConfirm;
    public int titleLength = -1;

    // Notes what the form showed while it was the foreground window.
    public void confirm() {
        currentInConfirm = DisplayManager.curObject == this;
        titleLength = VLruntime.SendMsgToForegroundWindow(OrderMain.WM_GETTEXTLENGTH, 0, 0);
        VLruntime.rt_accept(this);
    }

    public void dismiss() {
        VLruntime.rt_cancel(this);
    }

    public void make_ready() {
        ready = true;
    }

    public void save() {
        saves++;
    }

    public TreeItem root() {
        return new TreeItem("Not ready");
    }
}
