package demo;

// The Java host object the binding tests walk over.
public class Customer {
    public int count = 42;
    public String name = "Gr\u00fc\u00dfe";
    public double price = 2.5;
    public boolean active = true;
    public Customer partner;
    public static int shopSize = 12;

    public void bump(int by) {
        count += by;
    }

    public Customer buddy() {
        return partner;
    }

    public void fail() {
        throw new IllegalStateException("out of stock");
    }
}
