package demo;

import java.nio.charset.StandardCharsets;
import ox.vl.VLruntime;

// Asks the open dialog for several files as often as the argument says and prints each answer
// on a line of its own, its 0 bytes written as '|'.
public final class SeveralFilesMain {
    private SeveralFilesMain() {}

    public static void main(String[] arguments) {
        int times = Integer.parseInt(arguments[0]);
        for (int time = 0; time < times; ++time) {
            byte[] files = VLruntime.getMultipleOpenFname("All files|*.*|", "Open", null, 0);
            String text = files == null ? "null" : new String(files, StandardCharsets.UTF_8).replace('\0', '|');
            System.out.println("several=" + text);
        }
    }
}
