package demo;

import java.text.SimpleDateFormat;
import java.util.Calendar;
import ox.vl.VLruntime;

// Shows the person form for a person born 2004-03-15 14:30 whose partner is Zoë, then prints
// what the form left in them.
public final class PersonMain {
    private PersonMain() {}

    public static void main(String[] arguments) {
        Person person = new Person();
        person.born.set(2004, Calendar.MARCH, 15, 14, 30, 0);
        person.born.set(Calendar.MILLISECOND, 0);
        person.partner = new Person();
        person.partner.name = "Zo\u00eb";
        boolean accepted = VLruntime.display(person, "demo.Person", 1);
        SimpleDateFormat format = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS");
        System.out.println("display=" + accepted + " born=" + format.format(person.born.getTime()) + " partner="
                + person.partner.name);
    }
}
