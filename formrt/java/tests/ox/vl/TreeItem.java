package ox.vl;

// Stands in for a Java program's tree item: a node that carries a text.
public class TreeItem {
    private final String text;

    public TreeItem(String text) {
        this.text = text;
    }

    public String text() {
        return text;
    }
}
