package ox.vl;

// Stands in for a Java program's record of the object whose form is active.
public final class DisplayManager {
    public static Object curObject;

    private DisplayManager() {}
}
