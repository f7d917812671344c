#pragma once

#include <string>

// The shop form of listhost and of the Java program demo.ShopMain: form 1 "Shop" of SHOP (or
// demo/Shop) with a menu "&File" {"&OK" confirm, "C&lear" clear, "&Cancel" dismiss} and ids 100
// to 103: a list view of items (index current, selected item picked, refresh mode 1) with the
// columns "Name" (string), "Qty" (integer, editable), "OK" (boolean, editable, "yes"/"no"),
// "Grade" (integer, enumeration 1 "A", 2 "B", 3 "C"), "Price" (real, "%.2f"); a list box of tags
// (index tag); a tree view of root (selected item chosen); a list box of several sizes (indices
// marks). False when the base cannot be saved.
bool write_shop_base(const std::string& path, bool java);
