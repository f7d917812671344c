package ox.vl;

import java.util.Map;

// Stands in for a Java program's resource strings.
public final class VLResources {
    private static final Map<String, String> STRINGS = Map.of(
            "order.title", "Bestellung",
            "order.smile", "\ud83d\ude00");

    private VLResources() {}

    public static String getPropertyString(String key) {
        return STRINGS.get(key);
    }
}
