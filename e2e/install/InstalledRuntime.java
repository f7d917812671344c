import ox.vl.VLruntime;

// A Java program of the tool set's user: shows a message box through the runtime's jar and
// prints the answer.
public final class InstalledRuntime {
    public static void main(String[] arguments) {
        System.out.println("answer=" + VLruntime.internalMsgBox("Installed", "Quillon", 1));
    }
}
