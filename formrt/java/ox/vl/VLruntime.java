package ox.vl;

// The form runtime as Java programs reach it. Class names may use '.' or '/' between package
// and class; the first display registers "<class name>.vlf" and "<class name>.vlx" as bases
// unless the program added a base of its own first. Every native runs on the thread that first
// used this class, as the forms and their windows do; from any other thread it throws
// IllegalStateException and changes nothing.
public final class VLruntime {
    static {
        System.loadLibrary("loomrun");
    }

    private VLruntime() {}

    public static native void init();

    // Modal: answers whether the form was accepted.
    public static native boolean display(Object object, String className, int formNumber);

    public static native void display_only(Object object, String className, int formNumber);

    public static native boolean rt_accept(Object object);

    public static native boolean rt_cancel(Object object);

    public static native int rtSendMessage(Object object, int message, int wParam, int lParam);

    public static native int rtPostMessage(Object object, int message, int wParam, int lParam);

    public static native int rtSetIconic(int flag);

    public static native int rtOpenIcon(int flag);

    public static native int rt_setDefaultIcon(String iconFile);

    public static native int rt_update(Object object, boolean force);

    public static native void rt_addResourceFile(String name);

    public static native void rt_removeResourceFile(String name);

    // Filters separate their entries with '|'. The several files come as the folder and the
    // names, each ended by a 0 byte but the last, in UTF-8.
    public static native byte[] getMultipleOpenFname(String filter, String title, String defaultExtension, int flags);

    public static native String getOpenFname(String filter, String title, String defaultExtension, int flags);

    public static native String getOpenFnameWithDir(String filter, String title, String defaultExtension,
            String initialFolder, int flags);

    public static native String getSaveFname(String filter, String title, String initialName,
            String defaultExtension, int flags);

    public static native String browseFolderName(String title, String initialFolder, int flags);

    public static native int internalMsgBox(String text, String caption, int type);

    public static native int internalMsgBeep(int type);

    public static native int SendMsgToForegroundWindow(int message, int wParam, int lParam);

    // Bitmap handles; 0 when the module or the bitmap cannot be had.
    public static native long load_bitmap_from_dll(String moduleName, int bitmapId);

    public static native long load_bitmap_from_dll(String moduleName, String bitmapName);
}
