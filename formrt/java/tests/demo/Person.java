package demo;

import java.util.Calendar;
import ox.vl.VLruntime;

// The Java host object of the person form: a birth date and a partner shown on a page.
public class Person {
    public boolean data_was_accepted;
    public int sys_id;
    public String name = "";
    public Calendar born = Calendar.getInstance();
    public Person partner;

    public void dismiss() {
        VLruntime.rt_cancel(this);
    }
}
