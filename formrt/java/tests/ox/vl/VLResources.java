package ox.vl;

import java.util.LinkedHashSet;
import java.util.Map;
import java.util.Set;

// Stands in for a Java program's resource strings, and notes which keys were asked.
public final class VLResources {
    private static final Map<String, String> STRINGS = Map.of(
            "order.title", "Bestellung",
            "order.smile", "\ud83d\ude00");
    private static final Set<String> ASKED = new LinkedHashSet<>();

    private VLResources() {}

    public static String getPropertyString(String key) {
        ASKED.add(key);
        return STRINGS.get(key);
    }

    // The keys asked so far, each once, in the order first asked.
    public static String askedKeys() {
        return String.join(",", ASKED);
    }
}
