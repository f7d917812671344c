package demo;

// A host-drawn widget's object: prints the size and the place it is told, the first line with
// whether it knew its window by then, and leaves every message to the runtime.
public class Canvas {
    private static final int WM_MOVE = 0x0003;
    private static final int WM_SIZE = 0x0005;

    public int hWnd;
    private boolean printed;

    public int internal_handle_message(int window, int message, int wParam, int lParam) {
        if (message == WM_SIZE || message == WM_MOVE) {
            String line = String.format("canvas %s 0x%08x", message == WM_SIZE ? "size" : "move", lParam);
            if (!printed) line += hWnd != 0 && hWnd == window ? " hwnd=set" : " hwnd=0";
            printed = true;
            System.out.println(line);
        }
        return 1;
    }
}
