package demo;

import ox.vl.VLruntime;

// Shows the shop form, then prints the selections the form left in the shop and whether the
// marks are a new array.
public final class ShopMain {
    private ShopMain() {}

    public static void main(String[] arguments) {
        Shop shop = new Shop();
        int[] before = shop.marks;
        boolean accepted = VLruntime.display(shop, "demo.Shop", 1);
        StringBuilder marks = new StringBuilder();
        for (int mark : shop.marks) marks.append(marks.length() == 0 ? "" : ",").append(mark);
        System.out.println("display=" + accepted + " current=" + shop.current + " tag=" + shop.tag + " marks=" + marks
                + " chosen=" + (shop.chosen == null ? "" : shop.chosen.text()) + " new_marks=" + (shop.marks != before));
    }
}
